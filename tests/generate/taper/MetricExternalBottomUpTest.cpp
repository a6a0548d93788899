// External metric taper threads cut from the bottom up: left-hand climb and right-hand
// conventional, ISO and conversational.
#include "generate/taper/metric/MetricExternalPlan.h"
#include "tests/generate/taper/MetricExternalTestSupport.h"

#include <cmath>
#include <limits>

using namespace zq;
using namespace zq::taper;
using namespace zq::taper::metric_ext;
using namespace zq::taper::test;

namespace {

// Each constant is the name RunMember looks up to pick a member; the four cover both hands and
// both output forms of the bottom-up cut.
constexpr const char* kLhClimbIso = "WriteTaperExternalLHClimbIsoMetric";
constexpr const char* kRhConvIso = "WriteTaperExternalRHConventionalIsoMetric";
constexpr const char* kLhClimbHh = "WriteTaperExternalLHClimbHeidenhainMetric";
constexpr const char* kRhConvHh = "WriteTaperExternalRHConventionalHeidenhainMetric";

// The ISO example thread: Rmin 12.1, Rmaj 13, pitch 1.6, taper 1/16, tool radius 6, 4 pitches.
TaperArgs IsoExample(qint16 Q)
{
    // Callers pass Q: 1 plans one turn, 2 two turns and 3 two loops, as the loop counts and point
    // indices checked below show. The 4 before Q comes back in the header as Second Loop Teeth=4,
    // the 30 after it as the final Z30.0000, and the last value, 2, as CYCLES =2.
    return MakeArgs(12.1, 13, 1.6, 16, 2200, 60, 240, 6, Q, 4, 30, 2);
}

// The reference thread of the toolpath and the conversational example: Rmin 10, Rmaj 11,
// pitch 1.814, taper 1/16, tool radius 8, 2 pitches between the loops.
TaperArgs Reference(qint16 Q)
{
    // The last value follows Q, so the header reads CYCLES =1 for one or two turns and CYCLES =2
    // for two loops. With teeth 2 the deep loop of Q 3 lies three pitches down, two below the
    // upper loop's one. Each pitch deeper adds 1.814/16 = 0.113375 to a loop's radii.
    return MakeArgs(10, 11, 1.814, 16, 3000, 100, 200, 8, Q, 2, 50, Q == 3 ? 2 : 1);
}

// A two-loop thread whose straight rapid to the upper loop's approach point passes 0.469 mm
// inside the deep loop's major radius: Rmaj 25, pitch 1.814, taper 1/32, tool radius 5, 3 pitches.
TaperArgs Colliding()
{
    // Q is fixed at 3, so two loops are planned, three pitches apart. At taper 1/32 a pitch adds
    // only 1.814/32 = 0.0567, and the side clearance X35.0567 written later is the upper loop's
    // major radius 25.0567 plus the tool radius 5 plus 5.
    return MakeArgs(23.9, 25, 1.814, 32, 1000, 80, 160, 5, 3, 3, 20, 2);
}

// 6e-7 accepts values quoted to six decimals: half a unit in the last place plus a little drift.
void ExpectNear6(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 6e-7) << what;
}

// One loop's quoted values. The x17, y17 and z17 fields hold the loop's last helix point, which is
// point 17 only for one turn, so ExpectLoop takes that point's index separately.
struct LoopRow {
    double approach, startZ, entryStart, r, z0, entryCentreI, entryRadius;
    double x17, y17, z17, exitX, exitZ, retractX;
};

// The row stores no exit y, retract y or entry end z. They are expected to be the negated entry
// start, the negated approach and the negated depth z0, so one row pins the loop's symmetry as
// well as its values.
void ExpectLoop(const TaperLoop& l, const LoopRow& e, int last)
{
    ExpectNear6(l.approach, e.approach, "approach");
    ExpectNear6(l.startZ, e.startZ, "start Z");
    ExpectNear6(l.entryStart, e.entryStart, "entry start");
    ExpectNear6(l.point(1).x, e.r, "entry end x");
    ExpectNear6(l.point(1).z, -e.z0, "entry end z");
    ExpectNear6(-l.entryOffset, e.entryCentreI, "entry centre I");
    ExpectNear6(l.entryRadius, e.entryRadius, "entry radius");
    ExpectNear6(l.point(last).x, e.x17, "last x");
    ExpectNear6(l.point(last).y, e.y17, "last y");
    ExpectNear6(l.point(last).z, e.z17, "last z");
    ExpectNear6(l.exitEnd.x, e.exitX, "exit x");
    ExpectNear6(l.exitEnd.y, -e.entryStart, "exit y");
    ExpectNear6(l.exitEnd.z, e.exitZ, "exit z");
    ExpectNear6(l.retractX, e.retractX, "retract x");
    ExpectNear6(l.retractY, -e.approach, "retract y");
}

