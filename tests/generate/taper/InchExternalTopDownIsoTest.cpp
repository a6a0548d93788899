// The ISO programs of external inch taper threads cut from the top down: right-hand climb and
// left-hand conventional, one turn, two turns and two loops.
#include "InchExternalTopDownSupport.h"

#include <QRegularExpression>

#include <cmath>

using namespace zq::taper;
using namespace zq::taper::inchtdtest;

namespace {

const char* const kRightOneTurn[] = {
    "%",
    "O0001(ZQEXRH CLIMB INCH CYCLES =1)",
    "(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=1)",
    "G90 G00 G57 X0.6974 Y0.6974",
    "G43 H10 Z2. M3 S3000",
    "Z0.0089",
    "G41 D60 X0.3814 Y0.3814",
    "G02 X0.4500 Y0Z0I-1.0258 J-0.3814 F10.00",
    "G02 X0.3184 Y-0.3184 Z-0.0089 I-0.4501 J-0.0003 F30.00",
    "G02 X-0.0000 Y-0.4506 Z-0.0179 I-0.3187 J0.3183",
    "G02 X-0.3188 Y-0.3188 Z-0.0268 I-0.0003 J0.4507",
    "G02 X-0.4511 Y0.0000 Z-0.0357 I0.3187 J0.3191",
    "G02 X-0.3192 Y0.3192 Z-0.0446 I0.4513 J0.0003",
    "G02 X0.0000 Y0.4517 Z-0.0536 I0.3195 J-0.3190",
    "G02 X0.3196 Y0.3196 Z-0.0625 I0.0003 J-0.4518",
    "G02 X0.4522 Y-0.0000 Z-0.0714 I-0.3194 J-0.3199",
    "G02 X0.3836 Y-0.3814 Z-0.0804 I-1.0944 J0",
    "G00 G40 X0.6996 Y-0.6974",
    "G90 G00 Z2.0000",
    "G49 M5",
    "M30",
    "%",
};

// Joins the first count entries with CR LF between them and nothing after the last, the form the
// generated program takes; count must not exceed the table's length.
QString Joined(const char* const* lines, int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i)
        list << QString::fromLatin1(lines[i]);
    return list.join(QStringLiteral("\r\n"));
}

} // namespace

// The whole one-turn program must match the table character for character; exitX1 is the unrounded
// X that the exit arc prints as X0.3836.
TEST(InchExternalTopDownIso, RightClimbOneTurnIsTheWholeProgram)
{
    const TaperOutcome out = RunMember(kRhIso, RightClimbExample(1));
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_EQ(out.program.toStdString(), Joined(kRightOneTurn, 22).toStdString());
    EXPECT_FALSE(out.program.endsWith(QLatin1String("\r\n")));
    EXPECT_FALSE(out.twoLoops);
    EXPECT_NEAR(out.exitX1, 0.3836243605, 5e-11);  // the X of the exit arc's end, X0.3836
}

// A second turn adds eight helix arcs to the 22 lines of one turn with no second entry. The first
// 16 program lines, through the eighth helix arc, are unchanged. The sixteenth arc reaches
// Z-0.1429, two pitches down, and the exit arc and its rapid end 0.0022 (one pitch over the taper
// 32) further out than in one turn.
TEST(InchExternalTopDownIso, RightClimbTwoTurnsContinueTheHelix)
{
    const TaperOutcome out = RunMember(kRhIso, RightClimbExample(2));
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    const QStringList lines = Lines(out.program);
    ASSERT_EQ(lines.size(), 30);
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(lines[i].toStdString(), kRightOneTurn[i]) << "line " << i + 1;
    EXPECT_EQ(lines[16], QLatin1String("G02 X0.3200 Y-0.3200 Z-0.0804 I-0.4524 J-0.0003"));
    EXPECT_EQ(lines[23], QLatin1String("G02 X0.4545 Y-0.0000 Z-0.1429 I-0.3210 J-0.3215"));
    EXPECT_EQ(lines[24], QLatin1String("G02 X0.3859 Y-0.3814 Z-0.1518 I-1.0944 J0"));
    EXPECT_EQ(lines[25], QLatin1String("G00 G40 X0.7018 Y-0.6974"));
    // The four trailer lines sit eight places later than in the one-turn table.
    for (int i = 26; i < 30; ++i)
        EXPECT_EQ(lines[i].toStdString(), kRightOneTurn[i - 8]) << "line " << i + 1;
    // The cutting feed stands on the first helix arc only.
    EXPECT_EQ(out.program.count(QLatin1String(" F")), 2);
    // One pitch deeper than the one-turn exit: 0.3836244 + (1/14)/32 = 0.3858565.
    EXPECT_NEAR(out.exitX1, 0.3858565033, 5e-11);
}

