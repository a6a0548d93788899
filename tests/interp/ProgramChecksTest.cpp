// The judges of the interpreter tests judged: the rs274 normalisation and reading, the checks on
// small move lists with one fault each, and the Heidenhain reader.
#include "tests/interp/HeidenhainReader.h"
#include "tests/interp/ProgramChecks.h"
#include "tests/interp/Rs274.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zq::interp {
namespace {

struct NormaliseCase {
    const char* line;
    const char* expected;
};

class NormaliseTest : public ::testing::TestWithParam<NormaliseCase> {};

TEST_P(NormaliseTest, ControllerWordsBecomeRs274Words)
{
    const QString out = NormaliseForRs274(QStringLiteral("%\r\n") + QString::fromUtf8(GetParam().line) + QStringLiteral("\r\n%"));
    EXPECT_EQ(out.toStdString(), std::string("%\nN2 ") + GetParam().expected + "\n%\n");
}

INSTANTIATE_TEST_SUITE_P(
    Words, NormaliseTest,
    ::testing::Values(NormaliseCase{"O0001 (ZQINRH CLIMB  CYCLES= 2)", "(ZQINRH CLIMB  CYCLES= 2)"},
                      NormaliseCase{"O10 (ZQINRH CLIMB  CYCLES= 2)", "(ZQINRH CLIMB  CYCLES= 2)"},
                      NormaliseCase{"MSG (\"Tool cutting diameter = 12 mm - Sinumeric 840D Controller.\")",
                                    "(MSG,Tool cutting diameter = 12 mm - Sinumeric 840D Controller.)"},
                      NormaliseCase{"D10 Z0 M3 S3978", "G43 H10 Z0 M3 S3978"},
                      NormaliseCase{"D0 M5", "G49 M5"},
                      NormaliseCase{"G01 G42 D10 X2.247 Y7.753 Z0 F143", "G01 G42 D10 X2.247 Y7.753 Z0 F143"},
                      NormaliseCase{"G91 G02 X7.753 Y-7.753 Z-0.513 U-7.753 F143", "G91 G02 X7.753 Y-7.753 Z-0.513 R7.753 F143"},
                      NormaliseCase{"G91 G02 X7.753 Y-7.753 Z-0.513 CR=7.753", "G91 G02 X7.753 Y-7.753 Z-0.513 R7.753"},
                      NormaliseCase{"M99", "M30"}));

TEST(NormaliseProgramTest, SiemensHeaderOpensThePercentPair)
{
    const QString out = NormaliseForRs274(QStringLiteral("%MPF100\r\n(T)\r\nG90 G00 X0 Y0\r\nM30\r\n%"));
    EXPECT_EQ(out.toStdString(), "%\nN2 (T)\nN3 G90 G00 X0 Y0\nN4 M30\n%\n");
}

TEST(CanonicalCallsTest, MovesCarryTheirLineAndSweep)
{
    const QString output = QStringLiteral(
        "    9 N3     STRAIGHT_TRAVERSE(0.0000, 0.0000, -5.0000, 0.0000, 0.0000, 0.0000)\n"
        "   10 N4     SET_FEED_RATE(100.0000)\n"
        "   11 N4     STRAIGHT_FEED(4.0000, 0.0000, -5.0000, 0.0000, 0.0000, 0.0000)\n"
        "   12 N5     ARC_FEED(4.0000, 0.0000, 0.0000, 0.0000, -1, -7.5000, 0.0000, 0.0000, 0.0000)\n"
        "   13 N6     ARC_FEED(0.0000, 4.0000, 0.0000, 0.0000, 1, -7.5000, 0.0000, 0.0000, 0.0000)\n");
    const std::vector<Move> moves = ParseCanonicalCalls(output);
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves[0].kind, MoveKind::Rapid);
    EXPECT_EQ(moves[0].line, 3);
    EXPECT_EQ(moves[2].kind, MoveKind::Arc);
    EXPECT_TRUE(moves[2].clockwise);
    EXPECT_DOUBLE_EQ(moves[2].sweepDegrees, 360.0);  // closed: a full turn
    EXPECT_DOUBLE_EQ(moves[2].start.z, -5.0);
    EXPECT_FALSE(moves[3].clockwise);
    EXPECT_NEAR(moves[3].sweepDegrees, 90.0, 1e-9);
}