// The upper loop, one pitch down: the reference loop of the one-turn block.
const LoopRow kDepth1 = {17.757839, -2.04075, 8.56545, 10.113375, 1.814, -22.924501, 24.472426,
                         10.0, -0.000007, 0.0, 8.452075, 0.22675, 17.644464};

} // namespace

using MetricExternalBottomUp = MetricExternalTaper;

// Plans the reference thread without writing a program and checks the loop geometry for one turn,
// two turns and two loops.
TEST_F(MetricExternalBottomUp, PlansTheReferenceLoopsToSixDecimals)
{
    QString refusal;
    const auto one = PlanBottomUp(Reference(1), &refusal);
    ASSERT_TRUE(one) << refusal.toStdString();
    // ASSERT stops the test before loops[0] is read when the planner returns no loop.
    ASSERT_EQ(one->loops.size(), 1u);
    const TaperLoop& l = one->loops[0];
    // r is Rmin moved out by one pitch of taper, 10 + 0.113375. M is the same step applied to
    // Rmaj, 11 + 0.113375.
    ExpectNear6(l.r, 10.113375, "r");
    ExpectNear6(l.M, 11.113375, "M");
    ExpectLoop(l, kDepth1, 17);
    const struct { int k; double x, y, z, I, J; } points[] = {
        {3, 7.141214, -7.141216, -1.58725, -10.106259, 0.017094},
        {5, -0.000002, -10.085031, -1.3605, -7.124095, 7.148271},
        {17, 10.0, -0.000007, 0.0, -7.088149, -7.063965},
    };
    for (const auto& p : points) {
        ExpectNear6(l.point(p.k).x, p.x, "x");
        ExpectNear6(l.point(p.k).y, p.y, "y");
        ExpectNear6(l.point(p.k).z, p.z, "z");
        ExpectNear6(l.I(p.k - 2), p.I, "I");
        ExpectNear6(l.J(p.k - 2), p.J, "J");
    }
    // The same angle is written in the conversational entry and exit words, CP IPA-20.4876.
    EXPECT_NEAR(l.entryArcAngle, 20.4876, 5e-5);  // given to four decimals

    // Two turns start two pitches down, at r 10 + 2 × 0.113375 = 10.22675 and z0 2 × 1.814 =
    // 3.628.
    const auto two = PlanBottomUp(Reference(2), &refusal);
    ASSERT_TRUE(two);
    // n counts the points: 1 + 2 × 16 arcs gives 33 for two turns, against 1 + 2 × 8 = 17 for one
    // turn.
    ASSERT_EQ(two->loops[0].n, 33);
    ExpectLoop(two->loops[0], {17.838008, -3.85475, 8.645619, 10.22675, 3.628, -22.846512, 24.427643,
                               10.0, -0.000014, 0.0, 8.418869, 0.22675, 17.611258}, 33);
    // Point 17 ends the first of the two turns, one pitch up from the start, where the one-turn
    // loop begins: x 10.113375, z -1.814.
    ExpectNear6(two->loops[0].point(17).x, 10.113375, "x17");
    ExpectNear6(two->loops[0].point(17).z, -1.814, "z17");

    const auto three = PlanBottomUp(Reference(3), &refusal);
    ASSERT_TRUE(three);
    // Two loops are stored in cutting order, so loops[0] is the deep loop.
    ASSERT_EQ(three->loops.size(), 2u);
    // The deep loop first, three pitches down, then the upper loop exactly as in block 1.
    ExpectLoop(three->loops[0], {17.918176, -5.66875, 8.725787, 10.340125, 5.442, -22.775029, 24.389368,
                                 10.22675, -0.000007, -3.628, 8.612412, -3.40125, 17.804801}, 17);
    ExpectLoop(three->loops[1], kDepth1, 17);
    // 24.113375 is the upper loop's M, 11.113375, plus the tool radius 8 plus 5.
    ExpectNear6(three->sideClearanceX, 24.113375, "side clearance");
    // goRound false keeps the straight rapid between the loops. The colliding thread below sets
    // it.
    EXPECT_FALSE(three->goRound);
    // The straight move across passes 1.268112 mm outside the deep loop's major radius.
    const double a2 = three->loops[1].approach;
    // The ISO program moves straight from X side clearance, Y -a2 to the approach point X a2, Y
    // a2. 20.608237 minus the tool radius 8 and the deep loop's M, 11.340125, leaves the 1.268112
    // of clearance.
    ExpectNear6(ClosestDistanceToAxis(three->sideClearanceX, -a2, a2, a2), 20.608237, "closest distance");
}

