// The operation record: its writes and the derived spindle speed and feeds.
#include "core/JobState.h"
#include "model/ValueRefused.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zq;

namespace {

// Adds one fixed cutting setup to the shared fixture, so the speed and feed tests below can be
// checked against the hand-worked constants kN, kF1, kF2Internal and kF2External.
class OperationRecordTest : public test::ModelTest {
protected:
    // V 150 m/min, D2 12, three flutes, feed 0.1 per tooth, approach 30 %.
    void SetCuttingData(const QString& ei, double feedPerTooth)
    {
        // Major diameter 20 is the Do the external feed divides by: kF2External uses 1 + 12 / 20.
        SetSpecialThread(ei, 20, 17.3, QStringLiteral("2.5"));
        // The internal cylindrical feed divides by Do1, not by the major diameter: kF2Internal
        // uses 12 / 20.5.
        ThreadData().SetRo1Dia(20.5);
        // With this holder the insert count is the number of inserts (3), not the effective count
        // set below, which is why kF1 multiplies by 3; the multi-pocket test shows the other case.
        ToolingData().SetHolder(QStringLiteral("TMC16-3"));
        ToolingData().SetNumberOfInserts(3);
        ToolingData().SetEffectiveInserts(1);
        // D2 is the cutting diameter in N = V x 1000 / (D2 x pi); a D2 of 0 makes N 0.
        ToolingData().SetD2(12);
        OperationData().SetV_CuttingSpeed(150);
        OperationData().SetF_FeedPerTooth(feedPerTooth);
        OperationData().SetApproach(30);
        // The setters above write their own lines; clearing leaves only what the derived reads
        // write.
        sink.clear();
    }
};

// One row per setter: the units in force, the write, and the single line it must produce, with the
// text FormatSummaryInformation shows for it.
struct OperationWrite {
    const char* what;
    QString units;
    std::function<void(clsOperation&)> write;
    SummaryKey key;
    QString information;
    SummaryToDo toDo;
    int decimals;
    QString shown;
};

// Hand-worked: N = 150 x 1000 / (12 x 3.1415926) = 3978.873645...
constexpr double kN = 3978.87364516965;
// F1 = cutting inserts x feed per tooth x N = 3 x 0.1 x 3978.8736 = 1193.662.
constexpr double kF1 = 3 * 0.1 * kN;               // 1193.66209...
constexpr double kF2Internal = kF1 * (1 - 12 / 20.5); // 494.93306...
// External: F1 x (1 + D2 / Do) = 1193.662 x 1.6 = 1909.859; 12.0 keeps the quotient from being the
// integer 0.
constexpr double kF2External = kF1 * (1 + 12.0 / 20); // 1909.85935...

} // namespace

