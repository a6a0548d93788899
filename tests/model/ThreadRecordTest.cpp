// The thread record: pitch in millimetres, the standard's write, the summary lines of its writes
// and the conical diameters from the catalogue.
#include "core/CatalogueLookups.h"
#include "core/JobState.h"
#include "core/ProgramMessages.h"
#include "model/clsThread.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace zq;

namespace {

// Uses the shared fixture as it is; the tests reach the job's thread record through ThreadData()
// and the catalogue opened in SetUp.
class ThreadRecordTest : public test::ModelTest {};

// Key of the actual-pitch line that each PitchMM read writes.
const SummaryKey kPitchActual = SummaryKey::Text(1238);

// One row: pitch unit and text, standard, job units, the expected pitch in mm and the text of the
// line PitchMM writes.
struct PitchCase {
    const char* unit;
    const char* pitch;
    const char* standard;
    const char* units;
    double expected;
    const char* line;
};

} // namespace

// Worked rows: 16 tpi is 25.4 / 16 = 1.5875 mm, shown as 0.0625 in; 13 tpi is 1.95385 mm, shown as
// 1.954 mm; 1.5 mm in inch mode is 0.059055, shown as 0.0591 in. An empty pitch, an unknown or
// empty unit, 0 tpi or a non-number all give 0.
TEST_F(ThreadRecordTest, PitchInMillimetresAndItsLine)
{
    const PitchCase cases[] = {
        {"tpi", "16", "UN", "Inch", 1.5875, "0.0625 in"},
        {"tpi", "13", "UN", "Metric", 25.4 / 13, "1.954 mm"},
        {"in", "0.0625", "OTHER", "Metric", 1.5875, "1.588 mm"},
        {"in", "0.0625", "OTHER CONICAL", "Inch", 1.5875, "0.0625 in"},
        // Any other standard takes an "in" pitch as it stands; 62.5 thousandths go to the even 62.
        {"in", "0.0625", "UN", "Metric", 0.0625, "0.062 mm"},
        {"mm", "2.5", "ISO", "Metric", 2.5, "2.5 mm"},
        {"mm", "1.5", "ISO", "Inch", 1.5, "0.0591 in"},
        {"mm", "", "ISO", "Metric", 0, "0 mm"},
        {"tpi", "", "UN", "Metric", 0, "0 mm"},
        {"cm", "2", "ISO", "Metric", 0, "0 mm"},
        {"", "2", "ISO", "Metric", 0, "0 mm"},
        // A thread count of 0 or a pitch that is not a number has no pitch (no division by zero).
        {"tpi", "0", "UN", "Metric", 0, "0 mm"},
        {"mm", "OTHER", "ISO", "Metric", 0, "0 mm"},
    };
    for (const PitchCase& c : cases) {
        Job().MeasurementUnits = QString::fromLatin1(c.units);
        // A local record, not the job's, still writes to the sink registered in SetUp.
        clsThread thread;
        thread.SetPitchUM(QString::fromLatin1(c.unit));
        // Unit, pitch and standard are all stored before PitchMM reads them together.
        thread.SetPitch(QString::fromLatin1(c.pitch));
        thread.SetStandard(QString::fromLatin1(c.standard));
        // Cleared after the setters, so the pitch line found below can only come from the PitchMM
        // read.
        sink.clear();
        EXPECT_DOUBLE_EQ(thread.PitchMM(), c.expected) << c.unit << " " << c.pitch << " " << c.standard;
        const SummaryLine line = sink.last(kPitchActual);
        EXPECT_EQ(line.information, QString::fromLatin1(c.line)) << c.unit << " " << c.pitch;
        // NoChange with 0 decimals: the text is already final and is shown as it is.
        EXPECT_EQ(line.toDo, SummaryToDo::NoChange);
        EXPECT_EQ(line.decimalPlaces, 0);
    }
}

TEST_F(ThreadRecordTest, PitchTextFollowsTheUsersSeparator)
{
    // With a comma separator the texts 2,5 and 11,5 parse, and the pitch line uses the comma too:
    // 25.4 / 11.5 = 2.2087, shown as 2,209 mm.
    test::ScopedDecimalSeparator comma(QStringLiteral(","));
    clsThread& thread = ThreadData();
    thread.SetPitchUM(QStringLiteral("mm"));
    thread.SetPitch(QStringLiteral("2,5"));
    EXPECT_DOUBLE_EQ(thread.PitchMM(), 2.5);
    thread.SetPitchUM(QStringLiteral("tpi"));
    thread.SetPitch(QStringLiteral("11,5"));
    EXPECT_DOUBLE_EQ(thread.PitchMM(), 25.4 / 11.5);
    EXPECT_EQ(sink.last(kPitchActual).information, QStringLiteral("2,209 mm"));
}

