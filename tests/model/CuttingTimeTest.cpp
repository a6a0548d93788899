// Cutting time of a thread-milling path and time of the chamfer path.
#include "core/JobState.h"
#include "model/CuttingTime.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/model/ModelTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <limits>

using namespace zq;

namespace {

class CuttingTimeTest : public test::ModelTest {
protected:
    // Two cycles (Length 11, Le 10, P 1.5 on an interrupted path), N just above 2000, three
    // inserts, 0.1 mm per tooth, entry feed 30 %. Do1 decides the sign of the clearance:
    // 17.4 gives 0.7, 20.5 gives -0.4.
    void SetJob(const QString& ei, double ro1Dia)
    {
        SetSpecialThread(ei, 20, 17.3, QStringLiteral("1.5"));
        ThreadData().SetRo1Dia(ro1Dia);
        ThreadData().SetLength(11);
        ToolingData().SetLe(10);
        ToolingData().SetD2(12);
        ToolingData().SetHolder(QStringLiteral("TMC16-3"));
        ToolingData().SetNumberOfInserts(3);
        OperationData().SetMethod(QStringLiteral("Climb"));
        // N = 75.41663 x 1000 / (12 x 3.1415926) = 2000.4999...: n = 2000.
        OperationData().SetV_CuttingSpeed(75.41663);
        OperationData().SetF_FeedPerTooth(Job().MeasurementUnits == kInch ? 0.1 / 25.4 : 0.1);
        OperationData().SetEntranceFeedPercent(30);
    }
};

// Entry angle 90, Re 7.75, helix radius 10.25, C = 2, n = 2000, z = 3, fz = 0.1, fe = 0.03:
// arc 12.1736713; entry 0.1352630, exit 0.0405789, helix 0.2146755.
constexpr double kWithoutApproach = 0.3905174;
// Approach length sqrt(1.75^2 + 2.5^2) = 3.0516389, 0.0440792 minutes more.
constexpr double kWithApproach = 0.4345966;

} // namespace

TEST_F(CuttingTimeTest, InterruptedPathWithPositiveClearance)
{
    SetJob(QStringLiteral("I"), 17.4);
    ASSERT_GT(OperationData().CL_Clearance(), 0);
    ASSERT_EQ(OperationData().CYCLES(), 2);
    ASSERT_EQ(static_cast<int>(OperationData().N_SpindleSpeed()), 2000);
    EXPECT_NEAR(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), kWithoutApproach, 5e-8);
    EXPECT_NEAR(CalculateCuttingTime(90, 7.75, 10.25, 0, 0, 0), kWithoutApproach, 5e-8);
}

TEST_F(CuttingTimeTest, NoClearanceAddsTheLinearApproach)
{
    SetJob(QStringLiteral("I"), 20.5);
    ASSERT_LE(OperationData().CL_Clearance(), 0);
    EXPECT_NEAR(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), kWithApproach, 5e-8);
    EXPECT_NEAR(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, -7.75), kWithApproach, 5e-8);
    // Without a tool radius or start point there is no approach.
    EXPECT_NEAR(CalculateCuttingTime(90, 7.75, 10.25, 0, 2.5, 7.75), kWithoutApproach, 5e-8);
    EXPECT_NEAR(CalculateCuttingTime(90, 7.75, 10.25, 6, 0, 7.75), kWithoutApproach, 5e-8);
}

TEST_F(CuttingTimeTest, ContinuousPathCountsTheArcsOnce)
{
    // Length = Le = 10.8 on a continuous path: still two cycles.
    SetJob(QStringLiteral("I"), 17.4);
    Job().PathType = kPathContinues;
    ThreadData().SetLength(10.8);
    ToolingData().SetLe(10.8);
    ASSERT_EQ(OperationData().CYCLES(), 2);
    // 12.1736713 / 180 + 12.1736713 / 600 + 0.2146755
    EXPECT_NEAR(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), 0.3025965, 5e-8);
}

