// The operation step: speeds query, row choice, recommended feed, value boxes, spinners and
// the entry-feed check.
#include "tests/ui/steps/StepsTestSupport.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/OperationRules.h"

#include <cmath>
#include <functional>
#include <limits>

namespace zq::test {
namespace {

// Adds nothing to StepsTest; the cases use its records, host, notifier and Job().
class OperationRulesTest : public StepsTest {};

// A material the fixture's speeds and feeds tables hold rows for.
const QString kSteel = QStringLiteral("P1 Unalloyed steel");

// The label joins texts 1153, 1004 and 1003 with CRLF breaks and writes both limits with four
// decimals. The fake language manager and the separator override are reset afterwards so later
// tests do not see them.
TEST(OperationRules, RecommendedFeedLabelText)
{
    FakeLanguageManager language;
    language.texts.insert(1153, QStringLiteral("Recommended Feed f, "));
    language.texts.insert(1004, QStringLiteral(" Minimum: "));
    language.texts.insert(1003, QStringLiteral(" Maximum: "));
    Job().LanguageManager = &language;
    SetDecimalSeparatorOverride(QStringLiteral("."));
    EXPECT_EQ(RecommendedFeedLabel(0.05, 0.12, QStringLiteral("[mm/tooth]")),
              QStringLiteral("Recommended Feed f, [mm/tooth]:\r\n Minimum: 0.0500\r\n Maximum: 0.1200\r\n"));
    SetDecimalSeparatorOverride(std::nullopt);
    Job().LanguageManager = nullptr;
}

// The query name is chosen by the code's first letter: S gives Solid, H gives Helical, D gives
// VX3VX1 plus a holdFamily parameter taken from the holder prefix, and anything else gets no
// suffix. Inch units switch both the name and the material parameter to the US forms.
TEST(OperationRules, SpeedsQueryByToolCode)
{
    struct Case {
        const char* code;
        const char* units;
        const char* name;
        const char* materialParameter;
        bool family;
    };
    const Case cases[] = {
        {"S1.5ISO", "Metric", "Get Cutting Speeds Metric-Solid", "Set Workpiece Material", false},
        {"H1.5ISO", "Inch", "Get Cutting Speeds Inch-Helical", "Set Workpiece Material US", false},
        {"D10-1.5ISO", "Metric", "Get Cutting Speeds Metric-VX3VX1", "Set Workpiece Material", true},
        {"D10-1.5ISO", "Inch", "Get Cutting Speeds Inch-VX3VX1", "Set Workpiece Material US", true},
        {"Default", "Metric", "Get Cutting Speeds Metric", "Set Workpiece Material", false},
        {"ZI1.5ISO", "Inch", "Get Cutting Speeds Inch", "Set Workpiece Material US", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const SpeedsQuery q = SpeedsQueryFor(QString::fromLatin1(c.code), QString::fromLatin1(c.units), kSteel,
                                             QStringLiteral("VX3-10-1.5"));
        EXPECT_EQ(q.name, QString::fromLatin1(c.name));
        ASSERT_EQ(q.parameters.size(), c.family ? 2 : 1);
        EXPECT_EQ(q.parameters[0].first, QString::fromLatin1(c.materialParameter));
        EXPECT_EQ(q.parameters[0].second.toString(), kSteel);
        if (c.family) {
            EXPECT_EQ(q.parameters[1].first, QStringLiteral("holdFamily"));
            EXPECT_EQ(q.parameters[1].second.toString(), QStringLiteral("VX3"));
        }
    }
}

// The spinner limits are fixed constants, not derived from the units.
TEST(OperationRules, SpinnerLimits)
{
    EXPECT_EQ(kSpeedSpinner.minimum, 0);
    EXPECT_EQ(kSpeedSpinner.maximum, 10000);
    EXPECT_EQ(kRetractionSpinner.minimum, 0);
    EXPECT_EQ(kRetractionSpinner.maximum, 1000);
    EXPECT_EQ(kFeedSpinner.minimum, -10);
    EXPECT_EQ(kFeedSpinner.maximum, 10);
    EXPECT_EQ(kSpeedSpinner.step, 1);
}

// A press moves 0.01 in metric and 0.001 in inch, and the result is clamped to 0.005-0.30 mm or
// 0.0002-0.0120 in. Metric shows two decimals except at the 0.005 floor, while inch always shows
// four. An empty or unreadable box counts as 0 before stepping, and a press of 0 leaves the text
// exactly as typed.
TEST_F(OperationRulesTest, FeedSpinnerLimits)
{
    struct Case {
        const char* units;
        const char* from;
        int press;
        const char* shown;
    };
    const Case cases[] = {
        {"Metric", "0.30", 1, "0.30"},     // up at 0.30 keeps 0.3
        {"Metric", "0.0050", -1, "0.005"}, // down at 0.005 keeps 0.005
        {"Metric", "0.05", 1, "0.06"},
        {"Metric", "0.05", 3, "0.08"},
        {"Inch", "0.0120", 1, "0.0120"},
        {"Inch", "0.0002", -1, "0.0002"},
        {"Inch", "0.0050", 1, "0.0060"},
        // An empty or unreadable box steps from 0 and is held within the limits.
        {"Metric", "", 1, "0.01"},
        {"Metric", "x", -1, "0.005"},
        {"Inch", "", 1, "0.0010"},
    };
    // The units are set before the rules object is built, so each case gets that case's step and
    // format.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.units) + " " + c.from);
        Job().MeasurementUnits = QString::fromLatin1(c.units);
        OperationRules rules;
        rules.SetProgramReset(&host);
        rules.SetFeedText(QString::fromLatin1(c.from));
        rules.StepFeed(c.press);
        EXPECT_EQ(rules.state().feedText, QString::fromLatin1(c.shown));
    }
    OperationRules rules;
    rules.SetProgramReset(&host);
    rules.SetFeedText(QStringLiteral("0.1"));
    rules.StepFeed(0);
    EXPECT_EQ(rules.state().feedText, QStringLiteral("0.1"));
}

// The speed is clamped at 10000. 149.6 rounds to 150 before the step, giving 151. Unreadable
// retraction text counts as 0, and stepping down stays at the floor 0.
TEST_F(OperationRulesTest, SpeedAndRetractionSpinnersStayInRange)
{
    OperationRules rules;
    rules.SetProgramReset(&host);
    rules.SetSpeedText(QStringLiteral("10000"));
    rules.StepSpeed(1);
    EXPECT_EQ(rules.state().speedText, QStringLiteral("10000"));
    rules.SetSpeedText(QStringLiteral("149.6"));
    rules.StepSpeed(1);
    EXPECT_EQ(rules.state().speedText, QStringLiteral("151"));
    rules.SetRetractionText(QStringLiteral("1000"));
    rules.StepRetraction(1);
    EXPECT_EQ(rules.state().retractionText, QStringLiteral("1000"));
    rules.SetRetractionText(QStringLiteral("abc"));
    rules.StepRetraction(-1);
    EXPECT_EQ(rules.state().retractionText, QStringLiteral("0"));
}

// Accepted values are above 0 and at most 100, read in the current separator. Messages come in
// call order, one per rejected value, all with the exclamation icon. Empty text and "0" share the
// "= 0" message, and -0.5 gets the "less than 0" one. The notifier is cleared at the start of each
// separator's pass.
TEST_F(OperationRulesTest, EntryFeedMessages)
{
    for (const QString& separator : {QStringLiteral("."), QStringLiteral(",")}) {
        SCOPED_TRACE(separator.toStdString());
        ScopedDecimalSeparator locale(separator);
        notifier.messages.clear();
        EXPECT_TRUE(ValidateEntranceFeed(QStringLiteral("0") + separator + QStringLiteral("5")));
        EXPECT_TRUE(ValidateEntranceFeed(QStringLiteral("100")));
        EXPECT_TRUE(ValidateEntranceFeed(QStringLiteral("30") + separator + QStringLiteral("0")));
        EXPECT_TRUE(notifier.messages.isEmpty());
        EXPECT_FALSE(ValidateEntranceFeed(QString()));
        EXPECT_FALSE(ValidateEntranceFeed(QStringLiteral("0")));  // the tool would enter without moving
        EXPECT_FALSE(ValidateEntranceFeed(QStringLiteral("abc")));
        EXPECT_FALSE(ValidateEntranceFeed(QStringLiteral("-0") + separator + QStringLiteral("5")));
        EXPECT_FALSE(ValidateEntranceFeed(QStringLiteral("100") + separator + QStringLiteral("5")));
        EXPECT_EQ(MessageTexts(), (QStringList{QStringLiteral("You can't insert entrance feed = 0"),
                                               QStringLiteral("You can't insert entrance feed = 0"),
                                               QStringLiteral("Invalid value for entrance feed."),
                                               QStringLiteral("You can't insert entrance feed less than 0"),
                                               QStringLiteral("You can't insert entrance feed more than 100")}));
        for (const auto& message : notifier.messages)
            EXPECT_EQ(message.icon, MessageIcon::Exclamation);
    }
}

// Only a readable, nonzero feed is stored, so 0, empty, "." and "1x2" all leave 0.08 in the
// record. A value change resets nothing until a program has been generated. After that, one change
// kills the program once and sets the caption back to "&Finish".
TEST_F(OperationRulesTest, ValueBoxesStoreNonZeroNumbersOnly)
{
    OperationRules rules;
    rules.SetProgramReset(&host);
    rules.SetFeedText(QStringLiteral("0.08"));
    EXPECT_DOUBLE_EQ(OperationData().F_FeedPerTooth(), 0.08);
    for (const QString& text : {QStringLiteral("0"), QString(), QStringLiteral("."), QStringLiteral("1x2")}) {
        rules.SetFeedText(text);
        EXPECT_DOUBLE_EQ(OperationData().F_FeedPerTooth(), 0.08) << text.toStdString();
    }
    rules.SetRetractionText(QStringLiteral("50"));
    EXPECT_EQ(OperationData().Zr_ZAxisRetraction(), 50);
    rules.SetEntranceFeedText(QStringLiteral("45"));
    EXPECT_EQ(OperationData().Approach(), 45);
    EXPECT_EQ(host.kills, 0);

    Job().ProgramGenerated = true;
    rules.SetRetractionText(QStringLiteral("60"));
    EXPECT_EQ(host.kills, 1);
    EXPECT_EQ(host.captions, QStringList{QStringLiteral("&Finish")});
}

// The entry-feed box is the cutting time's entry feed: its number in the user's separator goes to
// the operation record; a box that cannot be read leaves no number there, so the time is refused.
TEST_F(OperationRulesTest, EntryFeedBoxWritesTheRecordsPercentage)
{
    // No SetProgramReset here; only the record's entry-feed percentage is examined. An unreadable
    // or empty box stores NaN.
    OperationRules rules;
    struct Case {
        const char* separator;
        const char* text;
        double percent;  // NaN: no number
    };
    const double none = std::numeric_limits<double>::quiet_NaN();
    for (const Case& c : {Case{".", "45", 45}, Case{",", "30,0", 30}, Case{".", "12.5", 12.5}, Case{".", "abc", none},
                          Case{".", "", none}}) {
        SCOPED_TRACE(c.text);
        SetDecimalSeparatorOverride(QString::fromLatin1(c.separator));
        rules.SetEntranceFeedText(QString::fromLatin1(c.text));
        const double stored = OperationData().EntranceFeedPercent();
        if (std::isnan(c.percent))
            EXPECT_TRUE(std::isnan(stored)) << stored;
        else
            EXPECT_EQ(stored, c.percent);
    }
    // Restores the "." separator for later tests.
    SetDecimalSeparatorOverride(QStringLiteral("."));
}

// In inch units 180 ft/min is stored as 180 x 0.3048 = 54.864 m/min. A lone "-" clears the shown
// text but keeps the last stored speed.
TEST_F(OperationRulesTest, SpeedBox)
{
    Job().MeasurementUnits = kInch;
    OperationRules rules;
    rules.SetProgramReset(&host);
    rules.SetSpeedText(QStringLiteral("180"));
    EXPECT_NEAR(OperationData().V_CuttingSpeed(), 54.864, 1e-9);
    rules.SetSpeedText(QStringLiteral("-"));
    EXPECT_TRUE(rules.state().speedText.isEmpty());
    EXPECT_NEAR(OperationData().V_CuttingSpeed(), 54.864, 1e-9);
}

// The spindle speed shown is the one the program writes: whole revolutions, except an external
// cylindrical thread's program, which rounds.
TEST_F(OperationRulesTest, SpindleSpeedShownIsTheProgramsFigure)
{
    // 180000 / (12 x 3.1415926) = 4774.65. Only the external ISO case rounds, to 4775. The
    // internal cases and the NPT cases drop the fraction, giving 4774.
    ToolingData().SetD2(12);  // 180 m/min: 4774.65 rpm
    struct Case {
        const char* ei;
        const char* standard;
        const char* shown;
    };
    for (const Case& c : {Case{"I", "ISO", "4774"}, Case{"E", "ISO", "4775"}, Case{"E", "NPT", "4774"},
                          Case{"I", "NPT", "4774"}}) {
        SCOPED_TRACE(std::string(c.ei) + " " + c.standard);
        ThreadData().SetEI(QString::fromLatin1(c.ei));
        ThreadData().SetStandard(QString::fromLatin1(c.standard));
        OperationRules rules;
        rules.SetProgramReset(&host);
        rules.SetSpeedText(QStringLiteral("180"));
        EXPECT_EQ(rules.state().rpmText, QString::fromLatin1(c.shown));
    }
}

// However large the speed, the label writes it as the summary does: 180 m/min on a tool of
// 1e-16 mm turn 180000 / (1e-16 x 3.1415926) = 572957804904429683212.27 rpm, 15 significant
// digits in the exponent form, not a run of digits padded with zeros.
TEST_F(OperationRulesTest, SpindleSpeedShownAsTheSummaryShowsIt)
{
    // The huge speed is written in exponent form with 15 significant digits, the same for internal
    // and external threads.
    SetDecimalSeparatorOverride(QStringLiteral("."));
    ToolingData().SetD2(1e-16);
    for (const char* ei : {"I", "E"}) {
        SCOPED_TRACE(ei);
        ThreadData().SetEI(QString::fromLatin1(ei));
        ThreadData().SetStandard(QStringLiteral("ISO"));
        OperationRules rules;
        rules.SetProgramReset(&host);
        rules.SetSpeedText(QStringLiteral("180"));
        EXPECT_EQ(rules.state().rpmText, QStringLiteral("5.7295780490443E+20"));
    }
}

// Entering lists three speed rows and picks the last (index 2), whose carbide NQX is written to
// the tooling record. The NQX minimum 0.06 replaces the earlier 0.2. Retraction "200." and entry
// feed "30.0" are the defaults shown.
TEST_F(OperationRulesTest, InsertToolEntryChoosesTheLastRowAndTheRecommendedFeed)
{
    ToolingData().SetHolder(QStringLiteral("ZH12-2"));
    ToolingData().SetD2(12);
    OperationData().SetF_FeedPerTooth(0.2);
    OperationRules rules;
    rules.SetProgramReset(&host);
    rules.SetMaterialName(kSteel);
    rules.EnterPage(QStringLiteral("ZI1.5ISO"), QStringLiteral("fine pitch"));
    const auto& s = rules.state();
    ASSERT_EQ(s.speeds.size(), 3);
    EXPECT_EQ(s.currentRow, 2);
    EXPECT_EQ(s.carbideText, QStringLiteral("NQX"));
    EXPECT_EQ(ToolingData().Carbide(), QStringLiteral("NQX"));
    EXPECT_EQ(s.speedText, QStringLiteral("180"));
    EXPECT_EQ(OperationData().V_CuttingSpeed(), 180);
    // The NQX range of the material; then the entry shows the stored values again.
    EXPECT_EQ(s.feedLabel,
              QStringLiteral("Recommended Feed f, [mm/tooth]:\r\n Minimum: 0.0600\r\n Maximum: 0.1400\r\n"));
    EXPECT_DOUBLE_EQ(OperationData().F_FeedPerTooth(), 0.06);
    EXPECT_EQ(s.feedText, QStringLiteral("0.06"));
    EXPECT_EQ(s.retractionText, QStringLiteral("200."));
    EXPECT_EQ(OperationData().Zr_ZAxisRetraction(), 200);
    EXPECT_EQ(s.entranceFeedText, QStringLiteral("30.0"));
    EXPECT_EQ(OperationData().Approach(), 30);
    EXPECT_EQ(s.feedUnitText, QStringLiteral("[mm/tooth]"));
    EXPECT_EQ(s.speedCaption, QStringLiteral("Cutting speed Vc [m/min]"));
    // 180 * 1000 / (12 * 3.1415926) = 4774.65: the internal thread's program writes whole revolutions.
    EXPECT_EQ(s.rpmText, QStringLiteral("4774"));
    EXPECT_FALSE(s.noticeVisible);
    EXPECT_GE(host.kills, 1);  // the row choice always clears
    EXPECT_EQ(host.captions.last(), QStringLiteral("&Finish"));

    // Choosing a row sets the feed to the range minimum with four decimals, so "0.0500" here
    // against "0.06" on entry.
    rules.ChooseSpeedsRow(0);  // K10: no K10 row, the "*" range
    EXPECT_EQ(rules.state().feedText, QStringLiteral("0.0500"));
}

// After Restart the values typed on the step come back only for the tool, material and thread they
// were settled for: any change enters the step afresh with the recommended minimum feed, even
// where the speeds grid lists the same rows.
TEST_F(OperationRulesTest, TypedValuesComeBackOnlyForWhatTheyWereSettledFor)
{
    // Each change is applied after Keep and before re-entering the step. Only "nothing changed"
    // lets the typed values come back.
    struct Case {
        const char* label;
        std::function<void()> change;
        bool restored;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, true},
        {"another holder", [] { ToolingData().SetHolder(QStringLiteral("ZH16-2")); }, false},
        {"another insert", [] { ToolingData().SetInsert(QStringLiteral("ZI2.0ISO")); }, false},
        {"another cutting diameter", [] { ToolingData().SetD2(16); }, false},
        {"other flutes", [] { ToolingData().SetNumberOfInserts(3); }, false},
        {"another side", [] { ThreadData().SetEI(QStringLiteral("E")); }, false},
        {"another hand", [] { ThreadData().SetRL(QStringLiteral("L")); }, false},
        {"another major diameter", [] { (void)ThreadData().SetMajorDia(20); }, false},
        {"another minor diameter", [] { ThreadData().SetMinorDia(17); }, false},
        {"another length", [] { ThreadData().SetLength(30); }, false},
        {"another pitch", [] { ThreadData().SetPitch(QStringLiteral("2")); }, false},
    };
    // The records are reset each pass, so each case differs from the kept basis by exactly one
    // field.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ToolingData().SetHolder(QStringLiteral("ZH12-2"));
        ToolingData().SetInsert(QStringLiteral("ZI1.5ISO"));
        ToolingData().SetD2(12);
        ToolingData().SetNumberOfInserts(2);
        ThreadData().SetEI(QStringLiteral("I"));
        ThreadData().SetRL(QStringLiteral("R"));
        ThreadData().SetPitch(QStringLiteral("1.5"));
        (void)ThreadData().SetMajorDia(16);
        ThreadData().SetMinorDia(14.376);
        ThreadData().SetLength(20);
        OperationRules rules;
        rules.SetProgramReset(&host);
        rules.SetMaterialName(kSteel);
        rules.EnterPage(QStringLiteral("ZI1.5ISO"), QString());
        rules.ChooseSpeedsRow(1);
        rules.SetSpeedText(QStringLiteral("150"));
        rules.SetFeedText(QStringLiteral("0.11"));
        rules.SetRetractionText(QStringLiteral("50"));
        rules.SetEntranceFeedText(QStringLiteral("40"));
        const OperationRules::Kept kept = rules.Keep();