TEST_F(ThreadRecordTest, WritesLineByLine)
{
    // Inch mode only changes the length line: 25.4 mm is written as 1 with Change and 5 decimals,
    // while Length() still reads 25.4.
    Job().MeasurementUnits = kInch;
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("I"));
    thread.SetRL(QStringLiteral("L"));
    thread.SetPitch(QStringLiteral("16"));
    thread.SetPitchUM(QStringLiteral("tpi"));
    thread.SetLength(25.4);
    thread.SetMaterial(QStringLiteral("Steel"));
    const struct {
        SummaryKey key;
        QString information;
        SummaryToDo toDo;
        int decimals;
    } expected[] = {
        {SummaryKey::Fixed("EI"), "I", SummaryToDo::NoChange, 0},
        {SummaryKey::Fixed("RL"), "L", SummaryToDo::NoChange, 0},
        {SummaryKey::Text(1280), "16", SummaryToDo::NoChange, 0},
        {SummaryKey::Text(1281), "tpi", SummaryToDo::NoChange, 0},
        {SummaryKey::Text(1284), "1", SummaryToDo::Change, 5},
        {SummaryKey::Text(1129), "Steel", SummaryToDo::NoChange, 0},
    };
    // Six setters give six lines in call order; the pitch line precedes the unit line because
    // SetPitch is called first.
    ASSERT_EQ(sink.lines.size(), static_cast<qsizetype>(std::size(expected)));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const SummaryLine& line = sink.lines.at(static_cast<qsizetype>(i));
        EXPECT_EQ(line.key, expected[i].key) << i;
        EXPECT_EQ(line.information, expected[i].information) << i;
        EXPECT_EQ(line.toDo, expected[i].toDo) << i;
        EXPECT_EQ(line.decimalPlaces, expected[i].decimals) << i;
    }
    // Plain stores write nothing.
    sink.clear();
    // Minor diameter, Do1 and the nominal size index are stored without a line.
    thread.SetMinorDia(8);
    thread.SetRo1Dia(10);
    thread.SetNTSIndx(2);
    EXPECT_TRUE(sink.lines.isEmpty());
    EXPECT_DOUBLE_EQ(thread.Length(), 25.4);
}

TEST_F(ThreadRecordTest, ConicalStandardReshapesTheSummary)
{
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("I"));
    sink.clear();
    // A taper standard adds one line under 1235, removes two lines and writes the taper answer
    // before the standard's own line.
    thread.SetStandard(QStringLiteral("NPT"));
    EXPECT_TRUE(thread.Taper());
    ASSERT_EQ(sink.added.size(), 1);
    EXPECT_EQ(sink.added[0].parent, SummaryKey::Text(1235));
    EXPECT_EQ(sink.added[0].line, SummaryKey::Text(1282));
    EXPECT_EQ(sink.added[0].closedPicture, QStringLiteral("AnyDoc"));
    EXPECT_EQ(sink.added[0].openPicture, QStringLiteral("OpenFolder"));
    // The removals come in this order: 1240, then 1272.
    EXPECT_EQ(sink.removed, (QList<SummaryKey>{SummaryKey::Text(1240), SummaryKey::Text(1272)}));
    EXPECT_EQ(sink.last(SummaryKey::Text(1237)).information, QStringLiteral("Yes"));
    // The standard's line comes last.
    EXPECT_EQ(sink.lines.last().key, SummaryKey::Text(1279));
    EXPECT_EQ(sink.lines.last().information, QStringLiteral("NPT"));
}