TEST(Rs274Test, InterpreterErrorIsReportedWithItsLine)
{
    ASSERT_FALSE(Rs274Program().isEmpty()) << "rs274 (Debian package linuxcnc-uspace) is missing";
    // The end lies 6 from the start: no arc of radius 2 joins them.
    const Rs274Result r = RunRs274(NormaliseForRs274(QStringLiteral("G21 G17 G90\r\nG0 X0 Y0 Z0\r\nG2 X6 Y0 R2 F100\r\nM30")), 0.0);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.indexOf(QStringLiteral("N3")), -1) << r.error.toStdString();
}

TEST(Rs274Test, CompensationGivesTheToolCentre)
{
    ASSERT_FALSE(Rs274Program().isEmpty()) << "rs274 (Debian package linuxcnc-uspace) is missing";
    const QString program = QStringLiteral(
        "G21 G17 G90\r\nG0 X0 Y0 Z0\r\nG43 H10 Z0\r\nG1 G42 D60 X0 Y10 F100\r\nG2 X0 Y10 Z-2 I0 J-10\r\nG0 G40 X0 Y0\r\nM30");
    const Rs274Result r = RunRs274(NormaliseForRs274(program), 8.0);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    bool arc = false;
    for (const Move& m : r.moves) {
        if (m.kind != MoveKind::Arc)
            continue;
        arc = true;
        // Right of a clockwise circle is its inside: radius 10 - 4.
        EXPECT_NEAR(std::hypot(m.end.x - m.cx, m.end.y - m.cy), 6.0, 1e-4);
    }
    EXPECT_TRUE(arc);
}

Move Arc(Vec3 start, Vec3 end, double cx, double cy, bool cw)
{
    Move m;
    m.kind = MoveKind::Arc;
    m.start = start;
    m.end = end;
    m.cx = cx;
    m.cy = cy;
    m.clockwise = cw;
    m.sweepDegrees = SweepDegrees(start, end, cx, cy, cw, 1e-9);
    return m;
}

Move Line(MoveKind kind, Vec3 start, Vec3 end)
{
    Move m;
    m.kind = kind;
    m.start = start;
    m.end = end;
    return m;
}

TEST(WrittenDecimalsTest, ThePlacesMostCoordinatesHave)
{
    // One merged height with four places does not make a millimetre program finer.
    EXPECT_EQ(WrittenDecimals("G91 G02 X7.753 Y-7.753 Z-0.513 R7.753 F143\r\nL IZ13.5260 FMAX"), 3);
    EXPECT_EQ(WrittenDecimals("G91 G02 X0.3052 Y-0.3052 Z-0.0202 R0.3052 F5.6"), 4);
    EXPECT_EQ(WrittenDecimals("(Tool cutting diameter = 12 mm.)\r\nG0 X0 Y0"), 0);
}

TEST(ArcRadiiTest, AnArcOffItsCircleBeyondTheWrittenPlacesIsFound)
{
    const Precision mm{3, 4};
    // 0.0005 off: what three places can hold.
    EXPECT_TRUE(CheckArcRadii({Arc({10, 0, 0}, {0, 10.0005, 0}, 0, 0, false)}, mm).empty());
    EXPECT_EQ(CheckArcRadii({Arc({10, 0, 0}, {0, 10.01, 0}, 0, 0, false)}, mm).size(), 1u);
}

TEST(HelixTurnsTest, AFullTurnAdvancesOnePitch)
{
    const Precision mm{3, 4};
    EXPECT_TRUE(CheckHelixTurns({Arc({10, 0, 0}, {10, 0, -2.5}, 0, 0, true)}, 2.5, mm).empty());
    EXPECT_EQ(CheckHelixTurns({Arc({10, 0, 0}, {10, 0, -2.45}, 0, 0, true)}, 2.5, mm).size(), 1u);
    // A flat circle (a chamfer) and a part of a turn are no helix turns.
    EXPECT_TRUE(CheckHelixTurns({Arc({10, 0, 0}, {10, 0, 0}, 0, 0, true)}, 2.5, mm).empty());
    EXPECT_TRUE(CheckHelixTurns({Arc({10, 0, 0}, {0, -10, -0.3}, 0, 0, true)}, 2.5, mm).empty());
}