        c.change();
        rules.EnterPage(QStringLiteral("ZI1.5ISO"), QString());
        // When RestoreTyped returns false, the fresh entry's values remain: row 2, speed 180, feed
        // 0.06, retraction 200 and entry feed "30.0".
        EXPECT_EQ(rules.RestoreTyped(kept), c.restored);
        const OperationRules::State& s = rules.state();
        EXPECT_EQ(s.currentRow, c.restored ? 1 : 2);
        EXPECT_EQ(s.speedText, c.restored ? QStringLiteral("150") : QStringLiteral("180"));
        EXPECT_EQ(s.feedText, c.restored ? QStringLiteral("0.11") : QStringLiteral("0.06"));
        EXPECT_DOUBLE_EQ(OperationData().F_FeedPerTooth(), c.restored ? 0.11 : 0.06);
        EXPECT_EQ(OperationData().Zr_ZAxisRetraction(), c.restored ? 50 : 200);
        EXPECT_EQ(s.entranceFeedText, c.restored ? QStringLiteral("40") : QStringLiteral("30.0"));
    }
    // Another material, whose grid lists the same rows.
    OperationRules rules;
    rules.SetProgramReset(&host);
    rules.SetMaterialName(kSteel);
    rules.EnterPage(QStringLiteral("ZI1.5ISO"), QString());
    rules.SetFeedText(QStringLiteral("0.11"));
    OperationRules::Kept kept = rules.Keep();
    // Editing the kept basis directly stands for a material change with an identical grid.
    kept.basis.material = QStringLiteral("P2 Low-alloy steel");
    rules.EnterPage(QStringLiteral("ZI1.5ISO"), QString());
    EXPECT_FALSE(rules.RestoreTyped(kept));
    EXPECT_EQ(rules.state().feedText, QStringLiteral("0.06"));
}