// A cylindrical standard on an external thread does the reverse: it adds 1272 under 1270 and
// removes 1282.
TEST_F(ThreadRecordTest, CylindricalStandardOnAnExternalThread)
{
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("E"));
    thread.SetStandard(QStringLiteral("ISO"));
    EXPECT_FALSE(thread.Taper());
    ASSERT_EQ(sink.added.size(), 1);
    EXPECT_EQ(sink.added[0].parent, SummaryKey::Text(1270));
    EXPECT_EQ(sink.added[0].line, SummaryKey::Text(1272));
    EXPECT_EQ(sink.removed, QList<SummaryKey>{SummaryKey::Text(1282)});
    EXPECT_EQ(sink.last(SummaryKey::Text(1237)).information, QStringLiteral("No"));

    // An internal thread also gets its adjusted-major-diameter line back, first of all.
    sink.clear();
    // An internal thread also adds 1240 under 1236, and that add comes before the 1272 add.
    thread.SetEI(QStringLiteral("I"));
    thread.SetStandard(QStringLiteral("ISO"));
    ASSERT_EQ(sink.added.size(), 2);
    EXPECT_EQ(sink.added[0].parent, SummaryKey::Text(1236));
    EXPECT_EQ(sink.added[0].line, SummaryKey::Text(1240));
}

// Pitch lists come in catalogue order; with otherLast set, OTHER is appended even for an unknown
// standard. The catalogue's unit code comes back with lengthUnit false, and an unknown standard
// gets an empty code.
TEST_F(ThreadRecordTest, StandardsPitchChoicesFromTheCatalogue)
{
    struct Case {
        const char* standard;
        bool otherLast;
        QStringList pitches;
        const char* unit;
    };
    const Case cases[] = {
        {"NPT", false, {"18", "14", "11.5"}, "tpi"},
        {"ISO", false, {"1.5", "2", "2.5"}, "mm"},
        // Special tooling ends every list with "OTHER", even a list the catalogue leaves empty.
        {"ISO", true, {"1.5", "2", "2.5", "OTHER"}, "mm"},
        {"NOSUCH", true, {"OTHER"}, ""},
        {"NOSUCH", false, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.standard);
        const QString standard = QString::fromLatin1(c.standard);
        EXPECT_EQ(StandardPitchList(catalogue.get(), standard, c.otherLast), c.pitches);
        const StandardPitchUnit unit = PitchUnitOfStandard(catalogue.get(), standard, true);
        EXPECT_EQ(unit.code, QString::fromLatin1(c.unit));
        EXPECT_FALSE(unit.lengthUnit);
    }
}

TEST_F(ThreadRecordTest, SpecialStandardsTakeTheJobsLengthUnitForTheirPitch)
{
    clsThread& thread = ThreadData();
    // OTHER and OTHER CONICAL take their pitch unit from the flag alone, true giving mm and false
    // giving in, with lengthUnit true, and have no pitch list even with the catalogue open.
    for (const char* standard : {"OTHER", "OTHER CONICAL"}) {
        SCOPED_TRACE(standard);
        // No catalogue is read for them.
        const StandardPitchUnit inch = PitchUnitOfStandard(nullptr, QString::fromLatin1(standard), false);
        EXPECT_EQ(inch.code, QStringLiteral("in"));
        EXPECT_TRUE(inch.lengthUnit);
        const StandardPitchUnit metric = PitchUnitOfStandard(nullptr, QString::fromLatin1(standard), true);
        EXPECT_EQ(metric.code, QStringLiteral("mm"));
        EXPECT_TRUE(metric.lengthUnit);
        EXPECT_EQ(StandardPitchList(catalogue.get(), QString::fromLatin1(standard), false), QStringList{});
    }
    // The wizard copies the unit code into the record: a typed pitch is never 0.
    Job().MeasurementUnits = kInch;
    thread.SetStandard(QStringLiteral("OTHER"));
    // The record gets "in", which these standards convert: 0.0625 x 25.4 = 1.5875 mm.
    thread.SetPitchUM(PitchUnitOfStandard(catalogue.get(), thread.Standard(), false).code);
    thread.SetPitch(QStringLiteral("0.0625"));
    EXPECT_DOUBLE_EQ(thread.PitchMM(), 1.5875);

    Job().MeasurementUnits = kMetric;
    thread.SetStandard(QStringLiteral("OTHER CONICAL"));
    // In metric the flag gives mm, so 1.5 reads as 1.5.
    thread.SetPitchUM(PitchUnitOfStandard(catalogue.get(), thread.Standard(), true).code);
    thread.SetPitch(QStringLiteral("1.5"));
    EXPECT_DOUBLE_EQ(thread.PitchMM(), 1.5);
}