// ExpectProgram compares every line and then the whole text, CR LF separators included.
TEST_F(MetricExternalBottomUp, WritesTheOneTurnIsoProgramsOfBothHands)
{
    // Lines 10 to 16, which the worked example leaves out, come from the loop formulas.
    const TaperOutcome lh = RunMember(kLhClimbIso, IsoExample(1));
    // The refusal text is printed only when the member declines.
    ASSERT_TRUE(lh.written) << lh.refusal.toStdString();
    const QString lhProgram = Join({
        "%",
        "O0001(ZQEXLH CLIMB MM CYCLES =2)",
        "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=4)",
        "G90 G00 G57 X17.7484 Y17.7484",
        "G43 H10 Z50. M3 S2200",
        "Z-1.8000",
        "G41 D60 X9.9702 Y9.9702",
        "G02 X12.2000 Y0Z-1.6000I-21.1753 J-9.9702 F60",
        "G02 X8.6179 Y-8.6179 Z-1.4000 I-12.1937 J0.0151 F240",
        "G02 X-0.0000 Y-12.1750 Z-1.2000 I-8.6028 J8.6241",
        "G02 X-8.6002 Y-8.6002 Z-1.0000 I0.0151 J12.1687",
        "G02 X-12.1500 Y0.0000 Z-0.8000 I8.6064 J8.5851",
        "G02 X-8.5825 Y8.5825 Z-0.6000 I12.1437 J-0.0151",
        "G02 X0.0000 Y12.1250 Z-0.4000 I8.5674 J-8.5887",
        "G02 X8.5648 Y8.5648 Z-0.2000 I-0.0151 J-12.1187",
        "G02 X12.1000 Y-0.0000 Z0.0000 I-8.5711 J-8.5497",
        "G02 X9.8702 Y-9.9702 Z0.2000 I-23.4051 J0",
        "G00 G40 X17.6484 Y-17.7484",
        "G90 G00 Z30.0000",
        "G49 M5",
        "M30",
        "%",
    });
    ExpectProgram(lh.program, lhProgram);
    // One turn reports no second loop. exitX1 is the full-precision value behind the exit arc's
    // X9.8702.
    EXPECT_FALSE(lh.twoLoops);
    EXPECT_NEAR(lh.exitX1, 9.870206, 6e-7);

    // The right-hand conventional twin is the same path mirrored in Y: G42 instead of G41, G03
    // instead of G02, and Y and J words of the opposite sign. Its header names its own member.
    const TaperOutcome rh = RunMember(kRhConvIso, IsoExample(1));
    ASSERT_TRUE(rh.written);
    ExpectProgram(rh.program, Join({
        "%",
        "O0001(ZQEXRH CONVENTIONAL MM CYCLES =2)",
        "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=4)",
        "G90 G00 G57 X17.7484 Y-17.7484",
        "G43 H10 Z50. M3 S2200",
        "Z-1.8000",
        "G42 D60 X9.9702 Y-9.9702",
        "G03 X12.2000 Y0Z-1.6000I-21.1753 J9.9702 F60",
        "G03 X8.6179 Y8.6179 Z-1.4000 I-12.1937 J-0.0151 F240",
        "G03 X-0.0000 Y12.1750 Z-1.2000 I-8.6028 J-8.6241",
        "G03 X-8.6002 Y8.6002 Z-1.0000 I0.0151 J-12.1687",
        "G03 X-12.1500 Y-0.0000 Z-0.8000 I8.6064 J-8.5851",
        "G03 X-8.5825 Y-8.5825 Z-0.6000 I12.1437 J0.0151",
        "G03 X0.0000 Y-12.1250 Z-0.4000 I8.5674 J8.5887",
        "G03 X8.5648 Y-8.5648 Z-0.2000 I-0.0151 J12.1187",
        "G03 X12.1000 Y0.0000 Z0.0000 I-8.5711 J8.5497",
        "G03 X9.8702 Y9.9702 Z0.2000 I-23.4051 J0",
        "G00 G40 X17.6484 Y17.7484",
        "G90 G00 Z30.0000",
        "G49 M5",
        "M30",
        "%",
    }));
}

