// The path rule, the pass options and the first-pass percentage.
#include "tests/ui/steps/StepsTestSupport.h"

#include "core/JobState.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/PathTypeRules.h"

namespace zq::test {
namespace {

// The fixture adds nothing to StepsTest, so each test starts from its fresh job, English texts,
// recording sink and notifier, and the recording program reset `host`.
class PathTypeRulesTest : public StepsTest {};

// One row of the path rule table: the thread and tool facts fed in, the path chosen before the
// rule runs, and the path and enabled states the rule must leave behind.
struct PathCase {
    const char* label;
    const char* standard;
    const char* pitch;
    const char* pitchUM;
    // Passed as the second argument of ApplyPathRule; in the "other parallel" row this is the only
    // input that differs from the plain ISO rows.
    const char* standardListText;
    // Tool family name given to ApplyPathRule; the "wpt" row expects a lower-case name to get the
    // same result as its upper-case form.
    const char* family;
    // Written with ToolingData().SetLe before the rule runs; in the Standard rows 2.5 and 3 sit
    // either side of twice the 1.5 pitch.
    double le;
    PathOption before;  // the selection the tool choice made
    PathOption expected;
    bool continuousEnabled;
    bool interruptedEnabled;
};

// Each row sets a new thread and Le, preselects a path as the tool step would, and applies the
// rule. It then checks the selection, both enabled flags and the job's PathType.
TEST_F(PathTypeRulesTest, PathRuleTable)
{
    const PathCase cases[] = {
        // A conical thread: Continuous disabled, Axial Divide selected.
        {"conical", "NPT", "14", "tpi", "NPT", "ZQN", 20, PathOption::Continuous, PathOption::Interrupted, false, true},
        // VX1 on a conical thread: both end disabled and Continuous selected.
        {"VX1 conical", "NPT", "14", "tpi", "NPT", "VX1", 20, PathOption::Continuous, PathOption::Continuous, false,
         false},
        // VX3 on a conical thread: Continuous selected although it is disabled.
        {"VX3 conical", "NPT", "14", "tpi", "NPT", "VX3", 20, PathOption::Interrupted, PathOption::Continuous, false,
         true},
        // Le 2.5 below twice the pitch 1.5: Continuous, Axial Divide disabled.
        {"Standard Le 2.5", "ISO", "1.5", "mm", "ISO", "Standard", 2.5, PathOption::Interrupted, PathOption::Continuous,
         true, false},
        // Le 3 equal to twice the pitch: the tool choice's selection stays.
        {"Standard Le 3", "ISO", "1.5", "mm", "ISO", "Standard", 3, PathOption::Interrupted, PathOption::Interrupted,
         true, true},
        {"Standard Le 3 continuous", "ISO", "1.5", "mm", "ISO", "Standard", 3, PathOption::Continuous,
         PathOption::Continuous, true, true},
        // The families of the last step select Axial Divide although step 3 disabled it.
        {"WPK short", "ISO", "1.5", "mm", "ISO", "WPK", 2.5, PathOption::Continuous, PathOption::Interrupted, true,
         false},
        {"WRV", "ISO", "1.5", "mm", "ISO", "WRV", 10, PathOption::Continuous, PathOption::Interrupted, true, true},
        {"WPT lower case", "ISO", "1.5", "mm", "ISO", "wpt", 10, PathOption::Continuous, PathOption::Interrupted, true,
         true},
        {"VX1 parallel", "ISO", "1.5", "mm", "ISO", "VX1", 10, PathOption::Interrupted, PathOption::Continuous, true,
         false},
        {"other parallel", "ISO", "1.5", "mm", "Other Parallel", "Standard", 10, PathOption::Continuous,
         PathOption::Interrupted, true, true},
    };
    // The fixture's job and host are shared by all rows, so each row must write every input the
    // rule reads before calling it.
    for (const PathCase& c : cases) {
        // Puts the row's label into any failure message.
        SCOPED_TRACE(c.label);
        // Every row uses an internal thread; only the standard and the pitch with its unit change.
        SetThread(QStringLiteral("I"), QString::fromLatin1(c.standard), QString::fromLatin1(c.pitch),
                  QString::fromLatin1(c.pitchUM));
        ToolingData().SetLe(c.le);
        // A new rules object per row, so no selection or enabled flag from an earlier row carries
        // over.
        PathTypeRules rules;
        rules.SetProgramReset(&host);
        // The rule either keeps this preselection or replaces it, as the VX3 and WPK rows show.
        rules.SelectPath(c.before);
        rules.ApplyPathRule(QString::fromLatin1(c.family), QString::fromLatin1(c.standardListText));
        EXPECT_EQ(rules.state().path, c.expected);
        EXPECT_EQ(rules.state().continuousEnabled, c.continuousEnabled);
        EXPECT_EQ(rules.state().interruptedEnabled, c.interruptedEnabled);
        // The job must hold the final selection, not the preselection: Continuous maps to
        // kPathContinues and Interrupted to kPathInterrupted.
        EXPECT_EQ(Job().PathType, c.expected == PathOption::Continuous ? kPathContinues : kPathInterrupted);
    }
}

// Selecting a path writes summary entry 1266 and the picture name, and calls KillOperation only
// when a program has been generated.
TEST_F(PathTypeRulesTest, PathOptionWritesSummaryPictureAndClearsAGeneratedProgram)
{
    SetThread(QStringLiteral("E"), QStringLiteral("ISO"), QStringLiteral("1.5"), QStringLiteral("mm"));
    PathTypeRules rules;
    rules.SetProgramReset(&host);
    // First selection with ProgramGenerated still false, so no kill is expected.
    rules.SelectPath(PathOption::Continuous);
    EXPECT_EQ(host.kills, 0);
    EXPECT_EQ(sink.last(SummaryKey::Text(1266)).information, QStringLiteral("Continuous"));
    // Continuous on an external thread gives the "CE" picture.
    EXPECT_EQ(rules.state().picture, QStringLiteral("passtypeCE.jpg"));

    // Pretend a program exists, so the next path change must discard it.
    Job().ProgramGenerated = true;
    rules.SelectPath(PathOption::Interrupted);
    // One kill plus the cleared flag show that changing the path throws away the generated
    // program.
    EXPECT_EQ(host.kills, 1);
    EXPECT_FALSE(Job().ProgramGenerated);
    EXPECT_TRUE(host.captions.isEmpty());  // the Next button keeps its caption
    EXPECT_EQ(sink.last(SummaryKey::Text(1266)).information, QStringLiteral("Axial Divide"));
    EXPECT_EQ(rules.state().picture, QStringLiteral("passtypeIE.jpg"));

    // A pass option does not clear a generated program.
    Job().ProgramGenerated = true;
    // Changing the number of passes leaves ProgramGenerated alone and calls no kill, so the count
    // stays at 1.
    rules.SelectPasses(PassOption::Two);
    EXPECT_EQ(host.kills, 1);
}

TEST_F(PathTypeRulesTest, PictureNames)
{
    EXPECT_EQ(PathTypeRules::PictureName(kPathContinues, "I"), QStringLiteral("passtypeCI.jpg"));
    EXPECT_EQ(PathTypeRules::PictureName(kPathContinues, "E"), QStringLiteral("passtypeCE.jpg"));
    EXPECT_EQ(PathTypeRules::PictureName(kPathInterrupted, "I"), QStringLiteral("passtypeII.jpg"));
    EXPECT_EQ(PathTypeRules::PictureName(kPathInterrupted, ""), QStringLiteral("passtypeIE.jpg"));
    // A path string that matches neither path constant gives an empty name instead of a file name.
    EXPECT_EQ(PathTypeRules::PictureName(QStringLiteral("PathInterrupted"), "I"), QString());
}

// FormLoad puts the passes back to one, whatever the job held, and leaves the path unselected.
TEST_F(PathTypeRulesTest, FormLoadSelectsOnePass)
{
    PathTypeRules rules;
    rules.SetProgramReset(&host);
    // Start from two passes so the test can show that FormLoad overwrites the job value.
    Job().RadialPasses = 2;
    rules.FormLoad();
    EXPECT_EQ(rules.state().passes, PassOption::One);
    EXPECT_EQ(Job().RadialPasses, 1);  // the job Finish reads holds the choice
    // With one pass the first pass is fixed at 100 and its box is locked.
    EXPECT_EQ(rules.state().percentageText, QStringLiteral("100"));
    EXPECT_FALSE(rules.state().percentageEnabled);
    // The second pass takes the rest, 100 − 100 = 0.
    EXPECT_EQ(OperationData().FirstPassPercentage(), 100);
    EXPECT_EQ(OperationData().SecondPassPercentage(), 0);
    EXPECT_EQ(sink.last(SummaryKey::Text(1267)).information, QStringLiteral("1"));
    EXPECT_EQ(rules.state().path, PathOption::None);
}

TEST_F(PathTypeRulesTest, PercentageMessages)
{
    PathTypeRules rules;
    rules.SetProgramReset(&host);
    rules.FormLoad();
    // Choosing two passes fills the default 70, unlocks the box and gives the second pass 100 − 70
    // = 30.
    rules.SelectPasses(PassOption::Two);
    EXPECT_EQ(Job().RadialPasses, 2);
    EXPECT_EQ(rules.state().percentageText, QStringLiteral("70"));
    EXPECT_TRUE(rules.state().percentageEnabled);
    EXPECT_EQ(OperationData().SecondPassPercentage(), 30);
    EXPECT_EQ(sink.last(SummaryKey::Text(1267)).information, QStringLiteral("2"));

    // Typed text goes straight into the record: 55 gives a second pass of 100 − 55 = 45.
    rules.SetPercentageText(QStringLiteral("55"));
    EXPECT_EQ(OperationData().FirstPassPercentage(), 55);
    EXPECT_EQ(OperationData().SecondPassPercentage(), 45);

    // Each rejected value adds one focus request to the box; counting starts here.
    const int focusBefore = rules.state().percentageFocusRequests;
    // 100.5 is above 100 and −5 is negative. Each one raises one Critical message and is dropped.
    rules.SetPercentageText(QStringLiteral("100.5"));
    rules.SetPercentageText(QStringLiteral("-5"));
    EXPECT_EQ(MessageTexts(), (QStringList{QStringLiteral("Invalid value for percentage. Should be less than 100."),
                                           QStringLiteral("Invalid value for percentage. Should be positive number.")}));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(rules.state().percentageText, QStringLiteral("55"));  // the last valid value
    EXPECT_EQ(OperationData().FirstPassPercentage(), 55);
    EXPECT_EQ(rules.state().percentageFocusRequests, focusBefore + 2);

    // 100 is accepted with two passes; "1 pass" and then "2 passes" starts again from 70.
    rules.SetPercentageText(QStringLiteral("100"));
    // The upper bound is inclusive: 100 is accepted with two passes, and the second pass becomes
    // 0.
    EXPECT_EQ(OperationData().SecondPassPercentage(), 0);
    // Back to one pass sets the job's RadialPasses to 1.
    rules.SelectPasses(PassOption::One);
    EXPECT_EQ(Job().RadialPasses, 1);
    rules.SelectPasses(PassOption::Two);
    // Going back to two passes restores the default 70, not the 100 typed before.
    EXPECT_EQ(rules.state().percentageText, QStringLiteral("70"));
    EXPECT_EQ(OperationData().FirstPassPercentage(), 70);
    // Only the two range messages were ever shown; switching passes shows none.
    EXPECT_EQ(notifier.messages.size(), 2);
}

// With a comma separator, text that yields no number is stored as a first pass of 0 without a
// message. Only LeaveCheck refuses it.
TEST_F(PathTypeRulesTest, EmptyOrSeparatorOnlyIsZeroAndNextRefusesIt)
{
    // Switches the decimal separator to a comma for this test, so "40,5" reads as 40.5.
    ScopedDecimalSeparator comma(QStringLiteral(","));
    PathTypeRules rules;
    rules.SetProgramReset(&host);
    rules.FormLoad();
    rules.SelectPasses(PassOption::Two);
    // The default 70 passes the leave check.
    EXPECT_TRUE(rules.LeaveCheck());
    for (const QString& text : {QString(), QStringLiteral("."), QStringLiteral("abc")}) {
        SCOPED_TRACE(text.toStdString());
        // Each text is tried starting from a valid nonzero value, so the 0 that follows comes from
        // that text alone.
        rules.SetPercentageText(QStringLiteral("40,5"));
        EXPECT_EQ(OperationData().FirstPassPercentage(), 40.5);
        rules.SetPercentageText(text);
        EXPECT_EQ(OperationData().FirstPassPercentage(), 0);
        EXPECT_EQ(OperationData().SecondPassPercentage(), 100);
    }
    // Storing 0 raised no message while typing.
    EXPECT_TRUE(notifier.messages.isEmpty());
    // LeaveCheck refuses a first pass of 0 and shows exactly one Critical message.
    EXPECT_FALSE(rules.LeaveCheck());
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Invalid value for first pass"));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Critical);
}

} // namespace
} // namespace zq::test
