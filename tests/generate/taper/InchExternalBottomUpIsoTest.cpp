// The ISO programs of the inch external taper threads cut from the bottom up: the right-hand
// conventional member and its mirror, the left-hand climb member.
#include "InchExternalBottomUpTestSupport.h"

#include "generate/taper/TaperFamilies.h"
#include "generate/taper/inch/InchExternalBottomUpGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace zq;
using namespace zq::taper;
using namespace zq::taper::bottom_up_test;

namespace {

// The left-hand climb program expected from the right-hand conventional one: Y and J negated,
// G02 for G03, G41 for G42, its own program name.
QString MirrorIso(const QString& rightHand)
{
    QStringList lines = LinesOf(rightHand);
    for (QString& line : lines) {
        line.replace(QLatin1String("ZQEXRH CONVENTIONAL"), QLatin1String("ZQEXLH CLIMB"));
        line.replace(QLatin1String("G03 X"), QLatin1String("G02 X"));
        line.replace(QLatin1String("G42 D60"), QLatin1String("G41 D60"));
        line = NegateWords(line, {QStringLiteral("Y"), QStringLiteral("J")});
    }
    return lines.join(QLatin1String("\r\n"));
}

} // namespace

TEST(InchExternalBottomUpIso, OneTurnWritesTheExampleLinesInBothMembers)
{
    const TaperOutcome rh = Written(RhIso(), OneTurnExample());
    const TaperOutcome lh = Written(LhIso(), OneTurnExample());
    const QStringList r = LinesOf(rh.program);
    const QStringList l = LinesOf(lh.program);
    ASSERT_EQ(r.size(), 22);
    ASSERT_EQ(l.size(), 22);
    ExpectLines(r, {{1, "%"},
                    {2, "O0001(ZQEXRH CONVENTIONAL INCH CYCLES =1)"},
                    {3, "(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=1)"},
                    {4, "G90 G00 G57 X0.6989 Y-0.6989"},
                    {5, "G43 H10 Z2. M3 S3000"},
                    {6, "Z-0.0804"},
                    {7, "G42 D60 X0.3830 Y-0.3830"},
                    {8, "G03 X0.4522 Y0Z-0.0714I-1.0242 J0.3830 F10.00"},
                    {9, "G03 X0.3196 Y0.3196 Z-0.0625 I-0.4521 J-0.0003 F30.00"},
                    {17, "G03 X0.3807 Y0.3830 Z0.0089 I-1.0934 J0"},
                    {18, "G00 G40 X0.6967 Y0.6989"},
                    {19, "G90 G00 Z2.0000"},
                    {20, "G49 M5"},
                    {21, "M30"},
                    {22, "%"}},
                "right-hand conventional");
    ExpectLines(l, {{2, "O0001(ZQEXLH CLIMB INCH CYCLES =1)"},
                    {3, "(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=1)"},
                    {4, "G90 G00 G57 X0.6989 Y0.6989"},
                    {6, "Z-0.0804"},
                    {7, "G41 D60 X0.3830 Y0.3830"},
                    {8, "G02 X0.4522 Y0Z-0.0714I-1.0242 J-0.3830 F10.00"},
                    {9, "G02 X0.3196 Y-0.3196 Z-0.0625 I-0.4521 J0.0003 F30.00"},
                    {17, "G02 X0.3807 Y-0.3830 Z0.0089 I-1.0934 J0"},
                    {18, "G00 G40 X0.6967 Y-0.6989"},
                    {19, "G90 G00 Z2.0000"},
                    {22, "%"}},
                "left-hand climb");
    // The quarter points lie just past the axes and keep their sign.
    EXPECT_TRUE(r[9].contains(QLatin1String(" X-0.0000 "))) << r[9].toStdString();
    EXPECT_TRUE(r[11].contains(QLatin1String(" Y-0.0000 "))) << r[11].toStdString();
    EXPECT_TRUE(l[9].contains(QLatin1String(" X-0.0000 "))) << l[9].toStdString();
    EXPECT_TRUE(l[11].contains(QLatin1String(" Y0.0000 "))) << l[11].toStdString();
    // An ISO program leaves no values for the conversion and cuts one loop.
    EXPECT_FALSE(rh.twoLoops);
    EXPECT_NEAR(rh.exitX1, 0.3807, 0.00005);
    EXPECT_EQ(rh.exitX2, 0.0);
}