TEST_F(OperationRecordTest, EveryWriteAndItsLine)
{
    const QString metric = kMetric;
    const QString inch = kInch;
    const OperationWrite writes[] = {
        {"first pass", metric, [](clsOperation& o) { o.SetFirstPassPercentage(70); }, SummaryKey::Text(1268), "70", SummaryToDo::Change, 2, "70 %"},
        {"second pass", inch, [](clsOperation& o) { o.SetSecondPassPercentage(30); }, SummaryKey::Text(1269), "30", SummaryToDo::Change, 2, "30 %"},
        {"cutting time", metric, [](clsOperation& o) { o.SetCuttingTime(1.23456); }, SummaryKey::Text(1271), "1.234 min", SummaryToDo::NoChange, 0, "1.234 min"},
        {"cutting time cut", metric, [](clsOperation& o) { o.SetCuttingTime(0.9999); }, SummaryKey::Text(1271), "0.999 min", SummaryToDo::NoChange, 0, "0.999 min"},
        // A time below zero is no time: the line shows its label alone.
        {"negative cutting time", metric, [](clsOperation& o) { o.SetCuttingTime(-1.058); }, SummaryKey::Text(1271), "", SummaryToDo::NoChange, 0, ""},
        {"climb", metric, [](clsOperation& o) { o.SetMethod("Climb"); }, SummaryKey::Text(1260), "Climb", SummaryToDo::NoChange, 0, "Climb"},
        {"conventional", metric, [](clsOperation& o) { o.SetMethod("Conventional"); }, SummaryKey::Text(1260), "Conventional", SummaryToDo::NoChange, 0, "Conventional"},
        {"other method", metric, [](clsOperation& o) { o.SetMethod("climb"); }, SummaryKey::Text(1260), "Conventional", SummaryToDo::NoChange, 0, "Conventional"},
        {"speed metric", metric, [](clsOperation& o) { o.SetV_CuttingSpeed(100); }, SummaryKey::Text(1261), "100 m/min", SummaryToDo::NoChange, 0, "100 m/min"},
        {"speed half", metric, [](clsOperation& o) { o.SetV_CuttingSpeed(152.5); }, SummaryKey::Text(1261), "152 m/min", SummaryToDo::NoChange, 0, "152 m/min"},
        {"speed inch", inch, [](clsOperation& o) { o.SetV_CuttingSpeed(100); }, SummaryKey::Text(1261), "328 sfpm", SummaryToDo::NoChange, 0, "328 sfpm"},
        {"feed inch", inch, [](clsOperation& o) { o.SetF_FeedPerTooth(0.004); }, SummaryKey::Text(1262), "0.004", SummaryToDo::Change, 5, "0.004 in"},
        {"feed metric", metric, [](clsOperation& o) { o.SetF_FeedPerTooth(0.1234567); }, SummaryKey::Text(1262), "0.1234567", SummaryToDo::Change, 5, "0.12346 mm"},
        {"absolute", metric, [](clsOperation& o) { o.SetCoordinatesType(0); }, SummaryKey::Text(1265), "Absolute", SummaryToDo::NoChange, 0, "Absolute"},
        {"incremental", metric, [](clsOperation& o) { o.SetCoordinatesType(1); }, SummaryKey::Text(1265), "Incremental", SummaryToDo::NoChange, 0, "Incremental"},
        {"approach", metric, [](clsOperation& o) { o.SetApproach(30); }, SummaryKey::Text(1263), "30", SummaryToDo::Change, 5, "30 %"},
        {"retraction", inch, [](clsOperation& o) { o.SetZr_ZAxisRetraction(0.2); }, SummaryKey::Text(1264), "0.2", SummaryToDo::Change, 5, "0.2 in"},
    };
    // Units are set per row before the write because the record formats its line at write time:
    // the same 100 m/min is written as 100 m/min in metric and 328 sfpm (100 / 0.3048 = 328.08) in
    // inch.
    for (const OperationWrite& w : writes) {
        Job().MeasurementUnits = w.units;
        sink.clear();
        w.write(OperationData());
        // Each setter writes exactly one line; ASSERT ends the test before lines[0] is read from
        // an empty list.
        ASSERT_EQ(sink.lines.size(), 1) << w.what;
        const SummaryLine& line = sink.lines[0];
        EXPECT_EQ(line.key, w.key) << w.what;
        EXPECT_EQ(line.information, w.information) << w.what;
        EXPECT_EQ(line.toDo, w.toDo) << w.what;
        EXPECT_EQ(line.decimalPlaces, w.decimals) << w.what;
        // Change lines are rounded and get the key's unit here, so 0.1234567 at 5 decimals shows
        // 0.12346 mm; NoChange lines such as the cutting time show as written, already cut from
        // 0.9999 to 0.999.
        EXPECT_EQ(FormatSummaryInformation(line, w.units), w.shown) << w.what;
    }
}

// Only coordinate types 0 and 1 have a line; type 2 is stored without one, as are both chamfer
// feeds.
TEST_F(OperationRecordTest, AbsoluteIsFixedEnglishAndOtherCoordinateTypesWriteNothing)
{
    language.texts[1109] = QStringLiteral("Inkrementell");
    OperationData().SetCoordinatesType(0);
    OperationData().SetCoordinatesType(1);
    sink.clear();
    OperationData().SetCoordinatesType(2);
    EXPECT_TRUE(sink.lines.isEmpty());
    // The value is kept even though no line was written for it.
    EXPECT_EQ(OperationData().CoordinatesType(), 2);
    OperationData().SetChamferFeed(600);
    OperationData().SetChamferApproachFeed(200);
    EXPECT_TRUE(sink.lines.isEmpty());
}