TEST_F(MetricExternalBottomUp, WritesTheTwoLoopIsoProgramDeepLoopFirst)
{
    // Teeth 4 puts the deep loop four pitches below the upper loop's one, five pitches down, so
    // its entry ends at Z-8.0000 on radius 12.1 + 5 × 0.1 = 12.6. It starts one eighth of a pitch,
    // 0.2, lower at Z-8.2000.
    const TaperOutcome lh = RunMember(kLhClimbIso, IsoExample(3));
    ASSERT_TRUE(lh.written) << lh.refusal.toStdString();
    ExpectProgram(lh.program, Join({
        "%",
        "O0001(ZQEXLH CLIMB MM CYCLES =2)",
        "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=4)",
        "G90 G00 G57 X18.0312 Y18.0312",
        "G43 H10 Z50. M3 S2200",
        "Z-8.2000",
        "G41 D60 X10.2530 Y10.2530",
        "G02 X12.6000 Y0Z-8.0000I-21.2226 J-10.2530 F60",
        "G02 X8.9007 Y-8.9007 Z-7.8000 I-12.5937 J0.0151 F240",
        "G02 X-0.0000 Y-12.5750 Z-7.6000 I-8.8856 J8.9069",
        "G02 X-8.8830 Y-8.8830 Z-7.4000 I0.0151 J12.5687",
        "G02 X-12.5500 Y0.0000 Z-7.2000 I8.8893 J8.8679",
        "G02 X-8.8653 Y8.8654 Z-7.0000 I12.5437 J-0.0151",
        "G02 X0.0000 Y12.5250 Z-6.8000 I8.8503 J-8.8716",
        "G02 X8.8477 Y8.8477 Z-6.6000 I-0.0151 J-12.5187",
        "G02 X12.5000 Y-0.0000 Z-6.4000 I-8.8539 J-8.8326",
        "G02 X10.1530 Y-10.2530 Z-6.2000 I-23.5695 J0",
        "G00 G40 X17.9312 Y-18.0312",
        "X24.1000 Y-17.7484",
        "X17.7484 Y17.7484",
        "Z-1.8000",
        "G41 D60 X9.9702 Y9.9702",
        "G02 X12.2000 Y0Z-1.6000I-21.1753 J-9.9702 F60",
        "G02 X8.6179 Y-8.6179 Z-1.4000 I-12.1937 J0.0151 F240",
        "G02 X-0.0000 Y-12.1750 Z-1.2000 I-8.6028 J8.6241",
        "G02 X-8.6002 Y-8.6002 Z-1.0000 I0.0151 J12.1687",
        "G02 X-12.1500 Y0.0000 Z-0.8000 I8.6064 J8.5851",
        "G02 X-8.5825 Y8.5825 Z-0.6000 I12.1437 J-0.0151",
        "G02 X0.0000 Y12.1250 Z-0.4000 I8.5674 J-8.5887",
        "G02 X8.5648 Y8.5648 Z-0.2000 I-0.0151 J-12.1187",
        "G02 X12.1000 Y-0.0000 Z0.0000 I-8.5711 J-8.5497",
        "G02 X9.8702 Y-9.9702 Z0.2000 I-23.4051 J0",
        "G00 G40 X17.6484 Y-17.7484",
        "G90 G00 Z30.0000",
        "G49 M5",
        "M30",
        "%",
    }));
    // exitX1 belongs to the deep loop, written first. exitX2 belongs to the upper loop and equals
    // the one-turn exit, 9.870206.
    EXPECT_TRUE(lh.twoLoops);
    EXPECT_NEAR(lh.exitX1, 10.153049, 6e-7);
    EXPECT_NEAR(lh.exitX2, 9.870206, 6e-7);

    // Loop 2 is the loop of block 1, line for line.
    const QStringList one = LinesOf(RunMember(kLhClimbIso, IsoExample(1)).program);
    const QStringList three = LinesOf(lh.program);
    EXPECT_EQ(three.mid(20, 13), one.mid(5, 13));
}

