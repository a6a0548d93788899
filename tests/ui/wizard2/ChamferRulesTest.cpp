// The chamfer options, defaults, limits and their messages.
#include "tests/ui/wizard2/StepsTestSupport.h"

#include "core/JobState.h"
#include "core/NumberText.h"
#include "model/ChamferRoom.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "ui/wizard/logic/ChamferRules.h"
#include "ui/wizard/logic/PathTypeRules.h"

namespace zq::test {
namespace {

class ChamferRulesTest : public StepsTest {
protected:
    // The worked example's job: Do 16, Di 14.2, L1 30; a WPK tool of D2 12 on a shank of 16.
    void SetExampleJob(const QString& ei = QStringLiteral("I"))
    {
        clsThread& thread = ThreadData();
        thread.SetEI(ei);
        thread.SetStandard(QStringLiteral("OTHER"));
        thread.SetDoOTHER(16);
        thread.SetDiOTHER(14.2);
        ToolingData().SetL1(30);
    }
    ChamferRules MakeRules(const QString& family = QStringLiteral("WPK"))
    {
        path.SetProgramReset(&host);
        ChamferRules rules(&path, [this](const QString& holder) -> std::optional<double> {
            shankAskedFor = holder;
            return shank;
        });
        rules.SetChosenTool(ChosenTool{family, QStringLiteral("WPK12-1.5"), QStringLiteral("W1.5ISO15K"),
                                       QStringLiteral("12"), QStringLiteral("3")});
        rules.SelectChoice(ChamferRules::Choice::Without);  // form load
        return rules;
    }