// A material with no speed rows leaves the carbide empty and the feed "0.0000". The captions show
// inch units. The notice is shown with the text passed to EnterPage because FinePitchNotice is
// set.
TEST_F(OperationRulesTest, InchEntryAndNoSpeeds)
{
    Job().MeasurementUnits = kInch;
    Job().FinePitchNotice = true;
    OperationRules rules;
    rules.SetProgramReset(&host);
    rules.SetMaterialName(QStringLiteral("N2 Copper alloys"));  // no speeds
    rules.EnterPage(QStringLiteral("ZI1.5ISO"), QStringLiteral("fine pitch"));
    EXPECT_EQ(rules.state().speeds.size(), 0);
    EXPECT_TRUE(rules.state().carbideText.isEmpty());
    EXPECT_EQ(rules.state().feedFrameCaption, QStringLiteral("Feed f: [in/tooth]"));
    EXPECT_EQ(rules.state().retractionFrameCaption, QStringLiteral("Retraction (in)"));
    EXPECT_EQ(rules.state().feedText, QStringLiteral("0.0000"));
    EXPECT_TRUE(rules.state().noticeVisible);
    EXPECT_EQ(rules.state().noticeText, QStringLiteral("fine pitch"));
}

// LoadCuttingSpeeds alone fills the row's values in inch units. Retraction defaults to 8, 180
// m/min / 0.3048 = 590.55 ft/min is shown as 591, and the 0.06 mm feed becomes 0.06 / 25.4 =
// 0.00236, shown as 0.0024.
TEST_F(OperationRulesTest, InchRowChoiceDefaultRetraction)
{
    Job().MeasurementUnits = kInch;
    OperationRules rules;
    rules.SetProgramReset(&host);
    rules.SetMaterialName(kSteel);
    rules.LoadCuttingSpeeds(QStringLiteral("ZI1.5ISO"));
    EXPECT_EQ(rules.state().retractionText, QStringLiteral("8"));
    EXPECT_EQ(OperationData().Zr_ZAxisRetraction(), 8);
    EXPECT_EQ(rules.state().speedText, QStringLiteral("591"));
    EXPECT_EQ(rules.state().feedText, QStringLiteral("0.0024"));  // 0.06 / 25.4
}

// SplitCuttingTime takes minutes: 2.5 gives 2 min 30 s and 600.25 gives 600 min 15 s. A whole
// number gives 0 seconds.
TEST(CuttingTime, MinutesAndSecondsBeyondSixteenBits)
{
    EXPECT_EQ(SplitCuttingTime(2.5).minutes, 2);
    EXPECT_EQ(SplitCuttingTime(2.5).seconds, 30);
    // 600 minutes: 36000 seconds of whole minutes, more than a 16-bit count holds.
    EXPECT_EQ(SplitCuttingTime(600.25).minutes, 600);
    EXPECT_EQ(SplitCuttingTime(600.25).seconds, 15);
    EXPECT_EQ(SplitCuttingTime(547).minutes, 547);
    EXPECT_EQ(SplitCuttingTime(547).seconds, 0);
}

} // namespace
} // namespace zq::test