TEST_F(MetricExternalBottomUp, IsoTwinsAreMirrorImagesInEveryBlock)
{
    // Q is overwritten on every base, Colliding included, so each thread is tried in all three
    // blocks.
    for (qint16 Q : {1, 2, 3}) {
        for (const TaperArgs& base : {IsoExample(Q), Reference(Q), Colliding()}) {
            TaperArgs args = base;
            args.Q = Q;
            const TaperOutcome lh = RunMember(kLhClimbIso, args);
            const TaperOutcome rh = RunMember(kRhConvIso, args);
            ASSERT_TRUE(lh.written && rh.written);
            QStringList expected = LinesOf(MirrorIsoWords(lh.program));
            expected[1] = LinesOf(rh.program)[1];
            EXPECT_EQ(rh.program, expected.join(QStringLiteral("\r\n"))) << "Q " << Q;
            EXPECT_TRUE(rh.program.startsWith(QStringLiteral("%\r\nO0001(ZQEXRH CONVENTIONAL MM CYCLES =")));
            // Each loop writes two feed words, the approach feed on its entry arc and the helix
            // feed on its first helix arc, so two loops give four.
            EXPECT_EQ(rh.program.count(QStringLiteral(" F")), Q == 3 ? 4 : 2);
        }
    }
    const TaperOutcome two = RunMember(kLhClimbIso, IsoExample(2));
    // Two turns add eight helix arcs to the 22 lines of one turn. The entry ends two pitches down
    // at Z-3.2000, on radius 12.1 + 2 × 0.1 = 12.3.
    EXPECT_EQ(LinesOf(two.program).size(), 30);
    ExpectLinesAt(two.program, {{8, "G02 X12.3000 Y0Z-3.2000I-21.1848 J-10.0409 F60"}});
}

TEST_F(MetricExternalBottomUp, WritesTheQuotedConversationalLines)
{
    const TaperOutcome lh = RunMember(kLhClimbHh, Reference(1));
    ASSERT_TRUE(lh.written) << lh.refusal.toStdString();
    // 30 lines: seven before the arcs, two (a CC centre and a CP arc) for each of the ten arcs
    // (entry, eight helix arcs and exit), and three after.
    EXPECT_EQ(LinesOf(lh.program).size(), 30);
    ExpectLinesAt(lh.program, {
        {1, "BEGIN PGM 1 MM"},
        {2, ";ZQEXLH CLIMB MM CYCLES =1"},
        {3, ";Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=2"},
        {4, "TOOL CALL 10 Y S3000"},
        {5, "L X17.7578 Z-17.7578 R0 FMAX M3"},
        {6, "L Y-2.0408 FMAX"},
        {7, "L X8.5655 Z-8.5655 RL FMAX"},
        {8, "CC IX-22.9245 IZ8.5655"},
        {9, "CP IPA-20.4876 Y-1.8140 DR-  F100"},
        {10, "CC IX-10.1063 IZ-0.0171"},
        {11, "CP IPA-45.0 Y-1.5873 DR-  F200"},
        {12, "CC IX-7.1241 IZ-7.1483"},
        {13, "CP IPA-45.0 Y-1.3605 DR-"},
        {24, "CC IX-7.0881 IZ7.0640"},
        {25, "CP IPA-45.0 Y-0.0000 DR-"},
        {26, "CC IX-24.4724 IZ0"},
        // The exit height is a tie of fifteen digits, 0.226750000000000: it rounds away from
        // zero, to 0.2268 and not 0.2267.
        {27, "CP IPA-20.4876 Y0.2268 DR-"},
        {28, "L X17.6445 Z17.7578 R0 FMAX"},
        {29, "L Y50.0000 FMAX M30"},
        {30, "END PGM 1 MM"},
    });

    const TaperOutcome lh2 = RunMember(kLhClimbHh, Reference(2));
    // Two turns add eight arcs of two lines each to the 30 lines of one turn.
    EXPECT_EQ(LinesOf(lh2.program).size(), 46);
    ExpectLinesAt(lh2.program, {
        {5, "L  X17.8380 Z-17.8380 R0 FMAX M3"},
        {6, "L Y-3.8548 FMAX"},
        {7, "L X8.6456 Z-8.6456 RL FMAX"},
        {8, "CC IX-22.8465 IZ8.6456"},
        {9, "CP IPA-20.7277 Y-3.6280 DR-  F100"},
        {42, "CC IX-24.4276 IZ0"},
        {43, "CP IPA-20.7277 Y0.2268 DR-"},
        {44, "L X17.6113 Z17.8380 R0 FMAX"},
    });

    const TaperOutcome lh3 = RunMember(kLhClimbHh, Reference(3));
    // 55 lines: the deep loop's 28 through its retract, two rapids across (out to X24.1134, then
    // to the upper approach point), and the 25 lines of block 1 from its start height on.
    EXPECT_EQ(LinesOf(lh3.program).size(), 55);
    ExpectLinesAt(lh3.program, {
        {2, ";ZQEXLH CLIMB MM CYCLES =2"},
        {5, "L X17.9182 Z-17.9182 R0 FMAX M3"},
        {6, "L Y-5.6688 FMAX"},
        {7, "L X8.7258 Z-8.7258 RL FMAX"},
        {8, "CC IX-22.7750 IZ8.7258"},
        {9, "CP IPA-20.9633 Y-5.4420 DR-  F100"},
        {26, "CC IX-24.3894 IZ0"},
        {27, "CP IPA-20.9633 Y-3.4013 DR-"},
        {28, "L X17.8048 Z17.9182 R0 FMAX"},
        {29, "L X24.1134 Z17.7578 FMAX"},
        {30, "L X17.7578 Z-17.7578 FMAX"},
        {31, "L Y-2.0408 FMAX"},
        {32, "L X8.5655 Z-8.5655 RL FMAX"},
        {33, "CC IX-22.9245 IZ8.5655"},
        {34, "CP IPA-20.4876 Y-1.8140 DR-  F100"},
        {55, "END PGM 1 MM"},
    });
    // The upper loop is written as block 1 from its start height on.
    EXPECT_EQ(LinesOf(lh3.program).mid(30), LinesOf(lh.program).mid(5));

    // The right-hand conventional program negates the Z words and the IPA angles, writes RR and
    // DR+ instead of RL and DR-, and puts a blank after the semicolon of its comment lines.
    const TaperOutcome rh = RunMember(kRhConvHh, Reference(1));
    ASSERT_TRUE(rh.written);
    ExpectLinesAt(rh.program, {
        {2, "; ZQEXRH CONVENTIONAL MM CYCLES =1"},
        {3, "; Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=2"},
        {4, "TOOL CALL 10 Y S3000"},
        {5, "L X17.7578 Z17.7578 R0 FMAX M3"},
        {6, "L Y-2.0408 FMAX"},
        {7, "L X8.5655 Z8.5655 RR FMAX"},
        {8, "CC IX-22.9245 IZ-8.5655"},
        {9, "CP IPA20.4876 Y-1.8140 DR+ F100"},
        {10, "CC IX-10.1063 IZ0.0171"},
        {11, "CP IPA45.0 Y-1.5873 DR+ F200"},
        {27, "CP IPA20.4876 Y0.2268 DR+"},
        {28, "L X17.6445 Z-17.7578 R0 FMAX"},
    });
    // Only the left-hand climb program opens block 2 with two blanks.
    ExpectLinesAt(RunMember(kRhConvHh, Reference(2)).program, {{5, "L X17.8380 Z17.8380 R0 FMAX M3"}});
}