    PathTypeRules path;
    std::optional<double> shank = 16;
    QString shankAskedFor;
};

TEST_F(ChamferRulesTest, MetricWorkedExample)
{
    SetExampleJob();
    ChamferRules rules = MakeRules();
    EXPECT_EQ(rules.state().gapText, QStringLiteral("0.02"));
    rules.SetChamferOptions();
    EXPECT_EQ(rules.state().choice, ChamferRules::Choice::With);
    EXPECT_TRUE(rules.state().optionsEnabled);
    EXPECT_TRUE(rules.state().boxesEnabled);
    EXPECT_EQ(shankAskedFor, QStringLiteral("WPK12-1.5"));
    EXPECT_EQ(Job().PathType, kPathInterrupted);
    EXPECT_EQ(path.state().path, PathOption::Interrupted);
    const clsTooling& tooling = ToolingData();
    EXPECT_EQ(tooling.WPKPathType(), QStringLiteral("With Chamfer"));
    EXPECT_NEAR(tooling.ChamferGapMax(), 0.93, 1e-12);
    EXPECT_NEAR(tooling.ChamferMaxDiameter(), 18.16, 1e-12);
    EXPECT_EQ(rules.state().dcMaxText, QStringLiteral("18.16"));
    EXPECT_EQ(rules.state().dcText, QStringLiteral("16.3"));
    EXPECT_NEAR(tooling.ChamferLargeDiameter(), 16.3, 1e-12);
    EXPECT_NEAR(tooling.ChamferLowestPoint(), 31.07, 1e-12);
    EXPECT_TRUE(notifier.messages.isEmpty());
    EXPECT_TRUE(rules.LeaveCheck());
}

TEST_F(ChamferRulesTest, InchDefaults)
{
    Job().MeasurementUnits = kInch;
    SetExampleJob();
    ThreadData().SetDoOTHER(15.875);
    ChamferRules rules = MakeRules();
    EXPECT_EQ(rules.state().gapText, QStringLiteral("0.0008"));
    EXPECT_NEAR(ToolingData().ChamferGap(), 0.02032, 1e-12);
    rules.SetChamferOptions();
    EXPECT_EQ(rules.state().dcText, QStringLiteral("0.6368"));
    EXPECT_NEAR(ToolingData().ChamferLargeDiameter(), 16.17472, 1e-12);
}

TEST_F(ChamferRulesTest, ExternalThreadOrOtherFamilyHasNoChamfer)
{
    for (const auto& [ei, family] : {std::pair{"E", "WPK"}, std::pair{"I", "WP"}}) {
        SetExampleJob(QString::fromLatin1(ei));
        ChamferRules rules = MakeRules(QString::fromLatin1(family));
        rules.SetChamferOptions();
        EXPECT_EQ(rules.state().choice, ChamferRules::Choice::Without);
        EXPECT_FALSE(rules.state().optionsEnabled);
        EXPECT_FALSE(rules.state().boxesEnabled);
        EXPECT_TRUE(rules.LeaveCheck());
    }
}

TEST_F(ChamferRulesTest, WithoutChamferEnablesBothPathOptions)
{
    SetExampleJob();
    ChamferRules rules = MakeRules();
    rules.SetChamferOptions();
    path.SetPathEnabled(PathOption::Continuous, false);
    path.SetPathEnabled(PathOption::Interrupted, false);
    rules.SelectChoice(ChamferRules::Choice::Without);
    EXPECT_TRUE(path.state().continuousEnabled);
    EXPECT_TRUE(path.state().interruptedEnabled);
    EXPECT_EQ(ToolingData().WPKPathType(), QStringLiteral("Without Chamfer"));
    EXPECT_TRUE(rules.state().dcText.isEmpty());
    EXPECT_TRUE(rules.state().dcMaxText.isEmpty());
    EXPECT_EQ(ToolingData().ChamferLargeDiameter(), 0);
}

TEST_F(ChamferRulesTest, GapMessages)
{
    SetExampleJob();
    ChamferRules rules = MakeRules();
    rules.SetChamferOptions();
    rules.SetGapText(QStringLiteral("-0.05"));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Gap must be positive"));
    EXPECT_EQ(notifier.messages[0].icon, MessageIcon::Critical);
    EXPECT_EQ(rules.state().gapText, QStringLiteral("0.05"));
    EXPECT_NEAR(ToolingData().ChamferGap(), 0.05, 1e-15);

    rules.SetGapText(QStringLiteral("1"));
    ASSERT_EQ(notifier.messages.size(), 2);
    // The largest gap is 0.93 by hand; 16.3 - 14.2 is not exact in binary, and the message writes
    // the value with 15 significant digits.
    EXPECT_EQ(notifier.messages[1].text, QStringLiteral("Gap can't be more than 0.929999999999999"));
    EXPECT_EQ(rules.state().gapText, QStringLiteral("0.05"));
    EXPECT_NEAR(ToolingData().ChamferGap(), 0.05, 1e-15);
}

TEST_F(ChamferRulesTest, InchGapMessageShowsInches)
{
    Job().MeasurementUnits = kInch;
    SetExampleJob();
    ChamferRules rules = MakeRules();
    rules.SetChamferOptions();
    rules.SetGapText(QStringLiteral("0.1"));  // 2.54 mm, above 0.93 mm
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Gap can't be more than 0.0366141732283464"));
    EXPECT_EQ(rules.state().gapText, QStringLiteral("0.0008"));
}

TEST_F(ChamferRulesTest, DcMessagesAndLeaveCheck)
{
    SetExampleJob();
    ChamferRules rules = MakeRules();
    rules.SetChamferOptions();
    // Above the largest Dc without a holder: reverted silently.
    rules.SetDcText(QStringLiteral("20"));
    EXPECT_TRUE(notifier.messages.isEmpty());
    EXPECT_EQ(rules.state().dcText, QStringLiteral("16.3"));
    ToolingData().SetHolder(QStringLiteral("WPK12-1.5"));
    rules.SetDcText(QStringLiteral("20"));
    ASSERT_EQ(notifier.messages.size(), 1);
    EXPECT_EQ(notifier.messages[0].text, QStringLiteral("Chamfer can't be more than 18.16"));
    EXPECT_NEAR(ToolingData().ChamferLargeDiameter(), 16.3, 1e-12);

    rules.SetDcText(QStringLiteral("-17"));
    EXPECT_EQ(notifier.messages.last().text, QStringLiteral("Chamfer diam. must be positive"));
    EXPECT_EQ(rules.state().dcText, QStringLiteral("17"));
    EXPECT_NEAR(ToolingData().ChamferLargeDiameter(), 17, 1e-12);

    rules.SetDcText(QString());
    EXPECT_EQ(ToolingData().ChamferLargeDiameter(), 0);
    EXPECT_FALSE(rules.LeaveCheck());
    EXPECT_EQ(notifier.messages.last().text, QStringLiteral("Dc Chamfer diameter must be greater than Di 14.2"));
}

TEST_F(ChamferRulesTest, NegativeLargestGapKeepsTheEarlierValue)
{
    SetExampleJob();
    shank = 12.1;  // shank close to D2: the chamfer edge does not even reach Di
    ChamferRules rules = MakeRules();
    rules.SetChamferOptions();
    EXPECT_EQ(ToolingData().ChamferGapMax(), 0.04);
    shank = std::nullopt;  // no shank: the limits keep their values
    const double max = ToolingData().ChamferMaxDiameter();
    rules.CalcChamferMaxDiameter();
    EXPECT_EQ(ToolingData().ChamferMaxDiameter(), max);
}

// A chamfer edge too short for Do + 0.3 (D2 12 on a shank of 14, so the edge reaches 1 mm beyond
// D2): the step proposes the largest Dc it reaches with the default gap and a largest gap of
// 0.04 mm, S - D2 + Di - 2 x (0.02 + 0.04) = 14 - 12 + 14.2 - 0.12 = 16.08, which its own limits take.
TEST_F(ChamferRulesTest, ShortChamferEdgeProposesWhatItReaches)
{
    for (const QString& units : {kMetric, kInch}) {
        SCOPED_TRACE(units.toStdString());
        Job().MeasurementUnits = units;
        notifier.messages.clear();
        SetExampleJob();
        shank = 14;
        ChamferRules rules = MakeRules();
        ToolingData().SetHolder(QStringLiteral("WPK12-1.5"));
        rules.SetChamferOptions();
        const clsTooling& tooling = ToolingData();
        EXPECT_EQ(rules.state().dcText, units == kMetric ? QStringLiteral("16.08") : QStringLiteral("0.6331"));
        EXPECT_NEAR(tooling.ChamferLargeDiameter(), units == kMetric ? 16.08 : 0.6331 * 25.4, 1e-9);
        // 2 + 14.2 - 2 x gap (0.02, or 0.0008 in = 0.02032 mm)
        EXPECT_NEAR(tooling.ChamferMaxDiameter(), units == kMetric ? 16.16 : 16.15936, 1e-9);
        EXPECT_NEAR(tooling.ChamferGapMax(), 0.04, 1e-9);
        EXPECT_TRUE(notifier.messages.isEmpty());
        EXPECT_TRUE(rules.LeaveCheck());
        // The default gap is taken again when typed.
        rules.SetGapText(rules.state().gapText);
        EXPECT_TRUE(notifier.messages.isEmpty());
    }
}

} // namespace
} // namespace zq::test