TEST(InchExternalTopDownIso, RightClimbTwoLoopsShiftTheSecondLoopDownTheCone)
{
    const TaperOutcome out = RunMember(kRhIso, TwoLoopExample());
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    const QStringList lines = Lines(out.program);
    ASSERT_EQ(lines.size(), 37);
    const char* const expected[][2] = {
        {"18", "G00 G40 X0.7274 Y-0.7230"},
        {"19", "X0.9831 Y-0.7230"},
        {"20", "X0.9831 Y0.4231"},
        {"21", "Z-0.1339"},
        {"22", "G41 D60 X0.4231 Y0.4231"},
        {"23", "G02 X0.5089 Y0 Z-0.1429 I-0.9993 J-0.4231 F5.00"},
        {"24", "G02 X0.3603 Y-0.3603 Z-0.1518 I-0.5092 J-0.0007 F10.00"},
        {"32", "G02 X0.4275 Y-0.4231 Z-0.2232 I-1.0851 J0"},
        {"33", "G00 G40 X0.7338 Y-0.7293"},
        {"34", "G90 G00 Z2.0000"},
        {"35", "G49 M5"},
        {"36", "M30"},
        {"37", "%"},
    };
    // Each row pairs a 1-based program line number, as text, with the line expected there.
    for (const auto& row : expected)
        EXPECT_EQ(lines[QString::fromLatin1(row[0]).toInt() - 1].toStdString(), row[1]) << "line " << row[0];
    // Feeds on the two entry arcs and the first helix arc of each loop, nowhere else.
    EXPECT_EQ(out.program.count(QLatin1String(" F")), 4);
    // The first entry arc keeps its literal " Y0Z0I-"; the second writes " Y0 Z" and its height.
    EXPECT_TRUE(lines[7].contains(QLatin1String(" Y0Z0I-")));
    EXPECT_TRUE(out.twoLoops);
    // The two exit X values differ by 0.006313, the same 0.00893·cos 45 shift as the entry start.
    EXPECT_NEAR(out.exitX1, 0.421212, 5e-7);
    EXPECT_NEAR(out.exitX2, 0.427525, 5e-7);
}

// teeth = 1 puts the second loop one pitch below the top, where the first loop's helix ends: X =
// 0.5 + (1/14)/16 = 0.5045 at Z-0.0714.
TEST(InchExternalTopDownIso, SecondLoopOneToothLaterStartsWhereTheFirstEnded)
{
    TaperArgs a = TwoLoopExample();
    a.teeth = 1;
    const QStringList lines = Lines(RunMember(kRhIso, a).program);
    ASSERT_EQ(lines.size(), 37);
    // The last helix arc of loop 1 ends at X = Rmin + P / T, Z = -P; the second entry arc ends there.
    const QString lastArc = lines[15];
    const QString secondEntry = lines[22];
    ASSERT_TRUE(lastArc.startsWith(QLatin1String("G02 X0.5045 ")));
    EXPECT_TRUE(lastArc.contains(QLatin1String(" Z-0.0714 ")));
    EXPECT_TRUE(secondEntry.startsWith(QLatin1String("G02 X0.5045 Y0 Z-0.0714 I-"))) << secondEntry.toStdString();
    EXPECT_EQ(lines[20], QLatin1String("Z-0.0625"));  // P 45 / 360 - P
}

// The left-hand conventional member writes G03 arcs and G42 with Y mirrored. Here the entry start
// is (0.42 + 0.03937)·cos 45 = 0.3248, the entry arc ends on the root 0.3700, and the eighth helix
// arc reaches 0.37 + 0.0714/16 = 0.3745. The header prints Second Loop Teeth=2 from the arguments
// even with one loop.
TEST(InchExternalTopDownIso, LeftConventionalOneTurnQuotedLines)
{
    const TaperOutcome out = RunMember(kLhIso, LeftConventionalExample(1));
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    const QStringList lines = Lines(out.program);
    ASSERT_EQ(lines.size(), 22);
    const char* const expected[][2] = {
        {"1", "%"},
        {"2", "O0001(ZQEXLH CONVENTIONAL INCH  CYCLES =1)"},
        {"3", "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=2)"},
        {"4", "G90 G00 G57 X0.6761 Y-0.6761"},
        {"5", "G43 H10 Z2. M3 S3000"},
        {"6", "Z0.0089"},
        {"7", "G42 D60 X0.3248 Y-0.3248"},
        {"8", "G03 X0.3700 Y0Z0I-1.1452 J0.3248 F3.00"},
        {"9", "G03 X0.2620 Y0.2620 Z-0.0089 I-0.3703 J0.0007 F10.00"},
        {"11", "G03 X-0.2628 Y0.2628 Z-0.0268 I-0.0007 J-0.3714"},
        {"16", "G03 X0.3745 Y0.0000 Z-0.0714 I-0.2641 J0.2651"},
        {"17", "G03 X0.3293 Y0.3248 Z-0.0804 I-1.1903 J0"},
        {"18", "G00 G40 X0.6806 Y0.6761"},
        {"19", "G90 G00 Z2.0000"},
        {"20", "G49 M5"},
        {"21", "M30"},
        {"22", "%"},
    };
    for (const auto& row : expected)
        EXPECT_EQ(lines[QString::fromLatin1(row[0]).toInt() - 1].toStdString(), row[1]) << "line " << row[0];
}

