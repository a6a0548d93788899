// Minor and adjusted major diameters of cylindrical threads, standard by standard.
#include "core/JobState.h"
#include "model/clsThread.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zq;

namespace {

// Writes one cylindrical thread per call in the wizard's order and keeps what the major diameter's
// write handed back.
class ThreadDiametersTest : public test::ModelTest {
protected:
    // Writes a cylindrical thread the way the wizard does and returns the record.
    clsThread& Write(const char* standard, const char* ei, const char* pitch, const char* unit, double majorDia)
    {
        clsThread& thread = ThreadData();
        // Thread type and standard come first: with no type the major diameter's write computes
        // nothing, as the last test shows.
        thread.SetEI(QString::fromLatin1(ei));
        thread.SetStandard(QString::fromLatin1(standard));
        thread.SetPitch(QString::fromLatin1(pitch));
        thread.SetPitchUM(QString::fromLatin1(unit));
        // Do1 is preset to a value no formula yields, so a row can prove the calculation left it
        // alone.
        thread.SetRo1Dia(kPrevious);
        // Cleared just before the write, so the checks see only the messages and lines of
        // SetMajorDia.
        notifier.messages.clear();
        sink.clear();
        // The major diameter goes last because its write runs the calculation from the pitch,
        // unit, type and standard already stored.
        refusal = thread.SetMajorDia(majorDia);
        return thread;
    }
    static constexpr double kPrevious = -1; // a Do1 the calculation must leave alone
    // What the last major diameter's write handed back.
    std::optional<Refusal> refusal;
};

struct DiameterCase {
    const char* standard;
    const char* ei;
    const char* pitch;
    const char* unit;
    double majorDia;
    double minorDia;
    double ro1Dia; // kKeeps: unchanged
    double tolerance;
};
// Rows expecting kKeeps are checked against kPrevious; both are -1.
constexpr double kKeeps = -1;

} // namespace

// Worked example, ISO internal 1.5 mm on Do 10: Di = 10 - 1.623798 = 8.376202 and Do1 = 10.108253;
// the external ISO thread gets Di 8.159696 and keeps Do1.
TEST_F(ThreadDiametersTest, EveryStandardAndThreadType)
{
    // Trapezoidal rows show the clearance growing with pitch: 4 mm on 20 gives Di 16 and Do1 20.5,
    // 14 mm on 80 gives 66 and 82, external 44 mm on 200 gives Di 154. Pitches in tpi and in mm
    // are converted first, so ACME 8 tpi and 3.175 mm both give 22.225 and 25.908. Rows expecting
    // 9999 with tolerance 0 have no formula: Di takes that mark exactly and Do1 is kept.
    const DiameterCase cases[] = {
        {"ISO", "I", "1.5", "mm", 10, 8.376202, 10.108253, 5e-7},
        {"UN", "I", "1.5", "mm", 10, 8.376202, 10.108253, 5e-7},
        {"ISO", "E", "1.5", "mm", 10, 8.159696, kKeeps, 5e-7},
        {"UNJ", "I", "16", "tpi", 12.7, 11.1533305, 12.814568, 5e-7},
        {"UNJ", "E", "16", "tpi", 12.7, 10.86691375, kKeeps, 5e-9},
        {"W", "I", "11", "tpi", 25.4, 22.442852, 25.4, 5e-7},
        {"W", "E", "11", "tpi", 25.4, 22.442852, kKeeps, 5e-7},
        {"Pg", "I", "1.41", "mm", 22.5, 21.155706, 22.5, 5e-7},
        {"Pg", "E", "1.41", "mm", 22.5, 21.155706, 22.5, 5e-7},
        {"NPS", "I", "14", "tpi", 26.67, 24.027624, 26.67, 5e-7},
        {"NPS", "E", "14", "tpi", 26.67, 24.027624, 26.67, 5e-7},
        {"NPS", "I", "27", "tpi", 10.29, 10.29 - 2 * 0.654068613, 10.29, 1e-12},
        {"NPS", "I", "18", "tpi", 13.72, 13.72 - 2 * 1.001854821, 13.72, 1e-12},
        {"NPS", "I", "11.5", "tpi", 33.4, 33.4 - 2 * 1.628604182, 33.4, 1e-12},
        {"NPS", "E", "8", "tpi", 60.33, 60.33 - 2 * 2.404050691, 60.33, 1e-12},
        {"TR", "I", "4", "mm", 20, 16, 20.5, 1e-12},
        {"TR", "E", "4", "mm", 20, 15.5, kKeeps, 1e-12},
        {"TR", "I", "1.5", "mm", 20, 18.5, 20.3, 1e-12},
        {"TR", "I", "2", "mm", 20, 18, 20.5, 1e-12},
        {"TR", "I", "6", "mm", 40, 34, 41, 1e-12},
        {"TR", "I", "14", "mm", 80, 66, 82, 1e-12},
        {"TR", "I", "44", "mm", 200, 156, 202, 1e-12},
        {"TR", "E", "44", "mm", 200, 200 - 46, kKeeps, 1e-12},
        {"ACME", "I", "8", "tpi", 25.4, 22.225, 25.908, 1e-9},
        {"ACME", "I", "3.175", "mm", 25.4, 22.225, 25.908, 1e-9},
        {"ACME", "I", "12", "tpi", 25.4, 25.4 - 25.4 / 12, 25.654, 1e-9},
        {"ACME", "I", "2.54", "mm", 25.4, 22.86, 25.908, 1e-9},
        {"ACME", "I", "10", "tpi", 25.4, 22.86, 25.908, 1e-9},
        {"ACME", "E", "8", "tpi", 25.4, 9999, kKeeps, 0},
        {"OTHER", "I", "1.5", "mm", 20, 9999, kKeeps, 0},
        {"OTHER", "E", "1.5", "mm", 20, 9999, kKeeps, 0},
        {"BOGUS", "I", "1.5", "mm", 20, 9999, kKeeps, 0},
    };
    for (const DiameterCase& c : cases) {
        const clsThread& thread = Write(c.standard, c.ei, c.pitch, c.unit, c.majorDia);
        const std::string what = std::string(c.standard) + " " + c.ei + " " + c.pitch;
        EXPECT_NEAR(thread.MinorDia(), c.minorDia, c.tolerance) << what;
        if (c.ro1Dia == kKeeps) {
            EXPECT_EQ(thread.Ro1Dia(), kPrevious) << what;
        } else {
            EXPECT_NEAR(thread.Ro1Dia(), c.ro1Dia, c.tolerance) << what;
        }
        // Even rows that end in the 9999 mark raise no message and no refusal.
        EXPECT_TRUE(notifier.messages.isEmpty()) << what;
        EXPECT_FALSE(refusal.has_value()) << what;
    }
}