// A taper helix in quarter turns about the axis, its radius changing by `perTurn` each full turn.
std::vector<Move> TaperHelix(double r0, double perTurn, double pitch, int quarters)
{
    std::vector<Move> moves;
    double r = r0, z = 0, a = 0;
    for (int q = 0; q < quarters; ++q) {
        const double r1 = r + perTurn / 4, z1 = z - pitch / 4, a1 = a - 3.141592653589793 / 2;
        moves.push_back(Arc({r * std::cos(a), r * std::sin(a), z}, {r1 * std::cos(a1), r1 * std::sin(a1), z1}, 0, 0, true));
        r = r1;
        z = z1;
        a = a1;
    }
    return moves;
}

TEST(TaperTurnsTest, EachTurnOpensByPitchOverTwiceTheTaper)
{
    ThreadSetting internal;
    internal.internal = true;
    internal.pitch = 1.814;
    internal.taper = 16;
    const Precision mm{3, 4};
    const double opening = 1.814 / 32;
    // Going down, an internal taper narrows.
    EXPECT_TRUE(CheckTaperTurns(TaperHelix(10, -opening, 1.814, 8), internal, mm).empty());
    EXPECT_FALSE(CheckTaperTurns(TaperHelix(10, opening, 1.814, 8), internal, mm).empty());
    EXPECT_FALSE(CheckTaperTurns(TaperHelix(10, -2 * opening, 1.814, 8), internal, mm).empty());
    ThreadSetting straight = internal;
    straight.taper = 0;
    EXPECT_TRUE(CheckTaperTurns(TaperHelix(10, opening, 1.814, 8), straight, mm).empty());
}

class RapidsTest : public ::testing::Test {
protected:
    RapidsTest()
    {
        bore.internal = true;
        bore.pitch = 2.5;
        bore.materialRadius = 8.65;
        bore.length = 20;
        bore.toolRadius = 6;
        bore.toolCuttingLength = 10;
    }
    ThreadSetting bore;
    Precision mm{3, 4};
};

TEST_F(RapidsTest, DownTheAxisOfTheBoreIsClear)
{
    EXPECT_TRUE(CheckRapids({Line(MoveKind::Rapid, {0, 0, 5}, {0, 0, -19})}, bore, mm).empty());
}

TEST_F(RapidsTest, AnEdgeBeyondTheBoreIsFound)
{
    // Edge at 9: 0.35 into the wall.
    EXPECT_EQ(CheckRapids({Line(MoveKind::Rapid, {3, 0, 5}, {3, 0, -5})}, bore, mm).size(), 1u);
    // Above the top the tool is free.
    EXPECT_TRUE(CheckRapids({Line(MoveKind::Rapid, {20, 0, 5}, {0, 0, 5})}, bore, mm).empty());
}

TEST_F(RapidsTest, WhatAFeedMoveCutIsFreeAfterwards)
{
    // A full turn with the edge at 10 between Z -10 and -2.5, then a rapid out to that radius.
    const std::vector<Move> cut = {Line(MoveKind::Rapid, {0, 0, 5}, {0, 0, -10}),
                                   Line(MoveKind::Feed, {0, 0, -10}, {4, 0, -10}),
                                   Arc({4, 0, -10}, {4, 0, -7.5}, 0, 0, false),
                                   Line(MoveKind::Rapid, {4, 0, -7.5}, {0, 0, -7.5}),
                                   Line(MoveKind::Rapid, {0, 0, -7.5}, {3.9, 0, -9})};
    EXPECT_TRUE(CheckRapids(cut, bore, mm).empty());
    // The same rapid lower than the turn reached puts the edge into the wall below it.
    std::vector<Move> lower = cut;
    lower.back() = Line(MoveKind::Rapid, {0, 0, -7.5}, {3.9, 0, -12});
    EXPECT_EQ(CheckRapids(lower, bore, mm).size(), 1u);
}

TEST_F(RapidsTest, ExternalEdgeNearerThanTheStockIsFound)
{
    ThreadSetting stock = bore;
    stock.internal = false;
    stock.materialRadius = 10;
    EXPECT_TRUE(CheckRapids({Line(MoveKind::Rapid, {16.1, 0, 5}, {16.1, 0, -19})}, stock, mm).empty());
    EXPECT_EQ(CheckRapids({Line(MoveKind::Rapid, {15.9, 0, 5}, {15.9, 0, -19})}, stock, mm).size(), 1u);
}