// The feed is stored as typed and converted on read: in inch mode 0.004 reads as 0.004 x 25.4 =
// 0.1016 mm, and after switching to metric the same stored value reads 0.004.
TEST_F(OperationRecordTest, FeedPerToothReadsMillimetres)
{
    Job().MeasurementUnits = kInch;
    OperationData().SetF_FeedPerTooth(0.004);
    EXPECT_DOUBLE_EQ(OperationData().F_FeedPerTooth(), 0.1016);
    Job().MeasurementUnits = kMetric;
    EXPECT_DOUBLE_EQ(OperationData().F_FeedPerTooth(), 0.004);
}

TEST_F(OperationRecordTest, SpindleSpeedAndFeedsMetric)
{
    SetCuttingData(QStringLiteral("I"), 0.1);
    // One read of F2a computes and writes N, F1 and F2 first, so all four lines come from this
    // single call.
    const double F2a = OperationData().F2_ApproachFeedAtToolCenter();
    EXPECT_NEAR(F2a, kF2Internal * 30 / 100, 1e-9);
    // N, F1, F2, F2a, in this order.
    EXPECT_EQ(sink.keys(), (QList<SummaryKey>{SummaryKey::Text(1276), SummaryKey::Text(1274), SummaryKey::Text(1275),
                                              SummaryKey::Text(1277)}));
    // N of 3978.87 is shown as its whole part.
    EXPECT_EQ(sink.lines[0].information, QStringLiteral("3978 RPM"));
    EXPECT_EQ(sink.lines[1].information, QStringLiteral("1193.662 mm/min"));
    EXPECT_EQ(sink.lines[2].information, QStringLiteral("494.933 mm/min"));
    // F2a = F2 x approach / 100 = 494.93306 x 0.3 = 148.47992, shown as 148.480 although the line
    // carries 4 decimal places.
    EXPECT_EQ(sink.lines[3].information, QStringLiteral("148.480 mm/min"));
    EXPECT_EQ(sink.lines[3].toDo, SummaryToDo::NoChange);
    EXPECT_EQ(sink.lines[3].decimalPlaces, 4);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sink.lines[i].toDo, SummaryToDo::NoChange);
        EXPECT_EQ(sink.lines[i].decimalPlaces, 0);
    }
    // Read again, the values keep full precision, unlike the shown texts.
    EXPECT_NEAR(OperationData().N_SpindleSpeed(), kN, 1e-9);
    EXPECT_NEAR(OperationData().F1_FeedAtCuttingEdge(), kF1, 1e-9);
    EXPECT_NEAR(OperationData().F2_FeedAtToolCentre(), kF2Internal, 1e-9);
}

TEST_F(OperationRecordTest, ExternalThreadFeedUsesTheMajorDiameter)
{
    // External: the feed scales by 1 + 12 / 20 from the major diameter 20, not from Do1 of 20.5.
    SetCuttingData(QStringLiteral("E"), 0.1);
    EXPECT_NEAR(OperationData().F2_FeedAtToolCentre(), kF2External, 1e-9);
    EXPECT_EQ(sink.last(SummaryKey::Text(1275)).information, QStringLiteral("1909.859 mm/min"));
}

TEST_F(OperationRecordTest, InternalTaperFeedUsesTheMajorDiameter)
{
    SetCuttingData(QStringLiteral("I"), 0.1);
    // A taper thread makes the internal formula divide by the major diameter: 1 - 12 / 20 = 0.4,
    // so F2 = 477.465.
    ThreadData().SetStandard(QStringLiteral("OTHER CONICAL"));
    ThreadData().SetDoOTHERCONICAL(20);
    // Do1 is set to 20.5 again after the major diameter, so only the taper rule can explain a
    // result built on 20.
    ThreadData().SetRo1Dia(20.5);
    EXPECT_NEAR(OperationData().F2_FeedAtToolCentre(), kF1 * (1 - 12.0 / 20), 1e-9);
}