TEST(InchExternalBottomUpIso, TwoTurnsStartTwoPitchesDownAndCarryTheFeedsOnce)
{
    // Two pitches down the radii are 2 / 14 / 32 larger: M 0.504464, r 0.454464.
    const QStringList r = LinesOf(Written(RhIso(), OneTurnExample(2)).program);
    ASSERT_EQ(r.size(), 30);
    ExpectLines(r, {{4, "G90 G00 G57 X0.7005 Y-0.7005"},
                    {6, "Z-0.1518"},
                    {7, "G42 D60 X0.3845 Y-0.3845"},
                    {27, "G90 G00 Z2.0000"},
                    {28, "G49 M5"},
                    {29, "M30"},
                    {30, "%"}},
                "two turns");
    EXPECT_TRUE(r[7].startsWith(QLatin1String("G03 X0.4545 Y0Z-0.1429I-"))) << r[7].toStdString();
    // 16 helix arcs, the cutting feed on the first only; then the exit arc and the leave line.
    for (int line = 9; line <= 25; ++line) {
        EXPECT_TRUE(r[line - 1].startsWith(QLatin1String("G03 X"))) << line;
        EXPECT_EQ(r[line - 1].contains(QLatin1String(" F")), line == 9) << line;
    }
    EXPECT_TRUE(r[24].endsWith(QLatin1String(" J0"))) << r[24].toStdString();
    EXPECT_TRUE(r[25].startsWith(QLatin1String("G00 G40 X"))) << r[25].toStdString();
    // The helix ends at the top of the thread.
    EXPECT_NEAR(Word(r[23], QStringLiteral("Z")), 0.0, 0.00005);
}

TEST(InchExternalBottomUpIso, TwoLoopsWriteTheExampleLinesInBothMembers)
{
    TaperXValues state{-1, -2, -3, -4};
    const TaperOutcome rh = Written(RhIso(), TwoLoopExample(), state);
    const TaperOutcome lh = Written(LhIso(), TwoLoopExample(), state);
    // The ISO programs leave the conversational positions alone.
    EXPECT_EQ(state.TaperEntryX1, -1);
    EXPECT_EQ(state.TaperExitX1, -2);
    EXPECT_EQ(state.TaperEntryX2, -3);
    EXPECT_EQ(state.TaperExitX2, -4);
    const QStringList r = LinesOf(rh.program);
    const QStringList l = LinesOf(lh.program);
    ASSERT_EQ(r.size(), 37);
    ASSERT_EQ(l.size(), 37);
    ExpectLines(r, {{3, "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=3)"},
                    {4, "G90 G00 G57 X0.8241 Y-0.8241"},
                    {5, "G43 H10 Z2. M3 S3000"},
                    {6, "Z-0.3587"},
                    {7, "G42 D60 X0.5081 Y-0.5081"},
                    {8, "G03 X0.6097 Y0Z-0.3478I-1.2198 J0.5081 F5.00"},
                    {9, "G03 X0.4307 Y0.4307 Z-0.3370 I-0.6094 J-0.0008 F10.00"},
                    {16, "G03 X0.6043 Y0.0000 Z-0.2609 I-0.4281 J0.4270"},
                    {17, "G03 X0.5027 Y0.5081 Z-0.2500 I-1.3214 J0"},
                    {18, "G00 G40 X0.8187 Y0.8241"},
                    {19, "X1.1098 Y0.8126"},
                    {20, "X0.8126 Y-0.8126"},
                    {21, "Z-0.0978"},
                    {22, "G42 D60 X0.4966 Y-0.4966"},
                    {23, "G03 X0.5934 Y0Z-0.0870I-1.2250 J0.4966 F5.00"},
                    {24, "G03 X0.4191 Y0.4191 Z-0.0761 I-0.5931 J-0.0008 F10.00"},
                    {31, "G03 X0.5880 Y0.0000 Z0.0000 I-0.4166 J0.4154"},
                    {32, "G03 X0.4912 Y0.4966 Z0.0109 I-1.3219 J0"},
                    {33, "G00 G40 X0.8071 Y0.8126"},
                    {34, "G90 G00 Z2.0000"},
                    {35, "G49 M5"},
                    {36, "M30"},
                    {37, "%"}},
                "right-hand conventional");
    ExpectLines(l, {{4, "G90 G00 G57 X0.8241 Y0.8241"},
                    {7, "G41 D60 X0.5081 Y0.5081"},
                    {8, "G02 X0.6097 Y0Z-0.3478I-1.2198 J-0.5081 F5.00"},
                    {9, "G02 X0.4307 Y-0.4307 Z-0.3370 I-0.6094 J0.0008 F10.00"},
                    {16, "G02 X0.6043 Y-0.0000 Z-0.2609 I-0.4281 J-0.4270"},
                    {17, "G02 X0.5027 Y-0.5081 Z-0.2500 I-1.3214 J0"},
                    {18, "G00 G40 X0.8187 Y-0.8241"},
                    {19, "X1.1098 Y-0.8126"},
                    {20, "X0.8126 Y0.8126"},
                    {21, "Z-0.0978"},
                    {22, "G41 D60 X0.4966 Y0.4966"},
                    {23, "G02 X0.5934 Y0Z-0.0870I-1.2250 J-0.4966 F5.00"},
                    {24, "G02 X0.4191 Y-0.4191 Z-0.0761 I-0.5931 J0.0008 F10.00"},
                    {31, "G02 X0.5880 Y-0.0000 Z0.0000 I-0.4166 J-0.4154"},
                    {32, "G02 X0.4912 Y-0.4966 Z0.0109 I-1.3219 J0"},
                    {33, "G00 G40 X0.8071 Y-0.8126"},
                    {34, "G90 G00 Z2.0000"}},
                "left-hand climb");
    // Feed words stand in four lines only.
    for (int line = 4; line <= 37; ++line)
        EXPECT_EQ(r[line - 1].contains(QLatin1String(" F")), line == 8 || line == 9 || line == 23 || line == 24)
            << line;
    EXPECT_TRUE(rh.twoLoops);
    EXPECT_NEAR(rh.exitX1, 0.5027, 0.00005);
    EXPECT_NEAR(rh.exitX2, 0.4912, 0.00005);
    EXPECT_EQ(lh.exitX1, rh.exitX1);
    EXPECT_EQ(lh.exitX2, rh.exitX2);
}