// A conical stock of taper 16 (1:32 on the radius) with the top radius 10 and length 20: 10.5 at
// Z -16. A rapid down the side at 10.3 beyond the edge clears the top but not the lower cone; the
// bore of an internal cone narrows to 8.15 there.
TEST_F(RapidsTest, ConicalStockWidensDownwardsAndTheBoreNarrows)
{
    ThreadSetting stock = bore;
    stock.internal = false;
    stock.materialRadius = 10;
    stock.taper = 16;
    const Move shallow = Line(MoveKind::Rapid, {16.3, 0, 5}, {16.3, 0, -5});
    const Move deep = Line(MoveKind::Rapid, {16.3, 0, 5}, {16.3, 0, -16});
    EXPECT_TRUE(CheckRapids({shallow}, stock, mm).empty());
    EXPECT_EQ(CheckRapids({deep}, stock, mm).size(), 1u);
    stock.taper = 0;
    EXPECT_TRUE(CheckRapids({deep}, stock, mm).empty());

    ThreadSetting cone = bore;
    cone.taper = 16;
    // Edge at 8.4 from the axis: inside the top radius 8.65, beyond 8.15 at Z -16.
    EXPECT_TRUE(CheckRapids({Line(MoveKind::Rapid, {2.4, 0, 5}, {2.4, 0, -5})}, cone, mm).empty());
    EXPECT_EQ(CheckRapids({Line(MoveKind::Rapid, {2.4, 0, 5}, {2.4, 0, -16})}, cone, mm).size(), 1u);
}

TEST(ToolCentrePathTest, StartUpEndsSquareToTheNextMoveAndCancelGoesHome)
{
    // From the axis, compensation on the left onto a counterclockwise circle of radius 10 about
    // the axis: the centre runs at radius 10 - 4.
    Move up = Line(MoveKind::Feed, {0, 0, -5}, {10, 0, -5});
    up.side = 1;
    Move turn = Arc({10, 0, -5}, {10, 0, -7.5}, 0, 0, false);
    turn.side = 1;
    const Move home = Line(MoveKind::Rapid, {10, 0, -7.5}, {0, 0, -7.5});
    std::vector<Fault> faults;
    const std::vector<Move> c = ToolCentrePath({up, turn, home}, 4, &faults);
    EXPECT_TRUE(faults.empty());
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0].end.x, 6.0, 1e-9);
    EXPECT_NEAR(c[0].end.y, 0.0, 1e-9);
    EXPECT_NEAR(c[1].end.x, 6.0, 1e-9);
    EXPECT_DOUBLE_EQ(c[1].sweepDegrees, 360.0);
    EXPECT_NEAR(c[2].start.x, 6.0, 1e-9);
    EXPECT_NEAR(c[2].end.x, 0.0, 1e-9);
    // On the right the centre runs outside; a tool larger than the arc cannot follow it on the left.
    up.side = turn.side = -1;
    EXPECT_NEAR(ToolCentrePath({up, turn, home}, 4, &faults)[1].end.x, 14.0, 1e-9);
    up.side = turn.side = 1;
    ToolCentrePath({up, turn, home}, 12, &faults);
    EXPECT_EQ(faults.size(), 1u);
}

TEST(HeidenhainReaderTest, VerticalProgramMoves)
{
    const ConversationalResult r = ReadHeidenhain(QStringLiteral(
        "BEGIN PGM 1 MM\r\n;c\r\nTOOL CALL 10 Z S3978\r\nL X0 Y0 R0 FMAX M3\r\nL IX0 IY0 IZ-6.987 FMAX\r\n"
        "L IX2.247 IY7.753 IZ0 RR F143\r\nCC IX0 IY-7.753\r\nCP IPA-90.0 IZ-0.513 DR-  F143\r\n"
        "CC IX-10.000 IY0\r\nCP IPA-360.0 IZ-2.500 DR- F477\r\nL Z12.500 FMAX M30\r\nEND PGM 1 MM"), true);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.moves.size(), 6u);
    EXPECT_EQ(r.moves[2].kind, MoveKind::Feed);
    const Move& entry = r.moves[3];
    EXPECT_EQ(entry.kind, MoveKind::Arc);
    EXPECT_TRUE(entry.clockwise);
    EXPECT_NEAR(entry.end.x, 2.247 + 7.753, 1e-9);
    EXPECT_NEAR(entry.end.y, 0.0, 1e-9);
    EXPECT_NEAR(entry.end.z, -7.5, 1e-9);
    EXPECT_NEAR(r.moves[4].cx, 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.moves[4].sweepDegrees, 360.0);
    EXPECT_NEAR(r.moves[4].end.z, -10.0, 1e-9);
    EXPECT_EQ(r.moves[5].kind, MoveKind::Rapid);
    EXPECT_DOUBLE_EQ(r.moves[5].end.z, 12.5);
}

