// The moves the transformations add, per dialect and plane: the line forms of the chamfer path and
// of the retract and transit lines between two passes.
#include "transform/MoveWriter.h"

#include <gtest/gtest.h>

namespace zq {
namespace {

const MoveWriter kFanuc(Dialect::Iso, ProgramPlane::XY, UnitSystem::Metric);
const MoveWriter kHorizontal(Dialect::Heidenhain, ProgramPlane::ZX, UnitSystem::Metric);
const MoveWriter kVertical(Dialect::Heidenhain, ProgramPlane::XY, UnitSystem::Metric);

// A plunge of 8.5, a chamfer circle of radius 3 (centre 1.5 out on the way out and back), feeds
// 250 and 800: the five ISO lines and the eight conversational ones of the chamfer path.
TEST(MoveWriter, ChamferPathLinesPerDialectAndPlane)
{
    struct Row {
        const char* name;
        MoveWriter writer;
        QStringList lines;
    };
    const Row rows[] = {
        {"iso", kFanuc,
         {"G91 G01 X0 Y0 Z-8.5 F250", "G91 G03 X3. Y0 R1.5 F800", "G91 G03 X0 Y0 I-3. J0", "G91 G03 X-3. Y0 R1.5",
          "G91 G00 X0 Y0 Z8.5"}},
        // The adaptation's radius words: Siemens 810M writes the half radius after "U-".
        {"siemens", MoveWriter(Dialect::Iso, ProgramPlane::XY, UnitSystem::Metric, QStringLiteral("U-")),
         {"G91 G01 X0 Y0 Z-8.5 F250", "G91 G03 X3. Y0 U-1.5 F800", "G91 G03 X0 Y0 I-3. J0", "G91 G03 X-3. Y0 U-1.5",
          "G91 G00 X0 Y0 Z8.5"}},
        {"horizontal", kHorizontal,
         {"L IX0 IZ0 IY-8.5 F250", "CC IX1.5 IZ0", "CP IPA180.0 DR+ F800", "CC IX-3. IZ0", "CP IPA360.0 DR+",
          "CC IX-1.5 IZ0", "CP IPA180.0 DR+", "L IX0 IZ0 IY8.5 FMAX"}},
        {"vertical", kVertical,
         {"L IX0 IY0 IZ-8.5 F250", "CC IX1.5 IY0", "CP IPA180.0 DR+ F800", "CC IX-3. IY0", "CP IPA360.0 DR+",
          "CC IX-1.5 IY0", "CP IPA180.0 DR+", "L IX0 IY0 IZ8.5 FMAX"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const MoveWriter& w = r.writer;
        QStringList lines;
        lines << w.ToolAxisFeed(-8.5, 250);
        lines << w.Arc(1.5, false, Turn::CounterClockwise, 800.0);
        lines << w.Arc(-3, true, Turn::CounterClockwise);
        lines << w.Arc(-1.5, false, Turn::CounterClockwise);
        lines << w.ToolAxisRapid(8.5);
        EXPECT_EQ(lines, r.lines);
    }
}

TEST(MoveWriter, ClockwiseArcs)
{
    EXPECT_EQ(kFanuc.Arc(1.5, false, Turn::Clockwise), QStringList{"G91 G02 X3. Y0 R1.5"});
    EXPECT_EQ(kFanuc.Arc(-3, true, Turn::Clockwise), QStringList{"G91 G02 X0 Y0 I-3. J0"});
    EXPECT_EQ(kHorizontal.Arc(1.5, false, Turn::Clockwise), (QStringList{"CC IX1.5 IZ0", "CP IPA-180.0 DR-"}));
    EXPECT_EQ(kVertical.Arc(-3, true, Turn::Clockwise), (QStringList{"CC IX-3. IY0", "CP IPA-360.0 DR-"}));
}

// Lengths: three decimals in metric, four in inch. Feeds: whole numbers (cut towards zero) in
// conversational code and in a metric ISO program, three decimals in an inch ISO program.
TEST(MoveWriter, NumbersFollowTheUnitsAndTheDialect)
{
    const MoveWriter isoInch(Dialect::Iso, ProgramPlane::XY, UnitSystem::Inch);
    const MoveWriter conversationalInch(Dialect::Heidenhain, ProgramPlane::ZX, UnitSystem::Inch);
    EXPECT_EQ(isoInch.ToolAxisFeed(-0.334646, 9.84252), QStringLiteral("G91 G01 X0 Y0 Z-0.3346 F9.843"));
    EXPECT_EQ(conversationalInch.ToolAxisFeed(-0.334646, 9.84252), QStringLiteral("L IX0 IZ0 IY-0.3346 F9"));
    EXPECT_EQ(kFanuc.ToolAxisFeed(-12, 250.9), QStringLiteral("G91 G01 X0 Y0 Z-12. F250"));
    EXPECT_EQ(kHorizontal.ToolAxisFeed(-12, 250.9), QStringLiteral("L IX0 IZ0 IY-12. F250"));
    EXPECT_EQ(kFanuc.WithLengthPattern(QStringLiteral("0.0###")).ToolAxisRapid(12),
              QStringLiteral("G91 G00 X0 Y0 Z12.0"));
}

// The retract and transit lines between two passes: the ISO words go on in the modes in force,
// the conversational line states "L" and "FMAX", and "I" before each word of an increment.
TEST(MoveWriter, TraverseLines)
{
    const QString merge = QStringLiteral("0.0###");
    struct Row {
        const char* name;
        MoveWriter writer;
        Coordinates coordinates;
        MoveWords words;
        const char* line;
    };
    const Row rows[] = {
        {"iso absolute", kFanuc.WithLengthPattern(merge), Coordinates::Absolute, {23, 7.5, {}}, "X23.0 Y7.5"},
        {"iso increment", kFanuc.WithLengthPattern(merge), Coordinates::Incremental, {1.25, -3, {}}, "X1.25 Y-3.0"},
        {"horizontal absolute", kHorizontal.WithLengthPattern(merge), Coordinates::Absolute, {23, -2.25, {}},
         "L X23.0 Z-2.25 FMAX"},
        {"horizontal increment", kHorizontal.WithLengthPattern(merge), Coordinates::Incremental, {1.25, -3, {}},
         "L IX1.25 IZ-3.0 FMAX"},
        {"vertical increment", kVertical.WithLengthPattern(merge), Coordinates::Incremental, {1.25, -3, {}},
         "L IX1.25 IY-3.0 FMAX"},
        {"vertical tool axis", kVertical.WithLengthPattern(merge), Coordinates::Absolute, {23, {}, 0},
         "L X23.0 Z0.0 FMAX"},
        {"horizontal tool axis", kHorizontal, Coordinates::Incremental, {{}, {}, -1.6875}, "L IY-1.688 FMAX"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(r.writer.Traverse(r.coordinates, r.words), QString::fromLatin1(r.line)) << r.name;
}

// A horizontal spindle's plane point is (Z, X); the other planes' (X, Y).
TEST(MoveWriter, AxesOfThePlane)
{
    const PlanePoint point{-14, 14.5};
    EXPECT_EQ(kHorizontal.XOf(point), 14.5);
    EXPECT_EQ(kHorizontal.AcrossOf(point), -14);
    EXPECT_EQ(kVertical.XOf(point), -14);
    EXPECT_EQ(kFanuc.AcrossOf(point), 14.5);
    EXPECT_EQ(kFanuc.ToolAxisAddress(Coordinates::Incremental), QStringLiteral("Z"));
    EXPECT_EQ(kHorizontal.ToolAxisAddress(Coordinates::Incremental), QStringLiteral("IY"));
    EXPECT_EQ(kHorizontal.ToolAxisAddress(Coordinates::Absolute), QStringLiteral("Y"));
    EXPECT_EQ(kVertical.ToolAxisAddress(Coordinates::Incremental), QStringLiteral("IZ"));
}

// The writer of each row of the controller table: its dialect, plane and radius word.
TEST(MoveWriter, ChosenFromTheControllerTable)
{
    const char* halfTurn[kControllerCount] = {
        "G91 G03 X3. Y0 R1.5",  "G91 G03 X3. Y0 R1.5", "G91 G03 X3. Y0 U-1.5", "CC IX1.5 IZ0",
        "CC IX1.5 IY0",         "G91 G03 X3. Y0 R1.5", "G91 G03 X3. Y0 CR=1.5",
    };
    for (int i = 0; i < kControllerCount; ++i) {
        const std::optional<MoveWriter> writer = MoveWriter::ForController(i, UnitSystem::Metric);
        ASSERT_TRUE(writer) << i;
        EXPECT_EQ(writer->Arc(1.5, false, Turn::CounterClockwise).first(), QString::fromLatin1(halfTurn[i])) << i;
    }
    EXPECT_FALSE(MoveWriter::ForController(-1, UnitSystem::Metric));
    EXPECT_FALSE(MoveWriter::ForController(kControllerCount, UnitSystem::Metric));
}

} // namespace
} // namespace zq