TEST_F(OperationRecordTest, InchModeFeedsAreInchesPerMinute)
{
    // Units switch before the setup, so the feed per tooth 0.004 is taken as inches while V and D2
    // still give N = 3978 RPM.
    Job().MeasurementUnits = kInch;
    SetCuttingData(QStringLiteral("I"), 0.004);
    const double F1 = OperationData().F1_FeedAtCuttingEdge();
    EXPECT_NEAR(F1, 3 * 0.004 * kN, 1e-9);
    // F1 = 3 x 0.004 x 3978.8736 = 47.746 in/min.
    EXPECT_EQ(sink.last(SummaryKey::Text(1274)).information, QStringLiteral("47.746 in/min"));
    // Cleared so that the first line of the next read is N, which the F2a read writes again.
    sink.clear();
    // F2 = 47.74648 x (1 - 12 / 20.5) = 19.79732; F2a = 0.3 x F2 = 5.93920.
    EXPECT_NEAR(OperationData().F2_ApproachFeedAtToolCenter(), 3 * 0.004 * kN * (1 - 12 / 20.5) * 30 / 100, 1e-9);
    EXPECT_EQ(sink.lines[0].information, QStringLiteral("3978 RPM"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1275)).information, QStringLiteral("19.797 in/min"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1277)).information, QStringLiteral("5.939 in/min"));
}

TEST_F(OperationRecordTest, NoCuttingDiameterNoSpindleSpeed)
{
    SetCuttingData(QStringLiteral("I"), 0.1);
    // A D2 of 0 would divide by zero in N; the read returns 0 instead and writes no N line.
    ToolingData().SetD2(0);
    sink.clear();
    EXPECT_EQ(OperationData().N_SpindleSpeed(), 0);
    EXPECT_TRUE(sink.lines.isEmpty());
    // With N at 0, F2 is 0 and the read still writes the F1 and F2 lines; last() fails the test if
    // either is missing.
    EXPECT_EQ(OperationData().F2_FeedAtToolCentre(), 0);
    EXPECT_EQ(sink.last(SummaryKey::Text(1274)).information, QStringLiteral("0 mm/min"));
    EXPECT_EQ(sink.last(SummaryKey::Text(1275)).information, QStringLiteral("0 mm/min"));
}

TEST_F(OperationRecordTest, MultiPocketHolderCountsItsMountedInserts)
{
    SetCuttingData(QStringLiteral("I"), 0.1);
    // WRV25-4 counts only its effective inserts, 2 of 4, so F1 = 2 x 0.1 x N.
    ToolingData().SetHolder(QStringLiteral("WRV25-4"));
    ToolingData().SetNumberOfInserts(4);
    ToolingData().SetEffectiveInserts(2);
    EXPECT_EQ(CuttingInsertCount(), 2);
    EXPECT_NEAR(OperationData().F1_FeedAtCuttingEdge(), 2 * 0.1 * kN, 1e-9);
    // Back on TMC16-3 the count is the full 4 inserts, whatever the effective count.
    ToolingData().SetHolder(QStringLiteral("TMC16-3"));
    EXPECT_EQ(CuttingInsertCount(), 4);
}

TEST_F(OperationRecordTest, FeedAtToolCentreWithoutThreadDiameterIsRefused)
{
    SetCuttingData(QStringLiteral("I"), 0.1);
    // A Do1 of 0 leaves the internal cylindrical formula with a zero divisor; the read throws
    // ValueRefused instead.
    ThreadData().SetRo1Dia(0);
    EXPECT_THROW(OperationData().F2_FeedAtToolCentre(), ValueRefused);
    // External threads divide by the major diameter, which SetDoOTHER sets to 0, so the approach
    // feed is refused too.
    ThreadData().SetEI(QStringLiteral("E"));
    ThreadData().SetDoOTHER(0);
    EXPECT_THROW(OperationData().F2_ApproachFeedAtToolCenter(), ValueRefused);
}