TEST(HeidenhainReaderTest, HorizontalSpindleIsTheVerticalOneTurned)
{
    // The vertical spindle's Y is the horizontal one's -Z, its Z the horizontal Y.
    const ConversationalResult h = ReadHeidenhain(QStringLiteral(
        "L X0 Z0 R0 FMAX\r\nL IX0 IZ0 IY-6.987 FMAX\r\nL IX2.247 IZ-7.753 IY0 RR F143\r\nCC IX0 IZ7.753\r\n"
        "CP IPA-90.0 IY-0.513 DR- F143"), false);
    const ConversationalResult v = ReadHeidenhain(QStringLiteral(
        "L X0 Y0 R0 FMAX\r\nL IX0 IY0 IZ-6.987 FMAX\r\nL IX2.247 IY7.753 IZ0 RR F143\r\nCC IX0 IY-7.753\r\n"
        "CP IPA-90.0 IZ-0.513 DR- F143"), true);
    ASSERT_TRUE(h.ok && v.ok);
    ASSERT_EQ(h.moves.size(), v.moves.size());
    for (size_t i = 0; i < h.moves.size(); ++i) {
        EXPECT_NEAR(h.moves[i].end.x, v.moves[i].end.x, 1e-9) << i;
        EXPECT_NEAR(h.moves[i].end.y, v.moves[i].end.y, 1e-9) << i;
        EXPECT_NEAR(h.moves[i].end.z, v.moves[i].end.z, 1e-9) << i;
        EXPECT_EQ(h.moves[i].clockwise, v.moves[i].clockwise) << i;
    }
}

TEST(HeidenhainReaderTest, UnknownWordsAndContradictionsAreRefused)
{
    EXPECT_FALSE(ReadHeidenhain(QStringLiteral("L X0 Y0 Q5"), true).ok);
    EXPECT_FALSE(ReadHeidenhain(QStringLiteral("CC X0 Y0\r\nCP IPA90.0 DR-"), true).ok);
    EXPECT_FALSE(ReadHeidenhain(QStringLiteral("CYCL DEF 1"), true).ok);
    // A helix end given twice on the tool axis, or a CP line with an end point in its plane.
    EXPECT_FALSE(ReadHeidenhain(QStringLiteral("CC X0 Z0\r\nCP IPA-90.0 Y-1 IY-1 DR-"), false).ok);
    EXPECT_FALSE(ReadHeidenhain(QStringLiteral("CC X0 Z0\r\nCP IPA-90.0 X5 DR-"), false).ok);
    EXPECT_FALSE(ReadHeidenhain(QStringLiteral("L X0 Z0Q5 FMAX"), false).ok);
}

// The conical programs are written in absolute coordinates, with numbers that end in their point,
// a height written apart from its letter and an R0 joined to the word before.
TEST(HeidenhainReaderTest, AbsoluteConicalForms)
{
    const ConversationalResult r = ReadHeidenhain(QStringLiteral(
        "L  X15.8094 Z15.8094R0 FMAX M3\r\nL Y0.5 FMAX\r\nL X5. Z0. RL FMAX\r\nCC IX-5. IZ0\r\n"
        "CP IPA-90.0 Y 0. DR-  F100\r\nCP IPA-90.0 Y-0.25 DR-\r\nL X0. Z0. R0 FMAX"), false);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    ASSERT_EQ(r.moves.size(), 6u);
    // The horizontal spindle's Z is the ISO frame's -Y, its Y the ISO Z.
    EXPECT_NEAR(r.moves[0].end.x, 15.8094, 1e-9);
    EXPECT_NEAR(r.moves[0].end.y, -15.8094, 1e-9);
    EXPECT_NEAR(r.moves[3].start.z, 0.5, 1e-9);
    EXPECT_NEAR(r.moves[3].end.z, 0.0, 1e-9);   // the absolute height, not a lead of 0
    EXPECT_NEAR(r.moves[4].end.z, -0.25, 1e-9);
    EXPECT_NEAR(r.moves[4].end.x, -5.0, 1e-9);  // half a turn about (0 0)
    EXPECT_NEAR(r.moves[5].end.x, 0.0, 1e-9);
    // RL puts the tool left of the path until R0: the positioning and the last line run without.
    const int sides[] = {0, 0, 1, 1, 1, 0};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(r.moves[i].side, sides[i]) << i;
}

} // namespace
} // namespace zq::interp