TEST(InchExternalBottomUpIso, TheTopLoopOfTwoIsTheOneTurnLoop)
{
    // Lines 21 to 37 of the two-loop program are lines 6 to 22 of the one-turn program, whatever the
    // loops' distance (teeth 0 mills the top loop twice).
    for (qint16 teeth : {0, 1, 2, 5}) {
        TaperArgs twoLoops = OneTurnExample(3, teeth);
        TaperArgs oneTurn = OneTurnExample(1, teeth);
        const QStringList two = LinesOf(Written(RhIso(), twoLoops).program);
        const QStringList one = LinesOf(Written(RhIso(), oneTurn).program);
        ASSERT_EQ(two.size(), 37) << teeth;
        EXPECT_EQ(two.mid(20), one.mid(5)) << teeth;
        if (teeth == 0) {
            EXPECT_EQ(two.mid(5, 13), one.mid(5, 13)) << "the deep loop is the top loop";
        }
    }
}

TEST(InchExternalBottomUpIso, TheSecondLoopIsReachedRoundTheThreadWhenTheStraightRapidWouldCutIt)
{
    // With a 1 in tool the straight rapid from (1.3598, 0.9894) to the top loop's approach point
    // (0.9894, -0.9894) passes 0.6545 in (less the tool radius) from the axis, inside the deep
    // loop's major radius 0.6792: the tool first moves to the other side at X = 1.3598.
    const TaperArgs args = TwoLoopExample(0.5);
    const TaperOutcome rh = Written(RhIso(), args);
    const TaperOutcome lh = Written(LhIso(), args);
    const QStringList r = LinesOf(rh.program);
    const QStringList l = LinesOf(lh.program);
    ASSERT_EQ(r.size(), 38);
    ExpectLines(r, {{19, "X1.3598 Y0.9894"}, {20, "X1.3598 Y-0.9894"}, {21, "X0.9894 Y-0.9894"}, {22, "Z-0.0978"}},
                "right-hand conventional");
    ExpectLines(l, {{19, "X1.3598 Y-0.9894"}, {20, "X1.3598 Y0.9894"}, {21, "X0.9894 Y0.9894"}, {22, "Z-0.0978"}},
                "left-hand climb");
    EXPECT_TRUE(rh.twoLoops);
    EXPECT_EQ(r.last(), QStringLiteral("%"));
}

TEST(InchExternalBottomUpIso, ATransferThatWouldCutTheThreadEvenRoundItIsRefused)
{
    // 60 pitches apart on a 1:16 taper the deep loop's crests lie 0.33 in further out than the top
    // loop's; the transfer at the top loop's clearance would cut them.
    TaperArgs args = TwoLoopExample();
    args.teeth = 60;
    for (const TaperMember* m : {&RhIso(), &LhIso(), &RhHeid(), &LhHeid()}) {
        TaperXValues state{1, 2, 3, 4};
        const TaperOutcome out = RunTaperMember(*m, args, state);
        EXPECT_FALSE(out.written) << m->name;
        EXPECT_TRUE(out.program.isEmpty()) << m->name;
        EXPECT_TRUE(out.refusal.contains(QLatin1String("60 pitches"))) << out.refusal.toStdString();
        EXPECT_EQ(state.TaperEntryX1, 1);
        EXPECT_EQ(state.TaperExitX2, 4);
    }
}