// Conversational members write each loop's entry and exit X into the state passed to RunMember.
// Bottom-up, pair 1 is the deep loop, cut first, and pair 2 the upper loop.
TEST_F(MetricExternalBottomUp, ConversationalMembersLeaveTheLoopXValues)
{
    for (const char* name : {kLhClimbHh, kRhConvHh}) {
        // Starting from zeros shows that every value checked below was written by the run.
        TaperXValues state{0, 0, 0, 0};
        ASSERT_TRUE(RunMember(name, Reference(3), state).written);
        ExpectNear6(state.TaperEntryX1, 8.725787, name);
        // A loop's exit X lies one pitch of taper inside its entry X: 8.725787 - 0.113375 =
        // 8.612412.
        ExpectNear6(state.TaperExitX1, 8.612412, name);
        ExpectNear6(state.TaperEntryX2, 8.56545, name);
        ExpectNear6(state.TaperExitX2, 8.452075, name);

        // One and two turns rewrite the first pair and keep the second.
        const TaperOutcome one = RunMember(name, Reference(1), state);
        ASSERT_TRUE(one.written);
        ExpectNear6(state.TaperEntryX1, 8.56545, name);
        ExpectNear6(state.TaperExitX1, 8.452075, name);
        // EXPECT_EQ, not a tolerance, because the outcome and the state hold the same computed
        // double.
        EXPECT_EQ(one.exitX1, state.TaperExitX1);
        ExpectNear6(state.TaperExitX2, 8.452075, name);
        ASSERT_TRUE(RunMember(name, Reference(2), state).written);
        // The two-turn loop starts at entry X 8.645619 and exits two pitches of taper further in:
        // 8.645619 - 2 × 0.113375 = 8.418869.
        ExpectNear6(state.TaperEntryX1, 8.645619, name);
        ExpectNear6(state.TaperExitX1, 8.418869, name);
        ExpectNear6(state.TaperEntryX2, 8.56545, name);
    }
}