TEST_F(ThreadDiametersTest, SummaryShowsDiAndDo1)
{
    // SetMajorDia writes the pitch, Do1 and Di lines before its own Do line.
    Write("ISO", "I", "1.5", "mm", 10);
    // Pitch, Do1 (4 decimals), Di (5 decimals), then Do.
    EXPECT_EQ(sink.keys(), (QList<SummaryKey>{SummaryKey::Text(1238), SummaryKey::Text(1240), SummaryKey::Text(1239),
                                              SummaryKey::Fixed("Do")}));
    const SummaryLine di = sink.last(SummaryKey::Text(1239));
    const SummaryLine do1 = sink.last(SummaryKey::Text(1240));
    EXPECT_EQ(di.toDo, SummaryToDo::Change);
    EXPECT_EQ(di.decimalPlaces, 5);
    EXPECT_EQ(do1.decimalPlaces, 4);
    // Di 8.376202 at 5 decimals rounds to 8.37620 and shows as 8.3762; Do1 10.108253 at 4 decimals
    // shows as 10.1083.
    EXPECT_EQ(FormatSummaryInformation(di, kMetric), QStringLiteral("8.3762 mm"));
    EXPECT_EQ(FormatSummaryInformation(do1, kMetric), QStringLiteral("10.1083 mm"));
    EXPECT_EQ(sink.last(SummaryKey::Fixed("Do")).information, QStringLiteral("10"));
}

TEST_F(ThreadDiametersTest, InchModeShowsInches)
{
    Job().MeasurementUnits = kInch;
    // TR 4 mm internal on 25.4 mm: Di 21.4 mm shows as 21.4 / 25.4 = 0.84252 in, Do1 25.9 mm as
    // 1.019685 rounded to 1.0197, and Do itself is written as 1.
    Write("TR", "I", "4", "mm", 25.4);
    EXPECT_EQ(sink.last(SummaryKey::Fixed("Do")).information, QStringLiteral("1"));
    EXPECT_EQ(FormatSummaryInformation(sink.last(SummaryKey::Text(1239)), kInch), QStringLiteral("0.84252 in"));
    EXPECT_EQ(FormatSummaryInformation(sink.last(SummaryKey::Text(1240)), kInch), QStringLiteral("1.0197 in"));
}