TEST(InchExternalTopDownIso, LeftConventionalTwoLoopsQuotedLines)
{
    const TaperOutcome out = RunMember(kLhIso, LeftConventionalExample(3));
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    const QStringList lines = Lines(out.program);
    ASSERT_EQ(lines.size(), 37);
    const QStringList oneLoop = Lines(RunMember(kLhIso, LeftConventionalExample(1)).program);
    for (int i = 3; i < 18; ++i)
        EXPECT_EQ(lines[i], oneLoop[i]) << "line " << i + 1;
    // The transfer X is Rt + Rmaj + 0.19685 = 0.91685, a tie on 15 significant digits that rounds
    // away from zero: X0.9169 (an older printing of this program shows X0.9168).
    const char* const expected[][2] = {
        {"19", "X0.9169 Y0.6761"},
        {"20", "X0.9169 Y-0.3311"},
        {"21", "Z-0.1339"},
        {"22", "G42 D60 X0.3311 Y-0.3311"},
        {"23", "G03 X0.3789 Y0 Z-0.1429 I-1.1233 J0.3311 F3.00"},
        {"24", "G03 X0.2683 Y0.2683 Z-0.1518 I-0.3792 J0.0007 F10.00"},
        {"32", "G03 X0.3356 Y0.3311 Z-0.2232 I-1.1711 J0"},
        {"33", "G00 G40 X0.6869 Y0.6825"},
        {"34", "G90 G00 Z2.0000"},
        {"37", "%"},
    };
    for (const auto& row : expected)
        EXPECT_EQ(lines[QString::fromLatin1(row[0]).toInt() - 1].toStdString(), row[1]) << "line " << row[0];
    EXPECT_TRUE(out.twoLoops);
    EXPECT_NEAR(out.exitX1, 0.329288, 5e-7);
    EXPECT_NEAR(out.exitX2, 0.335601, 5e-7);
}

TEST(InchExternalTopDownIso, LeftConventionalTwoTurnsHaveThirtyLines)
{
    const QStringList lines = Lines(RunMember(kLhIso, LeftConventionalExample(2)).program);
    ASSERT_EQ(lines.size(), 30);
    // 16 helix arcs, one continuous helix; the feed on the first only.
    int arcsWithFeed = 0, helixArcs = 0;
    // Indices 8 to 23 follow the entry arc at index 7; all sixteen must be G03 arcs with no second
    // entry between the turns.
    for (int i = 8; i < 24; ++i) {
        EXPECT_TRUE(lines[i].startsWith(QLatin1String("G03 X"))) << lines[i].toStdString();
        ++helixArcs;
        arcsWithFeed += lines[i].contains(QLatin1String(" F")) ? 1 : 0;
    }
    EXPECT_EQ(helixArcs, 16);
    EXPECT_EQ(arcsWithFeed, 1);
    EXPECT_TRUE(lines[23].contains(QLatin1String(" Z-0.1429 ")));  // two pitches down
    EXPECT_EQ(lines[29], QLatin1String("%"));
}

// Index 7 is the entry arc carrying approachFeed and index 8 the first helix arc carrying feed,
// each printed with two decimals, the half going up: 7.295 to 7.30 and 12.575 to 12.58.
TEST(InchExternalTopDownIso, FeedsRoundHalfAwayFromZero)
{
    for (const char* name : {kRhIso, kLhIso}) {
        TaperArgs a = RightClimbExample(1);
        a.approachFeed = 7.295;
        a.feed = 12.575;
        const QStringList lines = Lines(RunMember(name, a).program);
        ASSERT_EQ(lines.size(), 22) << name;
        EXPECT_TRUE(lines[7].endsWith(QLatin1String(" F7.30"))) << lines[7].toStdString();
        EXPECT_TRUE(lines[8].endsWith(QLatin1String(" F12.58"))) << lines[8].toStdString();
    }
}

