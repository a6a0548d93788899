// The tooling record: start values and the summary line of every write.
#include "core/JobState.h"
#include "model/clsTooling.h"
#include "tests/model/ModelTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

using namespace zq;

namespace {

// Fixture for the tooling tests; the bodies below rely on it for `sink` (the collected summary
// lines), `Job()` (whose `MeasurementUnits` picks metric or inch) and `ToolingData()` (the shared
// tooling record).
class ToolingRecordTest : public test::ModelTest {};

// One row of the write table: the units set before the write, the setter call under test, and
// everything the single resulting summary line must carry.
struct ToolingWrite {
    // Label streamed into each failure message, so a failing row can be found in the table.
    const char* what;
    QString units;
    // Applied to the shared record from `ToolingData()`, so each row overwrites what an earlier
    // row stored in the same field.
    std::function<void(clsTooling&)> write;
    SummaryKey key;
    // The raw text stored in the line, already converted into the row's units, e.g. 12 mm in inch
    // mode is stored as "0.472".
    QString information;
    SummaryToDo toDo;
    // Decimal places carried by the line: 5 for every fixed-key length row in the table and 0 for
    // every numbered-text row.
    int decimals;
    QString shown; // what the summary shows
};

} // namespace

// A record built by its default constructor reads zero or empty in every field except
// `ChamferGapMax`, which starts at 0.04, and no summary line is recorded.
TEST_F(ToolingRecordTest, ANewRecord)
{
    const clsTooling tooling;
    // Exact double equality holds here because the stored start value and the literal are the same
    // constant.
    EXPECT_EQ(tooling.ChamferGapMax(), 0.04);
    EXPECT_EQ(tooling.Pockets(), 0);
    EXPECT_EQ(tooling.EffectiveInserts(), 0);
    EXPECT_EQ(tooling.NumberOfInserts(), 0);
    EXPECT_EQ(tooling.D2(), 0);
    EXPECT_EQ(tooling.L1(), 0);
    EXPECT_EQ(tooling.Le(), 0);
    EXPECT_EQ(tooling.ShankDiameter(), 0);
    EXPECT_EQ(tooling.ChamferGap(), 0);
    EXPECT_EQ(tooling.ChamferLargeDiameter(), 0);
    EXPECT_EQ(tooling.ChamferMaxDiameter(), 0);
    EXPECT_EQ(tooling.ChamferLowestPoint(), 0);
    EXPECT_EQ(tooling.LeWP(), 0);
    EXPECT_TRUE(tooling.Holder().isEmpty());
    EXPECT_TRUE(tooling.Insert().isEmpty());
    EXPECT_TRUE(tooling.Carbide().isEmpty());
    EXPECT_TRUE(tooling.PlugInserts().isEmpty());
    EXPECT_TRUE(tooling.WPKPathType().isEmpty());
    EXPECT_TRUE(sink.lines.isEmpty());
}