TEST(InchExternalBottomUpIso, TheLeftHandClimbProgramMirrorsTheRightHandConventionalOne)
{
    const TaperArgs cases[] = {OneTurnExample(1), OneTurnExample(2), TwoLoopExample(), TwoLoopExample(0.5),
                               OneTurnExample(3, 0), OneTurnExample(3, 1)};
    for (const TaperArgs& args : cases) {
        const QString rh = Written(RhIso(), args).program;
        const QString lh = Written(LhIso(), args).program;
        EXPECT_EQ(lh.toStdString(), MirrorIso(rh).toStdString()) << "Q " << args.Q << " Rt " << args.Rt;
    }
}

TEST(InchExternalBottomUpIso, EveryArcEndsOnItsCircle)
{
    // Replays each program: every G02/G03 starts where the last move ended, and its end lies as far
    // from the centre (start + I, J) as its start, within the precision of the written values.
    const TaperArgs cases[] = {OneTurnExample(1), OneTurnExample(2), TwoLoopExample(), TwoLoopExample(0.5)};
    for (const TaperMember* m : {&RhIso(), &LhIso()}) {
        for (const TaperArgs& args : cases) {
            const QStringList lines = LinesOf(Written(*m, args).program);
            double x = NAN, y = NAN;
            int arcs = 0;
            for (int i = 3; i < lines.size(); ++i) {
                const QString& line = lines[i];
                const double nx = Word(line, QStringLiteral("X"));
                const double ny = Word(line, QStringLiteral("Y"));
                if (line.startsWith(QLatin1String("G02")) || line.startsWith(QLatin1String("G03"))) {
                    const double cx = x + Word(line, QStringLiteral("I"));
                    const double cy = y + Word(line, QStringLiteral("J"));
                    const double r0 = std::hypot(x - cx, y - cy);
                    const double r1 = std::hypot(nx - cx, ny - cy);
                    EXPECT_NEAR(r0, r1, 0.0003) << m->name << " line " << i + 1 << ": " << line.toStdString();
                    // The direction of travel: counter-clockwise for G03 (the cross product of
                    // the radius vectors is positive for the short arcs written here).
                    const double cross = (x - cx) * (ny - cy) - (y - cy) * (nx - cx);
                    EXPECT_EQ(cross > 0, line.startsWith(QLatin1String("G03"))) << m->name << " line " << i + 1;
                    ++arcs;
                }
                if (!std::isnan(nx))
                    x = nx;
                if (!std::isnan(ny))
                    y = ny;
            }
            EXPECT_EQ(arcs, args.Q == 2 ? 18 : args.Q == 1 ? 10 : 20) << m->name;
        }
    }
}

TEST(InchExternalBottomUpIso, FeedsAreRoundedHalfAwayFromZero)
{
    TaperArgs args = OneTurnExample();
    args.approachFeed = 7.295;
    args.feed = 12.575;
    for (const TaperMember* m : {&RhIso(), &LhIso()}) {
        const QStringList lines = LinesOf(Written(*m, args).program);
        EXPECT_TRUE(lines[7].endsWith(QLatin1String(" F7.30"))) << lines[7].toStdString();
        EXPECT_TRUE(lines[8].endsWith(QLatin1String(" F12.58"))) << lines[8].toStdString();
    }
}

TEST(InchExternalBottomUpIso, AnUnknownBlockKindGivesTheHeaderOnlyWhenTheWriterIsCalledDirectly)
{
    // The member table refuses it before; the family writer on its own writes the three header
    // lines, as the programs always have.
    for (qint16 q : {0, 4}) {
        TaperXValues state;
        const TaperOutcome out = WriteInchExternalBottomUpTaper(LhIso(), OneTurnExample(q, 7), state);
        EXPECT_TRUE(out.written);
        EXPECT_EQ(out.program.toStdString(),
                  "%\r\nO0001(ZQEXLH CLIMB INCH CYCLES =1)\r\n(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=7)");
        EXPECT_FALSE(RunTaperMember(LhIso(), OneTurnExample(q), state).written);
    }
}

TEST(InchExternalBottomUpIso, AMoveComesAsCloseToTheAxisAsItsNearestPoint)
{
    using inch_bottom_up::AxisDistanceOfMove;
    EXPECT_DOUBLE_EQ(AxisDistanceOfMove(1, 1, 1, -1), 1.0);             // passes the axis sideways
    EXPECT_DOUBLE_EQ(AxisDistanceOfMove(1, 1, 2, 1), std::sqrt(2.0));   // nearest at its start
    EXPECT_DOUBLE_EQ(AxisDistanceOfMove(3, 4, 3, 4), 5.0);              // no move at all
    EXPECT_DOUBLE_EQ(AxisDistanceOfMove(2, -1, 2, -3), std::sqrt(5.0)); // nearest at its start, going away
}