// The straight rapid across to the upper loop's approach point would pass 0.469 mm inside the
// deep loop's major radius: the program goes round by the side clearance instead, one more line.
TEST_F(MetricExternalBottomUp, GoesRoundWhenTheMoveAcrossWouldCutTheThread)
{
    QString refusal;
    const auto plan = PlanBottomUp(Colliding(), &refusal);
    ASSERT_TRUE(plan);
    const double a2 = plan->loops[1].approach;
    // The clearance is the closest distance less the tool radius 5 and the deep loop's major
    // radius. Here it comes out negative, about -0.469.
    EXPECT_NEAR(ClosestDistanceToAxis(plan->sideClearanceX, -a2, a2, a2) - 5 - plan->loops[0].M, -0.469, 5e-4);
    EXPECT_TRUE(plan->goRound);

    // from is the 1-based number of the first program line compared; lines lists the six lines
    // expected from there on, and count the program's length.
    struct Case { const char* name; int from; std::vector<const char*> lines; int count; };
    // Going round adds one rapid: 38 ISO lines against 37, and 56 conversational lines against 55.
    // After the retract the tool moves out to X35.0567, across at that X to the other side, and in
    // to the approach point before it descends.
    const Case cases[] = {
        {kLhClimbIso, 18, {"G00 G40 X25.5595 Y-25.6162", "X35.0567 Y-25.4959", "X35.0567 Y25.4959",
                           "X25.4959 Y25.4959", "Z-2.0408", "G41 D60 X18.4249 Y18.4249"}, 38},
        {kRhConvIso, 18, {"G00 G40 X25.5595 Y25.6162", "X35.0567 Y25.4959", "X35.0567 Y-25.4959",
                          "X25.4959 Y-25.4959", "Z-2.0408", "G42 D60 X18.4249 Y-18.4249"}, 38},
        {kLhClimbHh, 28, {"L X25.5595 Z25.6162 R0 FMAX", "L X35.0567 Z25.4959 FMAX", "L X35.0567 Z-25.4959 FMAX",
                          "L X25.4959 Z-25.4959 FMAX", "L Y-2.0408 FMAX", "L X18.4249 Z-18.4249 RL FMAX"}, 56},
        {kRhConvHh, 28, {"L X25.5595 Z-25.6162 R0 FMAX", "L X35.0567 Z-25.4959 FMAX", "L X35.0567 Z25.4959 FMAX",
                         "L X25.4959 Z25.4959 FMAX", "L Y-2.0408 FMAX", "L X18.4249 Z18.4249 RR FMAX"}, 56},
    };
    for (const Case& c : cases) {
        const TaperOutcome out = RunMember(c.name, Colliding());
        ASSERT_TRUE(out.written) << c.name;
        const QStringList lines = LinesOf(out.program);
        EXPECT_EQ(lines.size(), c.count) << c.name;
        // QStringList::value returns an empty string past the end, so a short program fails the
        // comparison instead of indexing out of range.
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(lines.value(c.from - 1 + static_cast<int>(i)).toStdString(), std::string(c.lines[i]))
                << c.name << " line " << c.from + static_cast<int>(i);
    }

    // Where the move clears (by 1.268 mm in the reference thread) nothing is added.
    EXPECT_EQ(LinesOf(RunMember(kLhClimbIso, Reference(3)).program).size(), 37);
    // Reference(3) keeps the 55 lines quoted in the conversational test.
    EXPECT_EQ(LinesOf(RunMember(kRhConvHh, Reference(3)).program).size(), 55);
}

// The clearance falls as the tool grows (its edge, the side clearance and the approach point all
// move): a 15.7 mm tool radius still clears by 0.006 mm, 15.8 mm passes 0.010 mm inside.
TEST_F(MetricExternalBottomUp, GoesRoundOnlyWhenTheToolReachesTheMajorRadius)
{
    QString refusal;
    TaperArgs clears = Reference(3);
    // Only the tool radius differs between the two plans, so it alone flips goRound.
    clears.Rt = 15.7;
    const auto a = PlanBottomUp(clears, &refusal);
    ASSERT_TRUE(a);
    EXPECT_FALSE(a->goRound);
    TaperArgs touches = Reference(3);
    touches.Rt = 15.8;
    const auto b = PlanBottomUp(touches, &refusal);
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->goRound);
}