TEST_F(ThreadRecordTest, OtherConicalShowsTheTaperValueInTheFixedForm)
{
    // The taper value shows with a period despite the comma separator: 16.5 is written as " 16.5"
    // with a leading space, where -2 carries its sign instead.
    test::ScopedDecimalSeparator comma(QStringLiteral(","));
    Job().TaperValue = 16.5;
    ThreadData().SetStandard(QStringLiteral("OTHER CONICAL"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1237)).information, QStringLiteral(" 16.5"));
    Job().TaperValue = -2;
    ThreadData().SetStandard(QStringLiteral("OTHER CONICAL"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1237)).information, QStringLiteral("-2"));
}

TEST_F(ThreadRecordTest, CatalogueErrorsOfThePitchChoicesReachTheCaller)
{
    // The record reads no catalogue: the standard is stored and its summary written in full.
    Job().CatalogueDatabase = nullptr;
    ThreadData().SetStandard(QStringLiteral("ISO"));
    EXPECT_EQ(ThreadData().Standard(), QStringLiteral("ISO"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1237)).information, QStringLiteral("No"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1279)).information, QStringLiteral("ISO"));

    // The look-ups tell a missing catalogue, and a catalogue without the query, as the error
    // the wizard's callers have always received.
    const auto description = [](const auto& lookUp) {
        // Gives the text of the CatalogueError thrown by the look-up, or "no error" when it
        // returns normally.
        try {
            lookUp();
        } catch (const CatalogueError& error) {
            return QString::fromStdString(error.what());
        }
        return QStringLiteral("no error");
    };
    // Both look-ups report a null catalogue with the CatalogueNotOpen message.
    EXPECT_EQ(description([] { StandardPitchList(nullptr, QStringLiteral("ISO"), true); }),
              Message(Msg::CatalogueNotOpen));
    EXPECT_EQ(description([] { PitchUnitOfStandard(nullptr, QStringLiteral("ISO"), true); }),
              Message(Msg::CatalogueNotOpen));
    // Deleting the stored query the unit look-up runs makes it throw CatalogueError as well.
    catalogue->Execute(QStringLiteral("DELETE FROM StoredQueries WHERE Name = 'Get UM from Standard'"));
    EXPECT_THROW(PitchUnitOfStandard(catalogue.get(), QStringLiteral("ISO"), true), CatalogueError);
}

TEST_F(ThreadRecordTest, RecordsWorkWithoutWindows)
{
    // With no sink and no notifier registered, writes are dropped and the calculation still runs.
    SetSummarySink(nullptr);
    SetNotifier(nullptr);
    clsThread& thread = ThreadData();
    // A record starts with an empty thread type.
    EXPECT_EQ(thread.EI(), QString());
    thread.SetEI(QStringLiteral("I"));
    thread.SetStandard(QStringLiteral("ISO"));
    thread.SetPitch(QStringLiteral("1.5"));
    thread.SetPitchUM(QStringLiteral("mm"));
    thread.SetMajorDia(10);
    EXPECT_NEAR(thread.MinorDia(), 8.376202, 5e-7);
}

TEST_F(ThreadRecordTest, SpecialDiameterMethods)
{
    Job().MeasurementUnits = kInch;
    clsThread& thread = ThreadData();
    thread.SetMinorDia(3);
    // SetDoOTHER sets both the major diameter and Do1 and writes both lines, Do first; in inch
    // mode 25.4 mm is written as 1 with Change and 5 decimals, and the minor diameter keeps its 3.
    thread.SetDoOTHER(25.4);
    EXPECT_DOUBLE_EQ(thread.MajorDia(), 25.4);
    EXPECT_DOUBLE_EQ(thread.Ro1Dia(), 25.4);
    EXPECT_DOUBLE_EQ(thread.MinorDia(), 3); // neither cleared nor recomputed
    ASSERT_EQ(sink.lines.size(), 2);
    EXPECT_EQ(sink.lines[0].key, SummaryKey::Fixed("Do"));
    EXPECT_EQ(sink.lines[1].key, SummaryKey::Text(1240));
    EXPECT_EQ(sink.lines[1].information, QStringLiteral("1"));
    EXPECT_EQ(sink.lines[1].toDo, SummaryToDo::Change);
    EXPECT_EQ(sink.lines[1].decimalPlaces, 5);

    sink.clear();
    // SetDoOTHERCONICAL writes only the Do line: 12.7 mm is 0.5 in.
    thread.SetDoOTHERCONICAL(12.7);
    EXPECT_EQ(sink.keys(), QList<SummaryKey>{SummaryKey::Fixed("Do")});
    EXPECT_EQ(sink.lines[0].information, QStringLiteral("0.5"));

    sink.clear();
    // Both Di setters write the 1239 line; the second one wins, 6.35 mm being 0.25 in.
    thread.SetDiOTHER(12.7);
    thread.SetDiOTHERCONICAL(6.35);
    EXPECT_DOUBLE_EQ(thread.MinorDia(), 6.35);
    EXPECT_EQ(sink.keys(), (QList<SummaryKey>{SummaryKey::Text(1239), SummaryKey::Text(1239)}));
    EXPECT_EQ(sink.lines[1].information, QStringLiteral("0.25"));
}

