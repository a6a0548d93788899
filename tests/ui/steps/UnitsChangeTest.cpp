// The Units of Measure and Tooling commands.
#include "tests/ui/steps/StepsTestSupport.h"

#include "core/CatalogueLookups.h"
#include "core/JobState.h"
#include "core/Settings.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/support/TestEnvironment.h"
#include "ui/wizard/logic/UnitsChange.h"

namespace zq::test {
namespace {

// A fake units target that records each call. Boxes are keyed by the int value of their enum.
class RecordingUnitsTarget : public IUnitsChangeTarget {
public:
    void SetMeasurementChecks(bool metric) override { measurementChecks.append(metric); }
    void SetToolingChecks(bool metric) override { toolingChecks.append(metric); }
    // A box never written reads as an empty QString, the QMap::value default.
    QString BoxText(UnitsBox box) override { return boxes.value(static_cast<int>(box)); }
    void RewriteBox(UnitsBox box, const QString& text) override { boxes[static_cast<int>(box)] = text; }
    void SetUnitBox(UnitBox box, const QString& text, const QString& unitCode) override
    {
        unitBoxes[static_cast<int>(box)] = {text, unitCode};
    }
    int WizardStep() override { return step; }
    void SetWizardStep(int value) override
    {
        step = value;
        steps.append(value);
    }
    int MaterialRow() override { return row; }
    void SetMaterialRow(int value) override { row = value; }
    // Refilling resets the row to 0, so a row of 4 afterwards shows that the caller restored it.
    void FillMaterialList() override
    {
        ++fills;
        row = 0;  // refilling the list moves the current row
    }
    // Counts the calls that fill in the default chamfer gap.
    void FillDefaultChamferGap() override { ++gapDefaults; }
    void SetSummaryRootText(const QString& text) override { rootText = text; }
    void KillOperation() override { ++kills; }
    void ProcessEvents() override { ++eventRuns; }
    void SetBusy(bool busy) override { busyChanges.append(busy); }

