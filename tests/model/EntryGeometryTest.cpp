// The entry geometry for a given tool: clearance, axial advance of the entry arc and the
// effective cutting length of a coolant-through tool.
#include "core/JobState.h"
#include "core/SummarySink.h"
#include "model/CuttingData.h"
#include "model/EntryGeometry.h"
#include "model/JobValues.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace zq;

namespace {
class EntryGeometryTest : public test::ModelTest {};

// The entry geometry of what the records hold, read as a pass reads it; the lines go to the summary.
CuttingData RecordsCuttingData()
{
    return CuttingData(ReadRecordValues(), [](const SummaryLine& line) { WriteSummaryLine(line); });
}

double ClearanceOfRecords(double toolDiameter, double outerDiameter)
{
    return RecordsCuttingData().ClearanceForTool(toolDiameter, outerDiameter);
}

std::optional<double> EntryZAdvanceOfRecords(double toolDiameter)
{
    bool blocked = false;
    return RecordsCuttingData().EntryZAdvance(toolDiameter, &blocked);
}
} // namespace

TEST_F(EntryGeometryTest, InternalCylindricalThreadWithATwelveMillimetreTool)
{
    // Do 20, Di 17.3, P 2.5, tool 12.
    SetSpecialThread(QStringLiteral("I"), 20, 17.3, QStringLiteral("2.5"));
    ThreadData().SetRo1Dia(20.5); // the helpers use the major diameter, not Do1
    sink.clear();
    EXPECT_NEAR(ClearanceOfRecords(12, 20), 2.65 - 57 * 0.05, 1e-9);
    EXPECT_NEAR(TangentTerm(10, 8.65 + 0.2, 6), 0.245, 1e-9);
    const std::optional<double> advance = EntryZAdvanceOfRecords(12);
    ASSERT_TRUE(advance.has_value());
    // Re = (10 + 6 - sqrt(0.245)) / 2 = 7.7525, angle atan(7.7525 / 2.2475) = 1.28863.
    EXPECT_NEAR(*advance, 0.51273, 5e-6);
    const std::optional<double> le = CalculateCoolantToolLe(16, 12, 30);
    ASSERT_TRUE(le.has_value());
    EXPECT_NEAR(*le, 29.48727, 5e-6);
    // The shank diameter does not enter the result.
    EXPECT_EQ(CalculateCoolantToolLe(10, 12, 30), le);
    EXPECT_TRUE(notifier.messages.isEmpty());
    // None of the helpers writes a summary line of its own (the pitch line is the read's).
    for (const SummaryLine& line : sink.lines)
        EXPECT_EQ(line.key, SummaryKey::Text(1238));
}

TEST_F(EntryGeometryTest, ClearanceAboveOneIsOne)
{
    SetSpecialThread(QStringLiteral("I"), 17.4, 17.3, QStringLiteral("1.5"));
    EXPECT_EQ(ClearanceOfRecords(2, 17.4), 1);
    SetSpecialThread(QStringLiteral("E"), 20, 17, QStringLiteral("1.5"));
    EXPECT_EQ(ClearanceOfRecords(12, 20), 1);
    ThreadData().SetDiOTHER(18.5);
    EXPECT_NEAR(ClearanceOfRecords(12, 20), 0.6, 1e-12);
}

TEST_F(EntryGeometryTest, ExternalThreadsAdvanceNothing)
{
    SetSpecialThread(QStringLiteral("E"), 20, 17.5, QStringLiteral("2.5"));
    EXPECT_EQ(EntryZAdvanceOfRecords(12), 0.0);
    EXPECT_EQ(CalculateCoolantToolLe(16, 12, 30), 30.0);
    // A depth of at most 0.001 (dX 9999) still gives an advance of 0.
    ThreadData().SetDiOTHER(19.999);
    EXPECT_EQ(EntryZAdvanceOfRecords(12), 0.0);
}

TEST_F(EntryGeometryTest, ExternalEntryDepth)
{
    EXPECT_EQ(ExternalEntryDepth(20, 17.5), 1);
    EXPECT_EQ(ExternalEntryDepth(20, 19.5), 0.25);
    EXPECT_EQ(ExternalEntryDepth(20, 19.998), 9999); // 0.001 is not above 0.001
    EXPECT_EQ(ExternalEntryDepth(20, 19.999), 9999);
    EXPECT_EQ(ExternalEntryDepth(20, 21), 9999);
}

TEST_F(EntryGeometryTest, ThreadWithoutTypeCannotBeEntered)
{
    SetSpecialThread(QStringLiteral("X"), 20, 17.5, QStringLiteral("2.5"));
    EXPECT_FALSE(EntryZAdvanceOfRecords(12).has_value());
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(EntryGeometryTest, AToolThatCannotEnterIsUnusableAndNothingIsShown)
{
    // An internal taper thread whose radii, raised by a negative taper value, give a clearance
    // that leaves the tangent term of the real radii negative.
    Job().TaperValue = -1;
    SetSpecialThread(QStringLiteral("I"), 20, 17.3, QStringLiteral("2.5"));
    ThreadData().SetStandard(QStringLiteral("OTHER CONICAL"));
    ThreadData().SetLength(10);
    OperationData().SetMethod(QStringLiteral("Climb"));
    ToolingData().SetLe(10);
    EXPECT_FALSE(CalculateCoolantToolLe(16, 12, 30).has_value());
    EXPECT_FALSE(EntryZAdvanceOfRecords(12).has_value());
    // The caller says so where it matters (Finish's notice); the model speaks to no one.
    EXPECT_TRUE(notifier.messages.isEmpty());
}

TEST_F(EntryGeometryTest, RootOfACheckedValue)
{
    // A tiny negative double passes the single-precision check as -0 ...
    const double tiny = -1e-50;
    EXPECT_FALSE(static_cast<float>(tiny) < 0.0f);
    // ... and its root is 0, not NaN.
    EXPECT_EQ(CheckedRoot(tiny), 0.0);
    EXPECT_EQ(CheckedRoot(0.245), std::sqrt(0.245));
}

TEST_F(EntryGeometryTest, ClearanceSearchOfValuesThatAreNotNumbersIsRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(SearchInternalClearance(8.65, nan, 6, 2.65), ValueRefused);
    EXPECT_THROW(SearchInternalClearance(8.65, 10, std::numeric_limits<double>::infinity(), 2.65), ValueRefused);
    EXPECT_NEAR(SearchInternalClearance(8.65, 10, 6, 2.65), -0.2, 1e-9);
}