namespace zq::test {
namespace {

// A tool that leaves the chamfer circle no room (D2 + 2 x gap not below Di) is refused where the
// chamfer diameter is checked, with the rule Finish checks again; the focus goes to the gap.
TEST_F(ChamferRulesTest, NoRoomForTheChamferCircleIsRefusedOnLeaving)
{
    SetExampleJob();
    ChamferRules rules = MakeRules();
    rules.SetChamferOptions();  // Dc 16.3, as in the worked example
    clsTooling& tooling = ToolingData();
    for (double d2 : {12.0, 14.0}) {
        SCOPED_TRACE(d2);
        notifier.messages.clear();
        tooling.SetD2(d2);
        tooling.SetChamferGap(0.1);
        const int focusBefore = rules.state().gapFocusRequests;
        const bool room = d2 == 12.0;  // 14 + 0.2 = 14.2 leaves no radius
        EXPECT_EQ(rules.LeaveCheck(), room);
        if (room) {
            EXPECT_TRUE(notifier.messages.isEmpty());
        } else {
            ASSERT_EQ(notifier.messages.size(), 1);
            EXPECT_EQ(notifier.messages[0].text, ChamferNoRoomText(14.2));
            EXPECT_EQ(rules.state().gapFocusRequests, focusBefore + 1);
        }
    }
}

} // namespace
} // namespace zq::test