TEST(InchExternalTopDownIso, LeftConventionalIsTheRightClimbProgramMirroredAcrossXZ)
{
    // Every written Y and J negated, G02 <-> G03 and G41 <-> G42: the same numbers otherwise.
    const QRegularExpression yj(QStringLiteral("([YJ])(-?\\d+\\.\\d+)"));
    const TaperArgs cases[] = {RightClimbExample(1), RightClimbExample(2), TwoLoopExample(),
                               LeftConventionalExample(1), LeftConventionalExample(3)};
    for (const TaperArgs& a : cases) {
        const TaperOutcome right = RunMember(kRhIso, a);
        const TaperOutcome left = RunMember(kLhIso, a);
        ASSERT_TRUE(right.written && left.written);
        QString mirrored = NegateWords(right.program, yj);
        mirrored = Swap(mirrored, QStringLiteral("G02 "), QStringLiteral("G03 "));
        mirrored = Swap(mirrored, QStringLiteral("G41 "), QStringLiteral("G42 "));
        mirrored.replace(QStringLiteral("ZQEXRH CLIMB INCH CYCLES"), QStringLiteral("ZQEXLH CONVENTIONAL INCH  CYCLES"));
        EXPECT_EQ(mirrored.toStdString(), left.program.toStdString()) << "Q " << a.Q;
        // X is not mirrored, so the exit X values must agree exactly, not just within rounding.
        EXPECT_EQ(right.exitX1, left.exitX1);
        EXPECT_EQ(right.exitX2, left.exitX2);
    }
}

TEST(InchExternalTopDownIso, ArcsRunThroughTheirCentresFromWhereTheToolStands)
{
    // Follow the tool through each program: every arc's start and end lie at the same distance
    // from the centre its I and J give, and it turns the way its G word says, through a quarter
    // turn at most.
    const QRegularExpression word(QStringLiteral("(?<![A-Za-z])([XYZIJ])(-?\\d+\\.?\\d*)"));
    struct Case { const char* name; TaperArgs args; };
    const Case cases[] = {{kRhIso, RightClimbExample(1)}, {kRhIso, RightClimbExample(2)}, {kRhIso, TwoLoopExample()},
                          {kLhIso, LeftConventionalExample(1)}, {kLhIso, LeftConventionalExample(2)},
                          {kLhIso, LeftConventionalExample(3)}};
    for (const Case& c : cases) {
        const QStringList lines = Lines(RunMember(c.name, c.args).program);
        // The position starts at the origin, and a word missing from a line keeps the previous
        // coordinate.
        double x = 0, y = 0;
        int arcs = 0;
        // Starting at index 3 skips the %, the program name and the comment line.
        for (int n = 3; n < lines.size(); ++n) {
            const QString& line = lines[n];
            double nx = x, ny = y, i = 0, j = 0;
            bool hasI = false;
            auto it = word.globalMatch(line);
            while (it.hasNext()) {
                const auto m = it.next();
                const double v = m.captured(2).toDouble();
                switch (m.captured(1).at(0).toLatin1()) {
                case 'X': nx = v; break;
                case 'Y': ny = v; break;
                case 'I': i = v; hasI = true; break;
                case 'J': j = v; break;
                default: break;
                }
            }
            if (line.startsWith(QLatin1String("G02")) || line.startsWith(QLatin1String("G03"))) {
                ASSERT_TRUE(hasI) << line.toStdString();
                const double cx = x + i, cy = y + j;
                const double r0 = std::hypot(x - cx, y - cy), r1 = std::hypot(nx - cx, ny - cy);
                // 2e-4 allows for the four-decimal rounding of both ends and of the centre
                // offsets.
                EXPECT_NEAR(r0, r1, 2e-4) << c.name << " line " << n + 1 << ": " << line.toStdString();
                // z component of (start - centre) × (end - centre): negative means clockwise,
                // which must go with G02.
                const double cross = (x - cx) * (ny - cy) - (y - cy) * (nx - cx);
                const bool clockwise = line.startsWith(QLatin1String("G02"));
                EXPECT_EQ(cross < 0, clockwise) << c.name << " line " << n + 1;
                // A positive dot product keeps the swept angle under 90 degrees.
                const double dot = (x - cx) * (nx - cx) + (y - cy) * (ny - cy);
                EXPECT_GT(dot, 0.0) << c.name << " line " << n + 1;
                ++arcs;
            }
            x = nx;
            y = ny;
        }
        // Each loop has ten arcs (entry, eight helix, exit): one turn 10, two turns 18 with eight
        // more helix arcs, two loops 20.
        EXPECT_EQ(arcs, c.args.Q == 2 ? 18 : (c.args.Q == 3 ? 20 : 10)) << c.name;
    }
}