TEST_F(CuttingTimeTest, ExternalThreadNeverHasTheLinearApproach)
{
    SetJob(QStringLiteral("E"), 17.4);
    ThreadData().SetDiOTHER(20.5); // a negative clearance
    ASSERT_LT(OperationData().CL_Clearance(), 0);
    EXPECT_NEAR(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), kWithoutApproach, 5e-8);
}

TEST_F(CuttingTimeTest, InchModeWorksInMillimetres)
{
    Job().MeasurementUnits = kInch;
    test::ScopedDecimalSeparator comma(QStringLiteral(","));
    SetJob(QStringLiteral("I"), 20.5);
    EXPECT_NEAR(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), kWithApproach, 5e-8);
}

TEST_F(CuttingTimeTest, NoSpindleSpeedNoTime)
{
    SetJob(QStringLiteral("I"), 17.4);
    ToolingData().SetD2(0);
    EXPECT_EQ(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), 0);
}

TEST_F(CuttingTimeTest, ZeroFeedsAreRefused)
{
    SetJob(QStringLiteral("I"), 17.4);
    OperationData().SetEntranceFeedPercent(0);
    EXPECT_THROW(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), ValueRefused);
    // The entry-feed box could not be read: the operation step stores no number.
    OperationData().SetEntranceFeedPercent(std::numeric_limits<double>::quiet_NaN());
    EXPECT_THROW(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), ValueRefused);
    OperationData().SetEntranceFeedPercent(30);
    OperationData().SetF_FeedPerTooth(0);
    EXPECT_THROW(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), ValueRefused);
    OperationData().SetF_FeedPerTooth(0.1);
    ToolingData().SetNumberOfInserts(0);
    EXPECT_THROW(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), ValueRefused);
    // A spindle speed between 0 and 1 counts as 0 whole turns.
    ToolingData().SetNumberOfInserts(3);
    OperationData().SetV_CuttingSpeed(0.01);
    EXPECT_THROW(CalculateCuttingTime(90, 7.75, 10.25, 6, 2.5, 7.75), ValueRefused);
}

// The operation step writes the entry feed; a job that never saw it cuts at the box's start value.
TEST_F(CuttingTimeTest, TheEntryFeedStartsAtThirtyPercent)
{
    EXPECT_EQ(clsOperation().EntranceFeedPercent(), 30);
}

TEST_F(CuttingTimeTest, ChamferTime)
{
    // L = 11 + 30 - 8.65 + 0.02 - 5 = 27.37, R = 1.315, D = 2.63:
    // 27.37 / 200 + (2 x 1.315 x 3.1415926) / 600 + (2.63 x 2 x 3.1415926) / 600.
    EXPECT_NEAR(CalculateChamferTime(30, 22, 17.3, 0.02, 12, 200, 600, -5), 0.1781619, 5e-8);
    // A feed of 0 drops its terms.
    EXPECT_NEAR(CalculateChamferTime(30, 22, 17.3, 0.02, 12, 0, 600, -5), 0.0413119, 5e-8);
    EXPECT_NEAR(CalculateChamferTime(30, 22, 17.3, 0.02, 12, 200, 0, -5), 0.13685, 1e-12);
    EXPECT_EQ(CalculateChamferTime(30, 22, 17.3, 0.02, 12, 0, 0, -5), 0);
}

TEST_F(CuttingTimeTest, ChamferTimeInInches)
{
    // StartZ -0.2 in counts as -5.08 mm: L = 27.29.
    Job().MeasurementUnits = kInch;
    EXPECT_NEAR(CalculateChamferTime(30, 22, 17.3, 0.02, 12, 200, 600, -0.2), 0.1777619, 5e-8);
}

TEST_F(CuttingTimeTest, ChamferLengthsAreRoundedToThreeDecimals)
{
    // L = 11 + 30 - 8.65 + 0.02 - 5.0004 = 27.3696 -> 27.37; R = (8.65 - 0.02 - 5.9995) / 2 =
    // 1.31525 -> 1.315; D = 2.63.
    EXPECT_NEAR(CalculateChamferTime(30, 22, 17.3, 0.02, 11.999, 200, 600, -5.0004), 0.1781619, 5e-8);
}