TEST_F(ThreadRecordTest, ConicalDiametersComeFromTheCatalogue)
{
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("I"));
    thread.SetStandard(QStringLiteral("NPT"));
    thread.SetPitch(QStringLiteral("14"));
    thread.SetPitchUM(QStringLiteral("tpi"));
    thread.SetLength(99);
    sink.clear();
    // The nominal size looks up its catalogue row: Di 17.8, Do and Do1 21, length 13.6 replacing
    // 99, and NTSDec 0.5 from 1/2; the lines come as pitch, Do, Di, size.
    thread.SetNTS(QStringLiteral("1/2"));
    EXPECT_DOUBLE_EQ(thread.MinorDia(), 17.8);
    EXPECT_DOUBLE_EQ(thread.MajorDia(), 21);
    EXPECT_DOUBLE_EQ(thread.Ro1Dia(), 21);
    EXPECT_DOUBLE_EQ(thread.Length(), 13.6);
    EXPECT_DOUBLE_EQ(thread.NTSDec(), 0.5);
    // Pitch, Do, Di, then the nominal size.
    EXPECT_EQ(sink.keys(), (QList<SummaryKey>{kPitchActual, SummaryKey::Fixed("Do"), SummaryKey::Text(1239),
                                              SummaryKey::Text(1282)}));
    EXPECT_EQ(sink.last(SummaryKey::Text(1239)).information, QStringLiteral("17.8"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1282)).information, QStringLiteral("1/2"));

    // The major diameter write clears the length and the catalogue refills it.
    thread.SetLength(12);
    // On a taper thread a typed major diameter is replaced by the catalogue's: 20.5 becomes 21,
    // and the cleared length is refilled with 13.6.
    thread.SetMajorDia(20.5);
    EXPECT_DOUBLE_EQ(thread.MajorDia(), 21);
    EXPECT_DOUBLE_EQ(thread.Length(), 13.6);
}

TEST_F(ThreadRecordTest, ConicalThreadWithoutCatalogueRow)
{
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("I"));
    thread.SetStandard(QStringLiteral("NPT"));
    thread.SetPitch(QStringLiteral("18"));
    thread.SetPitchUM(QStringLiteral("tpi"));
    thread.SetNTS(QStringLiteral("1/8"));
    thread.SetLength(10);
    // NPT 1/8 with 18 tpi has no catalogue row: Di and the length fall to 0, while Do1 takes the
    // typed 10.3.
    thread.SetMajorDia(10.3);
    EXPECT_DOUBLE_EQ(thread.MinorDia(), 0);
    EXPECT_DOUBLE_EQ(thread.Length(), 0);
    EXPECT_DOUBLE_EQ(thread.Ro1Dia(), 10.3);
}

TEST_F(ThreadRecordTest, OtherConicalSkipsTheCatalogue)
{
    clsThread& thread = ThreadData();
    thread.SetEI(QStringLiteral("E"));
    thread.SetStandard(QStringLiteral("OTHER CONICAL"));
    thread.SetPitch(QStringLiteral("2"));
    thread.SetPitchUM(QStringLiteral("mm"));
    thread.SetRo1Dia(7);
    // OTHER CONICAL reads no catalogue: Di stays 0 and Do1 keeps 7, though the major diameter is
    // 20.
    thread.SetMajorDia(20);
    EXPECT_DOUBLE_EQ(thread.MinorDia(), 0);
    EXPECT_DOUBLE_EQ(thread.Ro1Dia(), 7);
}