    QMap<int, QString> boxes;
    struct UnitText {
        QString text;
        QString code;
    };
    QMap<int, UnitText> unitBoxes;
    QList<bool> measurementChecks;
    QList<bool> toolingChecks;
    int step = 0;
    QList<int> steps;
    // Starts at 4 so that a restore can be told apart from the refill's 0.
    int row = 4;
    int fills = 0;
    int gapDefaults = 0;
    QString rootText;
    int eventRuns = 0;
    int kills = 0;
    QList<bool> busyChanges;
};

class UnitsChangeTest : public StepsTest {
protected:
    QString Box(UnitsBox box) { return target.boxes.value(static_cast<int>(box)); }
    QString UnitText(UnitBox box) { return target.unitBoxes.value(static_cast<int>(box)).text; }
    QString UnitCode(UnitBox box) { return target.unitBoxes.value(static_cast<int>(box)).code; }
    // Keeps the settings written by the unit commands out of the real configuration.
    TempConfigHome config;
    RecordingUnitsTarget target;
};

// Metric → inch → metric rewrites only the displayed text; the record values are never converted.
TEST_F(UnitsChangeTest, MajorDiameterRoundTripKeepsTheRecords)
{
    clsThread& thread = ThreadData();
    thread.SetStandard(QStringLiteral("ISO"));
    thread.SetDoOTHER(20);
    thread.SetLength(17.4625);
    ToolingData().SetLe(2.54001);
    ToolingData().SetD2(12.3456789);
    const double length = thread.Length();
    const double le = ToolingData().Le();
    const double d2 = ToolingData().D2();

    // The pitch box shows the unit the catalogue gives the standard, as the wizard put it there.
    const QString pitchUnit = PitchUnitOfStandard(catalogue.get(), thread.Standard(), true).code;
    // The catalogue must give the ISO standard a pitch unit, or the pitch checks below would test
    // nothing.
    ASSERT_FALSE(pitchUnit.isEmpty());
    target.SetUnitBox(UnitBox::Pitch, pitchUnit, pitchUnit);
    // To inch: 20 mm / 25.4 = 0.787401… is shown as "0.7874", 17.4625 / 25.4 = 0.6875 exactly, and
    // 2.54001 / 25.4 = 0.1000004 is shown as "0.1".
    ChangeMeasurementUnits(1, target);
    EXPECT_EQ(Job().MeasurementUnits, kInch);
    EXPECT_EQ(Box(UnitsBox::MajorDia), QStringLiteral("0.7874"));
    EXPECT_EQ(Box(UnitsBox::Length), QStringLiteral("0.6875"));
    EXPECT_EQ(Box(UnitsBox::Le), QStringLiteral("0.1"));
    EXPECT_EQ(GetSetting(kAppKey, kSectionOptions, QStringLiteral("UM")), kInch);
    // The metric menu check is set once, to unchecked.
    EXPECT_EQ(target.measurementChecks, QList<bool>{false});
    for (UnitBox box : {UnitBox::MajorDia, UnitBox::Length, UnitBox::MinorDia, UnitBox::Le, UnitBox::D2}) {
        EXPECT_EQ(UnitText(box), QStringLiteral("in")) << static_cast<int>(box);
        EXPECT_EQ(UnitCode(box), QStringLiteral("in")) << static_cast<int>(box);
    }
    // A catalogue standard keeps the pitch unit the catalogue gave.
    EXPECT_EQ(UnitText(UnitBox::Pitch), pitchUnit);
    EXPECT_EQ(UnitCode(UnitBox::Pitch), pitchUnit);
    // A unit change discards the generated operation once per call.
    EXPECT_EQ(target.kills, 1);
    EXPECT_EQ(target.rootText, QStringLiteral("Ormath Thread Inch Data"));

    // Back to metric with three decimals: 17.4625 gives "17.463", 12.3456789 gives "12.346", and a
    // whole 20 keeps its separator as "20.".
    ChangeMeasurementUnits(0, target);
    EXPECT_EQ(Box(UnitsBox::MajorDia), QStringLiteral("20."));
    EXPECT_EQ(Box(UnitsBox::Length), QStringLiteral("17.463"));
    EXPECT_EQ(Box(UnitsBox::D2), QStringLiteral("12.346"));
    EXPECT_EQ(UnitText(UnitBox::Length), QStringLiteral("mm"));
    EXPECT_EQ(UnitText(UnitBox::Pitch), pitchUnit);
    EXPECT_EQ(target.rootText, QStringLiteral("Ormath Thread Metric Data"));
    EXPECT_EQ(target.kills, 2);

    // Every record value is bit-identical after metric -> inch -> metric.
    EXPECT_EQ(thread.MajorDia(), 20);
    EXPECT_EQ(thread.Length(), length);
    EXPECT_EQ(ToolingData().Le(), le);
    EXPECT_EQ(ToolingData().D2(), d2);
    // Each call sets busy on and then off.
    EXPECT_EQ(target.busyChanges, (QList<bool>{true, false, true, false}));
}

// For the OTHER standard, the typed minor diameter is converted from the box text itself, at full
// precision: 10 / 25.4 = 0.393700787401575.
TEST_F(UnitsChangeTest, TypedMinorDiameterOfTheSpecialStandard)
{
    ThreadData().SetStandard(QStringLiteral("OTHER"));
    target.boxes[static_cast<int>(UnitsBox::MinorDia)] = QStringLiteral("10");
    ChangeMeasurementUnits(1, target);
    EXPECT_EQ(Box(UnitsBox::MinorDia), QStringLiteral("0.393700787401575"));
    // Without a catalogue unit, the pitch unit follows the measurement units.
    EXPECT_EQ(UnitText(UnitBox::Pitch), QStringLiteral("in"));
    EXPECT_EQ(UnitCode(UnitBox::Pitch), QStringLiteral("in"));
    ChangeMeasurementUnits(0, target);
    // Converting back gives exactly "10" again.
    EXPECT_EQ(Box(UnitsBox::MinorDia), QStringLiteral("10"));
    EXPECT_EQ(UnitText(UnitBox::Pitch), QStringLiteral("mm"));

    // A box that holds no number is left alone.
    target.boxes[static_cast<int>(UnitsBox::MinorDia)] = QStringLiteral("abc");
    ChangeMeasurementUnits(1, target);
    EXPECT_EQ(Box(UnitsBox::MinorDia), QStringLiteral("abc"));
}

// Changing to the units already in force converts nothing. The wizard still goes back to step 2
// from any step above 1, and from step 5 or higher the user is told to choose the material again.
TEST_F(UnitsChangeTest, StepRewinds)
{
    struct Case {
        int step;
        bool message;
        bool rewinds;
    };
    for (const Case c : {Case{5, true, true}, Case{8, true, true}, Case{2, false, true}, Case{1, false, false},
                         Case{0, false, false}}) {
        SCOPED_TRACE(c.step);
        // A new target per case, so the counters and the step start from zero.
        RecordingUnitsTarget t;
        t.step = c.step;
        notifier.messages.clear();
        // The units already in force: nothing is converted or cleared, the rest happens.
        const int kills = target.kills;
        ChangeMeasurementUnits(0, t);
        EXPECT_EQ(target.kills, kills);
        // No box was rewritten, because the units did not change.
        EXPECT_TRUE(t.boxes.isEmpty());
        EXPECT_EQ(GetSetting(kAppKey, kSectionOptions, QStringLiteral("UM")), kMetric);
        if (c.message) {
            ASSERT_EQ(notifier.messages.size(), 1);
            EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Please choose your material again"));
            EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Information);
            EXPECT_TRUE(notifier.messages[0].title.isEmpty());
        } else {
            EXPECT_TRUE(notifier.messages.isEmpty());
        }
        // The material list is refilled only when the wizard goes back.
        EXPECT_EQ(t.fills, c.rewinds ? 1 : 0);
        EXPECT_EQ(t.step, c.rewinds ? 2 : c.step);
        // The refill puts the row at 0, and the code sets it back to 4, the row chosen before.
        EXPECT_EQ(t.row, 4);  // the same material row again
        EXPECT_EQ(t.rootText, QStringLiteral("Ormath Thread Metric Data"));
        // The default chamfer gap is filled in every case, whether or not the wizard goes back.
        EXPECT_EQ(t.gapDefaults, 1);
    }
}

// Changing to inch tooling from step 4 or higher sends the wizard to step 4 and tells the user to
// choose a new holder. From step 4 it passes through step 3 first.
TEST_F(UnitsChangeTest, ToolingUnits)
{
    struct Case {
        int step;
        QList<int> steps;
        const char* message;
    };
    const Case cases[] = {
        {8, {4}, "Choose your new holder"},  // text 1050
        {5, {4}, "Choose your new holder"},
        {4, {3, 4}, "Choose your new holder"},  // the fixed English text
        {3, {}, nullptr},
        {0, {}, nullptr},
    };
    // A translated text 1050: steps above 4 must show it, while step 4 must show the fixed English
    // text.
    language.texts[1050] = QStringLiteral("Neuen Halter waehlen");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        RecordingUnitsTarget t;
        t.step = c.step;
        notifier.messages.clear();
        ChangeToolingUnits(1, t);
        EXPECT_EQ(Job().ToolingUnits, kInch);
        EXPECT_EQ(GetSetting(kAppKey, kSectionOptions, QStringLiteral("UMTooling")), kInch);
        // The metric tooling check is set once, to unchecked.
        EXPECT_EQ(t.toolingChecks, QList<bool>{false});
        EXPECT_EQ(t.steps, c.steps);
        if (c.message) {
            ASSERT_EQ(notifier.messages.size(), 1);
            EXPECT_EQ(notifier.messages[0].text, c.step > 4 ? QStringLiteral("Neuen Halter waehlen")
                                                            : QString::fromLatin1(c.message));
            EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Information);
            // The queued events are processed once in each case that shows the message.
            EXPECT_EQ(t.eventRuns, 1);
        } else {
            EXPECT_TRUE(notifier.messages.isEmpty());
        }
        // Back to metric, because the job and the settings carry over to the next case.
        ChangeToolingUnits(0, t);
        EXPECT_EQ(Job().ToolingUnits, kMetric);
        EXPECT_EQ(GetSetting(kAppKey, kSectionOptions, QStringLiteral("UMTooling")), kMetric);
    }
}

// Converted text is written with the comma separator: 12.7 / 25.4 = 0.5 is shown as "0,5", and a
// whole 20 is shown as "20,".
TEST_F(UnitsChangeTest, CommaSeparator)
{
    ScopedDecimalSeparator comma(QStringLiteral(","));
    ThreadData().SetStandard(QStringLiteral("OTHER"));
    ThreadData().SetDoOTHER(20);
    target.boxes[static_cast<int>(UnitsBox::MinorDia)] = QStringLiteral("12,7");
    ChangeMeasurementUnits(1, target);
    EXPECT_EQ(Box(UnitsBox::MajorDia), QStringLiteral("0,7874"));
    EXPECT_EQ(Box(UnitsBox::MinorDia), QStringLiteral("0,5"));
    ChangeMeasurementUnits(0, target);
    EXPECT_EQ(Box(UnitsBox::MajorDia), QStringLiteral("20,"));
    EXPECT_EQ(Box(UnitsBox::MinorDia), QStringLiteral("12,7"));
}

} // namespace
} // namespace zq::test