// Each row sets the units, makes one write, and checks that exactly one summary line is produced
// with the expected key, raw text, to-do flag, decimals and displayed form.
TEST_F(ToolingRecordTest, EveryWriteAndItsLine)
{
    const QString metric = kMetric;
    const QString inch = kInch;
    // Pairs of metric and inch rows for the same setter show that conversion happens at write
    // time; e.g. `SetL1(30)` in inch mode gives 30 / 25.4 = 1.1811, stored as "1.181".
    const ToolingWrite writes[] = {
        {"D2 metric", metric, [](clsTooling& t) { t.SetD2(12); }, SummaryKey::Fixed("D2"), "12.00", SummaryToDo::Change, 5, "12 mm"},
        {"D2 inch", inch, [](clsTooling& t) { t.SetD2(12); }, SummaryKey::Fixed("D2"), "0.472", SummaryToDo::Change, 5, "0.472 in"},
        {"L1 metric", metric, [](clsTooling& t) { t.SetL1(30.125); }, SummaryKey::Fixed("L1"), "30.13", SummaryToDo::Change, 5, "30.13 mm"},
        {"L1 inch", inch, [](clsTooling& t) { t.SetL1(30); }, SummaryKey::Fixed("L1"), "1.181", SummaryToDo::Change, 5, "1.181 in"},
        {"Le", metric, [](clsTooling& t) { t.SetLe(10.5); }, SummaryKey::Fixed("Le"), "10.5000", SummaryToDo::Change, 5, "10.5 mm"},
        {"Le inch", inch, [](clsTooling& t) { t.SetLe(10); }, SummaryKey::Fixed("Le"), "0.3937", SummaryToDo::Change, 5, "0.3937 in"},
        {"shank inch", inch, [](clsTooling& t) { t.SetShankDiameter(16); }, SummaryKey::Fixed("D"), "0.6299", SummaryToDo::Change, 5, "0.6299 in"},
        {"chamfer gap inch", inch, [](clsTooling& t) { t.SetChamferGap(0.02); }, SummaryKey::Text(1256), "0.00078740157480315", SummaryToDo::NoChange, 0, "0.00078740157480315"},
        {"chamfer diameter", metric, [](clsTooling& t) { t.SetChamferLargeDiameter(22); }, SummaryKey::Text(1255), "22", SummaryToDo::NoChange, 0, "22"},
        {"chamfer lowest point", inch, [](clsTooling& t) { t.SetChamferLowestPoint(12.7); }, SummaryKey::Text(1257), "0.5", SummaryToDo::NoChange, 0, "0.5"},
        {"with chamfer", metric, [](clsTooling& t) { t.SetWPKPathType("With Chamfer"); }, SummaryKey::Text(1254), " With chamfer", SummaryToDo::NoChange, 0, " With chamfer"},
        {"without chamfer", metric, [](clsTooling& t) { t.SetWPKPathType("Without Chamfer"); }, SummaryKey::Text(1254), " Without chamfer", SummaryToDo::NoChange, 0, " Without chamfer"},
        {"other chamfer text", metric, [](clsTooling& t) { t.SetWPKPathType("with chamfer"); }, SummaryKey::Text(1254), " Without chamfer", SummaryToDo::NoChange, 0, " Without chamfer"},
        {"flutes", metric, [](clsTooling& t) { t.SetNumberOfInserts(3); }, SummaryKey::Text(1248), "3", SummaryToDo::NoChange, 0, "3"},
        {"effective", metric, [](clsTooling& t) { t.SetEffectiveInserts(2); }, SummaryKey::Text(1249), "2", SummaryToDo::NoChange, 0, "2"},
        {"plugs", metric, [](clsTooling& t) { t.SetPlugInserts("P1 x 2"); }, SummaryKey::Text(1246), "P1 x 2", SummaryToDo::NoChange, 0, "P1 x 2"},
        {"insert", metric, [](clsTooling& t) { t.SetInsert("ZQ1605"); }, SummaryKey::Text(1243), "ZQ1605", SummaryToDo::NoChange, 0, "ZQ1605"},
        {"holder", metric, [](clsTooling& t) { t.SetHolder("TMC16-3"); }, SummaryKey::Text(1245), "TMC16-3", SummaryToDo::NoChange, 0, "TMC16-3"},
        {"carbide", metric, [](clsTooling& t) { t.SetCarbide("K10"); }, SummaryKey::Text(1244), "K10", SummaryToDo::NoChange, 0, "K10"},
    };
    // Rows run in table order against one record, so the final stored values are those of the last
    // row that touched each field.
    for (const ToolingWrite& w : writes) {
        // Units must be set before the write, because the line's text is converted when the setter
        // runs, not when it is formatted.
        Job().MeasurementUnits = w.units;
        // Cleared per row so that the line count and `lines[0]` belong to this row's write alone.
        sink.clear();
        w.write(ToolingData());
        // ASSERT rather than EXPECT, so that a row producing no line stops the test before
        // `lines[0]` is read.
        ASSERT_EQ(sink.lines.size(), 1) << w.what;
        const SummaryLine& line = sink.lines[0];
        EXPECT_EQ(line.key, w.key) << w.what;
        EXPECT_EQ(line.information, w.information) << w.what;
        EXPECT_EQ(line.toDo, w.toDo) << w.what;
        EXPECT_EQ(line.decimalPlaces, w.decimals) << w.what;
        // Formatting uses the line's decimals and the units: "10.5000" with 5 decimals in metric
        // shows as "10.5 mm", while 0-decimal text rows such as "0.00078740157480315" (0.02 /
        // 25.4) pass through unchanged.
        EXPECT_EQ(FormatSummaryInformation(line, w.units), w.shown) << w.what;
    }
    // Lengths are kept in millimetres whatever the units.
    EXPECT_EQ(ToolingData().D2(), 12);
    // Shank diameter 16 was written in inch mode and reported as "0.6299", yet it reads back as
    // 16.
    EXPECT_EQ(ToolingData().ShankDiameter(), 16);
    // The gap written as 0.02 in inch mode still reads 0.02, not the converted value shown in its
    // summary line.
    EXPECT_EQ(ToolingData().ChamferGap(), 0.02);
    // The last path-type row stored "with chamfer" exactly as given, even though its summary line
    // showed " Without chamfer"; only the spelling "With Chamfer" produced the with-chamfer line.
    EXPECT_EQ(ToolingData().WPKPathType(), QStringLiteral("with chamfer"));
}

// These four setters only store their value: none of them adds a summary line, and each value
// reads back unchanged.
TEST_F(ToolingRecordTest, PlainStoresWriteNoLine)
{
    clsTooling& tooling = ToolingData();
    tooling.SetChamferGapMax(0.05);
    tooling.SetChamferMaxDiameter(30);
    tooling.SetPockets(4);
    tooling.SetLeWP(12);
    // Checked before the reads, which confirms the setters alone left the sink empty.
    EXPECT_TRUE(sink.lines.isEmpty());
    EXPECT_EQ(tooling.ChamferGapMax(), 0.05);
    EXPECT_EQ(tooling.ChamferMaxDiameter(), 30);
    EXPECT_EQ(tooling.Pockets(), 4);
    EXPECT_EQ(tooling.LeWP(), 12);
}