TEST_F(ThreadDiametersTest, NpsPitchOutsideItsTableIsNotDeveloped)
{
    // 20 tpi is not in the NPS pitch table: the internal thread takes the 9999 mark without a
    // refusal.
    const clsThread& internal = Write("NPS", "I", "20", "tpi", 26.67);
    EXPECT_EQ(internal.MinorDia(), 9999);
    EXPECT_EQ(internal.Ro1Dia(), kPrevious);
    EXPECT_FALSE(refusal.has_value());
    EXPECT_TRUE(notifier.messages.isEmpty());
    // The record keeps its mark; the summary shows no number for it.
    EXPECT_EQ(sink.last(SummaryKey::Text(1239)).information, QString());

    // An external thread is refused: the record hands the refusal back in the current language
    // (text 1108 and the pitch as typed) and shows nothing itself.
    const clsThread& external = Write("NPS", "E", "20", "tpi", 26.67);
    EXPECT_EQ(external.MinorDia(), 9999);
    ASSERT_TRUE(refusal.has_value());
    // The refusal text joins text 1108 with the pitch as typed; the notifier stays empty, so
    // showing it is left to the caller.
    EXPECT_EQ(refusal->text, QStringLiteral("Incorrect pitch for NPS. You tried to use 20"));
    EXPECT_EQ(refusal->textId, 1108);
    EXPECT_EQ(refusal->icon, MessageIcon::None);
    EXPECT_EQ(refusal->title, QString());
    EXPECT_TRUE(notifier.messages.isEmpty());

    // A pitch of the table is no refusal.
    Write("NPS", "E", "14", "tpi", 26.67);
    // Each write replaces refusal, so this checks that 14 tpi itself hands back none.
    EXPECT_FALSE(refusal.has_value());
}

TEST_F(ThreadDiametersTest, NoMarkAndNothingWorkedOutOfNoDiameterInTheSummary)
{
    struct Case {
        const char* standard;
        const char* ei;
        const char* pitch;
        const char* unit;
        double majorDia;
    };
    // Each row ends with no Di number: no formula, a trapezoidal pitch above 44, an unknown
    // standard, or a major diameter of 0.
    const Case cases[] = {
        {"ACME", "E", "8", "tpi", 25.4},  // no formula
        {"TR", "I", "48", "mm", 200},     // no formula above 44
        {"BOGUS", "E", "1.5", "mm", 20},  // no such standard
        {"ISO", "I", "1.5", "mm", 0},     // the standard chosen, no Do yet
        {"ISO", "E", "1.5", "mm", 0},
    };
    for (const Case& c : cases) {
        Write(c.standard, c.ei, c.pitch, c.unit, c.majorDia);
        const std::string what = std::string(c.standard) + " " + c.ei;
        // The Di line is still written, with empty text, so it shows its label alone.
        ASSERT_FALSE(sink.linesOf(SummaryKey::Text(1239)).isEmpty()) << what;
        EXPECT_EQ(sink.last(SummaryKey::Text(1239)).information, QString()) << what;
        // Only the internal rows with Do 0 are checked for an empty Do1 line.
        if (c.majorDia == 0 && std::string(c.ei) == "I") {
            EXPECT_EQ(sink.last(SummaryKey::Text(1240)).information, QString()) << what;
        }
    }
}

TEST_F(ThreadDiametersTest, NpsPitchTextWithTheUsersSeparator)
{
    test::ScopedDecimalSeparator comma(QStringLiteral(","));
    // 11,5 with a comma separator reads as 11.5 tpi, the table row giving 1.628604182 per side.
    const clsThread& thread = Write("NPS", "I", "11,5", "tpi", 33.4);
    EXPECT_DOUBLE_EQ(thread.MinorDia(), 33.4 - 2 * 1.628604182);
}

TEST_F(ThreadDiametersTest, TrapezoidalPitchAbove44IsNotDeveloped)
{
    // A 48 mm trapezoidal pitch is beyond the formulas: both types take the 9999 mark and the
    // internal Do1 is kept.
    const clsThread& internal = Write("TR", "I", "48", "mm", 200);
    EXPECT_EQ(internal.MinorDia(), 9999);
    EXPECT_EQ(internal.Ro1Dia(), kPrevious);
    const clsThread& external = Write("TR", "E", "48", "mm", 200);
    EXPECT_EQ(external.MinorDia(), 9999);
}

TEST_F(ThreadDiametersTest, ThreadWithoutTypeComputesNothing)
{
    // No SetEI: the type is empty, so Di stays 0 rather than the 9999 mark, and Do1 keeps 5.
    clsThread& thread = ThreadData();
    thread.SetStandard(QStringLiteral("ISO"));
    thread.SetPitch(QStringLiteral("1.5"));
    thread.SetPitchUM(QStringLiteral("mm"));
    thread.SetRo1Dia(5);
    thread.SetMajorDia(10);
    EXPECT_EQ(thread.MinorDia(), 0);
    EXPECT_EQ(thread.Ro1Dia(), 5);
}