TEST_F(MetricExternalBottomUp, RefusesAThreadWithoutRoomForTheEntryArc)
{
    // The loop one pitch down is the tightest: r1 <= (M1 + 1) cos EntryAngle is refused.
    const double limit1 = (11 + 1.814 / 16 + 1) * std::cos(EntryAngle()) - 1.814 / 16;
    // The limit itself is refused, because the check is <=. So are a value 0.3 below it and the
    // far smaller root radius 2.
    for (double Rmin : {limit1, limit1 - 0.3, 2.0}) {
        for (const char* name : {kLhClimbIso, kRhConvIso, kLhClimbHh, kRhConvHh}) {
            for (qint16 Q : {1, 2, 3}) {
                // A refusal must leave the whole state as given. Its first and last fields are
                // checked.
                TaperXValues state{1, 2, 3, 4};
                TaperArgs args = Reference(Q);
                args.Rmin = Rmin;
                const TaperOutcome out = RunMember(name, args, state);
                EXPECT_FALSE(out.written) << name << " " << Rmin << " Q " << Q;
                // A refused run writes nothing at all, not part of a program.
                EXPECT_TRUE(out.program.isEmpty());
                EXPECT_TRUE(out.refusal.contains(QStringLiteral("entry arc"))) << out.refusal.toStdString();
                EXPECT_EQ(state.TaperEntryX1, 1);
                EXPECT_EQ(state.TaperExitX2, 4);
            }
        }
    }
    TaperArgs args = Reference(3);
    // 0.02 above the limit the thread is cut, and no word may carry a doubled minus.
    args.Rmin = limit1 + 0.02;
    const TaperOutcome out = RunMember(kLhClimbIso, args);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_FALSE(out.program.contains(QStringLiteral("--")));
}

TEST_F(MetricExternalBottomUp, RefusesWhatCannotBeCut)
{
    struct Case { const char* what; TaperArgs args; };
    // Each case starts from a valid thread and breaks one argument. Negative teeth is tried with Q
    // 3, the block that places a second loop teeth pitches away.
    TaperArgs zeroTaper = Reference(1); zeroTaper.T = 0;
    TaperArgs negativePitch = Reference(1); negativePitch.pitch = -1.814;
    TaperArgs rootTooLarge = Reference(1); rootTooLarge.Rmin = 40;
    TaperArgs infiniteZr = Reference(1); infiniteZr.Zr = std::numeric_limits<double>::infinity();
    TaperArgs negativeTeeth = Reference(3); negativeTeeth.teeth = -1;
    for (const Case& c : {Case{"zero taper", zeroTaper}, Case{"negative pitch", negativePitch},
                          Case{"root too large", rootTooLarge}, Case{"infinite Zr", infiniteZr},
                          Case{"negative teeth", negativeTeeth}}) {
        // One ISO member and one conversational member are run. The entry-arc test covers all
        // four.
        for (const char* name : {kLhClimbIso, kRhConvHh}) {
            const TaperOutcome out = RunMember(name, c.args);
            EXPECT_FALSE(out.written) << c.what << " " << name;
            EXPECT_TRUE(out.program.isEmpty()) << c.what;
            EXPECT_FALSE(out.refusal.isEmpty()) << c.what;
        }
    }
}

// When the loops lie so far apart that even the way round by the side clearance comes in to the
// upper loop's approach point inside the deep loop's major radius, nothing is written.
TEST_F(MetricExternalBottomUp, RefusesLoopsSoFarApartThatNoWayRoundClears)
{
    // Taper 1/4 is steep: with pitch 3 each pitch changes the radius by 3/4 = 0.75, so ten pitches
    // between the loops put them 7.5 apart.
    TaperArgs far = MakeArgs(10, 11, 3, 4, 3000, 100, 200, 8, 3, 10, 50, 2);
    for (const char* name : {kLhClimbIso, kRhConvHh}) {
        const TaperOutcome out = RunMember(name, far);
        EXPECT_FALSE(out.written) << name;
        EXPECT_TRUE(out.refusal.contains(QStringLiteral("moves between them"))) << out.refusal.toStdString();
    }
    TaperArgs nearer = far;
    // Four pitches apart, the same thread is written, so only the distance between the loops
    // causes the refusal.
    nearer.teeth = 4;
    EXPECT_TRUE(RunMember(kLhClimbIso, nearer).written);
}
