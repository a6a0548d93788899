// External metric taper threads cut from the top down: right-hand climb and left-hand
// conventional, ISO and conversational.
#include "generate/taper/metric/MetricExternalPlan.h"
#include "tests/generate/taper/MetricExternalTestSupport.h"

#include <cmath>

using namespace zq;
using namespace zq::taper;
using namespace zq::taper::metric_ext;
using namespace zq::taper::test;

namespace {

// The names RunMember uses to pick the four top-down members: right-hand climb and left-hand
// conventional, each in ISO and conversational form.
constexpr const char* kRhClimbIso = "WriteTaperExternalRHClimbIsoMetric";
constexpr const char* kLhConvIso = "WriteTaperExternalLHConventionalIsoMetric";
constexpr const char* kRhClimbHh = "WriteTaperExternalRHClimbHeidenhainMetric";
constexpr const char* kLhConvHh = "WriteTaperExternalLHConventionalHeidenhainMetric";

// The ISO example thread: Rmin 10, Rmaj 11, pitch 1.5, taper 1/16, tool radius 5.
TaperArgs IsoExample(qint16 Q)
{
    // Teeth 2 and cycles 1. The 50 before the cycles value comes back as the final Z50.0000.
    return MakeArgs(10, 11, 1.5, 16, 3000, 100, 200, 5, Q, 2, 50, 1);
}

// The conversational example: the same thread with tool radius 8 and 5 pitches between loops.
TaperArgs HeidenhainExample(qint16 Q)
{
    // Differs from IsoExample only in tool radius 8 and teeth 5.
    return MakeArgs(10, 11, 1.5, 16, 3000, 100, 200, 8, Q, 5, 50, 1);
}

// 6e-7 accepts values quoted to six decimals.
void ExpectNear6(double actual, double expected, const char* what)
{
    EXPECT_NEAR(actual, expected, 6e-7) << what;
}

} // namespace

using MetricExternalTopDown = MetricExternalTaper;

TEST_F(MetricExternalTopDown, PlansTheReferenceLoopToSixDecimals)
{
    QString refusal;
    // The same arguments as HeidenhainExample(1): one turn, tool radius 8.
    const auto plan = PlanTopDown(MakeArgs(10, 11, 1.5, 16, 3000, 100, 200, 8, 1, 5, 50, 1), &refusal);
    ASSERT_TRUE(plan) << refusal.toStdString();
    ASSERT_EQ(plan->loops.size(), 1u);
    const TaperLoop& l = plan->loops[0];
    // 17 points: the entry end at 1, then eight 45-degree helix arcs ending at the odd indices up
    // to 17.
    ASSERT_EQ(l.n, 17);
    ExpectNear6(l.approach, 17.677671, "approach");
    // Top-down, the loop starts one eighth of a pitch, 1.5/8 = 0.1875, above z 0, where the entry
    // arc ends, and then descends.
    ExpectNear6(l.startZ, 0.1875, "start Z");
    ExpectNear6(l.entryStart, 8.485282, "entry start");
    ExpectNear6(-l.entryOffset, -23.009425, "entry centre I");
    ExpectNear6(l.entryRadius, 24.524143, "entry radius");
    // Cutting down the cone the radius grows. After one turn point 17 is at 10 + 1.5/16 = 10.09375
    // and z -1.5, and point 3 is one eighth down at z -0.1875.
    const struct { int k; double x, y, z, I, J; } points[] = {
        {3, 7.079354, -7.079355, -0.1875, -10.005839, -0.014154},
        {5, -0.000002, -10.023437, -0.375, -7.093491, 7.073475},
        {17, 10.09375, -0.000007, -1.5, -7.123197, -7.143206},
    };
    for (const auto& p : points) {
        ExpectNear6(l.point(p.k).x, p.x, "x");
        ExpectNear6(l.point(p.k).y, p.y, "y");
        ExpectNear6(l.point(p.k).z, p.z, "z");
        ExpectNear6(l.I(p.k - 2), p.I, "I");
        ExpectNear6(l.J(p.k - 2), p.J, "J");
    }
    // The quarter-turn residues keep the signs the constants give them.
    EXPECT_LT(l.point(5).x, 0.0);
    EXPECT_LT(l.point(17).y, 0.0);
    // EXPECT_EQ, not a tolerance: the entry end is Rmin exactly, with no rounding residue.
    EXPECT_EQ(l.point(1).x, 10.0);
    // The exit end lies one pitch of taper outside the entry start, 8.485282 + 0.09375 = 8.579032,
    // and one eighth of a pitch below the last point, -1.5 - 0.1875 = -1.6875.
    ExpectNear6(l.exitEnd.x, 8.579032, "exit x");
    ExpectNear6(l.exitEnd.y, -8.485282, "exit y");
    ExpectNear6(l.exitEnd.z, -1.6875, "exit z");
    // The retract point is likewise 0.09375 outside the approach: 17.677671 + 0.09375 = 17.771421.
    ExpectNear6(l.retractX, 17.771421, "retract x");
    ExpectNear6(l.retractY, -17.677671, "retract y");
    // The same angle appears in the conversational word CP IPA20.2427.
    EXPECT_NEAR(l.entryArcAngle, 20.2427, 5e-5);  // given to four decimals
}

TEST_F(MetricExternalTopDown, PlansTheSecondLoopTeethPitchesLowerOnTheSameCone)
{
    QString refusal;
    const auto plan = PlanTopDown(HeidenhainExample(3), &refusal);
    ASSERT_TRUE(plan);
    ASSERT_EQ(plan->loops.size(), 2u);
    // 24.0 exactly: the major radius 11 plus the tool radius 8 plus 5.
    EXPECT_DOUBLE_EQ(plan->sideClearanceX, 24.0);
    const TaperLoop& l = plan->loops[1];
    // Teeth 5 puts the second loop five pitches lower on the same cone: Rmin2 = 10 + 5 × 0.09375 =
    // 10.46875, and Rmaj2 11.46875 likewise.
    ExpectNear6(l.r, 10.46875, "Rmin2");
    ExpectNear6(l.M, 11.46875, "Rmaj2");
    // Its entry ends 5 × 1.5 = 7.5 down and starts 0.1875 above that, at -7.3125.
    ExpectNear6(l.startZ, -7.3125, "start Z");
    ExpectNear6(l.entryStart, 8.816738, "entry start");
    ExpectNear6(-l.entryOffset, -22.701314, "entry centre I");
    ExpectNear6(l.entryRadius, 24.353325, "entry radius");
    ExpectNear6(l.point(1).z, -7.5, "entry end z");
    // After one turn, point 17 of the second loop is one pitch of taper further out: 10.46875 +
    // 0.09375 = 10.5625.
    ExpectNear6(l.point(17).x, 10.5625, "x17");
    ExpectNear6(l.point(17).y, -0.000007, "y17");
    ExpectNear6(l.point(17).z, -9.0, "z17");
    ExpectNear6(l.exitEnd.x, 8.910488, "exit x");
    ExpectNear6(l.exitEnd.y, -8.816738, "exit y");
    ExpectNear6(l.exitEnd.z, -9.1875, "exit z");
    ExpectNear6(l.retractX, 18.102877, "retract x");
    // The second loop's retract lies 0.09375 outside its approach, with Y at the negated approach.
    ExpectNear6(l.retractY, -18.009127, "retract y");

    // Two turns end one turn further down and out.
    const auto two = PlanTopDown(HeidenhainExample(2), &refusal);
    ASSERT_TRUE(two);
    // Two turns give 1 + 2 × 16 = 33 points.
    ASSERT_EQ(two->loops[0].n, 33);
    // Point 33 ends two turns down: 10 + 2 × 0.09375 = 10.1875 at z -3.0.
    ExpectNear6(two->loops[0].point(33).x, 10.1875, "x33");
    ExpectNear6(two->loops[0].point(33).z, -3.0, "z33");
    // The exit end is one eighth of a pitch below point 33: -3.0 - 0.1875.
    ExpectNear6(two->loops[0].exitEnd.z, -3.1875, "exit z");
}

TEST_F(MetricExternalTopDown, ConsecutiveArcsJoinEndToStart)
{
    QString refusal;
    const auto plan = PlanTopDown(HeidenhainExample(2), &refusal);
    ASSERT_TRUE(plan);
    const TaperLoop& l = plan->loops[0];
    // Each helix arc's centre lies at the same distance from its start and its end.
    for (int i = 1; i <= l.n - 2; i += 2) {
        const double cx = l.point(i).x + l.I(i);
        const double cy = l.point(i).y + l.J(i);
        const double r0 = std::hypot(l.point(i).x - cx, l.point(i).y - cy);
        const double r2 = std::hypot(l.point(i + 2).x - cx, l.point(i + 2).y - cy);
        EXPECT_NEAR(r0, r2, 1e-9) << i;
    }
    // The entry arc's centre (r - rho, 0) is rho from (r, 0) and, within the hair by which the
    // entry angle exceeds 45 degrees, from the entry start.
    const double cx = l.entryStart - l.entryOffset;
    // Subtracting entryOffset from the entry start gives the entry centre's X, which must equal r
    // - rho.
    EXPECT_NEAR(cx, l.r - l.entryRadius, 1e-9);
    EXPECT_NEAR(std::hypot(l.entryStart - cx, l.entryStart), l.entryRadius, 1e-5);
    // The exit end lies on the exit circle about (Xn - rho, Yn).
    const Position& last = l.point(l.n);
    // The exit circle has the entry radius and is centred rho inside the last point.
    EXPECT_NEAR(std::hypot(l.exitEnd.x - (last.x - l.entryRadius), l.exitEnd.y - last.y), l.entryRadius, 1e-5);
}

TEST_F(MetricExternalTopDown, WritesTheOneTurnIsoProgramsOfBothHands)
{
    // The right-hand climb one-turn program, compared line by line and as a whole.
    const TaperOutcome rh = RunMember(kRhClimbIso, IsoExample(1));
    ASSERT_TRUE(rh.written) << rh.refusal.toStdString();
    ExpectProgram(rh.program, Join({
        "%",
        "O0001(ZQEXRH CLIMB MM CYCLES =1)",
        "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=2)",
        "G90 G00 G57 X15.5564 Y15.5564",
        "G43 H10 Z50. M3 S3000",
        "Z0.1875",
        "G41 D60 X8.4853 Y8.4853",
        "G02 X10.0000 Y0Z0I-23.0094 J-8.4853 F100",
        "G02 X7.0794 Y-7.0794 Z-0.1875 I-10.0058 J-0.0142 F200",
        "G02 X-0.0000 Y-10.0234 Z-0.3750 I-7.0935 J7.0735",
        "G02 X-7.0959 Y-7.0959 Z-0.5625 I-0.0142 J10.0293",
        "G02 X-10.0469 Y0.0000 Z-0.7500 I7.0900 J7.1101",
        "G02 X-7.1125 Y7.1125 Z-0.9375 I10.0527 J0.0142",
        "G02 X0.0000 Y10.0703 Z-1.1250 I7.1266 J-7.1066",
        "G02 X7.1291 Y7.1291 Z-1.3125 I0.0141 J-10.0762",
        "G02 X10.0937 Y-0.0000 Z-1.5000 I-7.1232 J-7.1432",
        "G02 X8.5790 Y-8.4853 Z-1.6875 I-24.5241 J0",
        "G00 G40 X15.6501 Y-15.5564",
        "G90 G00 Z50.0000",
        "G49 M5",
        "M30",
        "%",
    }));
    // One turn reports no second loop. exitX1 is the value behind the exit arc's X8.5790.
    EXPECT_FALSE(rh.twoLoops);
    EXPECT_NEAR(rh.exitX1, 8.579032, 6e-7);

    // The left-hand conventional twin mirrors Y: G42 and G03, Y and J words negated, and its own
    // member in the header.
    const TaperOutcome lh = RunMember(kLhConvIso, IsoExample(1));
    ASSERT_TRUE(lh.written);
    ExpectProgram(lh.program, Join({
        "%",
        "O0001(ZQEXLH CONVENTIONAL MM CYCLES =1)",
        "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=2)",
        "G90 G00 G57 X15.5564 Y-15.5564",
        "G43 H10 Z50. M3 S3000",
        "Z0.1875",
        "G42 D60 X8.4853 Y-8.4853",
        "G03 X10.0000 Y0Z0I-23.0094 J8.4853 F100",
        "G03 X7.0794 Y7.0794 Z-0.1875 I-10.0058 J0.0142 F200",
        "G03 X-0.0000 Y10.0234 Z-0.3750 I-7.0935 J-7.0735",
        "G03 X-7.0959 Y7.0959 Z-0.5625 I-0.0142 J-10.0293",
        "G03 X-10.0469 Y-0.0000 Z-0.7500 I7.0900 J-7.1101",
        "G03 X-7.1125 Y-7.1125 Z-0.9375 I10.0527 J-0.0142",
        "G03 X0.0000 Y-10.0703 Z-1.1250 I7.1266 J7.1066",
        "G03 X7.1291 Y-7.1291 Z-1.3125 I0.0141 J10.0762",
        "G03 X10.0937 Y0.0000 Z-1.5000 I-7.1232 J7.1432",
        "G03 X8.5790 Y8.4853 Z-1.6875 I-24.5241 J0",
        "G00 G40 X15.6501 Y15.5564",
        "G90 G00 Z50.0000",
        "G49 M5",
        "M30",
        "%",
    }));
    // ISO members leave the job-state values alone.
    TaperXValues state{1, 2, 3, 4};
    // Q 3 is used, so both pairs would be changed if an ISO member wrote them.
    ASSERT_TRUE(RunMember(kRhClimbIso, IsoExample(3), state).written);
    EXPECT_EQ(state.TaperEntryX1, 1);
    EXPECT_EQ(state.TaperExitX2, 4);
}

// Loop 2's helix arcs 2 to 8 (lines 25 to 31) are worked out from the loop formulas with
// Rmin2 10.1875 and Rmaj2 11.1875, 3 pitches (TEETH 2) down.
TEST_F(MetricExternalTopDown, WritesTheTwoLoopIsoProgramsOfBothHands)
{
    // Two loops, written upper loop first. The second loop starts at Z-2.8125, one eighth of a
    // pitch above its entry end at 2 × 1.5 = 3.0 down.
    const TaperOutcome rh = RunMember(kRhClimbIso, IsoExample(3));
    ASSERT_TRUE(rh.written) << rh.refusal.toStdString();
    ExpectProgram(rh.program, Join({
        "%",
        "O0001(ZQEXRH CLIMB MM CYCLES =1)",
        "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=2)",
        "G90 G00 G57 X15.5564 Y15.5564",
        "G43 H10 Z50. M3 S3000",
        "Z0.1875",
        "G41 D60 X8.4853 Y8.4853",
        "G02 X10.0000 Y0Z0I-23.0094 J-8.4853 F100",
        "G02 X7.0794 Y-7.0794 Z-0.1875 I-10.0058 J-0.0142 F200",
        "G02 X-0.0000 Y-10.0234 Z-0.3750 I-7.0935 J7.0735",
        "G02 X-7.0959 Y-7.0959 Z-0.5625 I-0.0142 J10.0293",
        "G02 X-10.0469 Y0.0000 Z-0.7500 I7.0900 J7.1101",
        "G02 X-7.1125 Y7.1125 Z-0.9375 I10.0527 J0.0142",
        "G02 X0.0000 Y10.0703 Z-1.1250 I7.1266 J-7.1066",
        "G02 X7.1291 Y7.1291 Z-1.3125 I0.0141 J-10.0762",
        "G02 X10.0937 Y-0.0000 Z-1.5000 I-7.1232 J-7.1432",
        "G02 X8.5790 Y-8.4853 Z-1.6875 I-24.5241 J0",
        "G00 G40 X15.6501 Y-15.5564",
        "X21.0000 Y-15.5564",
        "X21.0000 Y8.6179",
        "Z-2.8125",
        "G41 D60 X8.6179 Y8.6179",
        "G02 X10.1875 Y0 Z-3.0000 I-22.8728 J-8.6179 F100",
        "G02 X7.2119 Y-7.2119 Z-3.1875 I-10.1933 J-0.0142 F200",
        "G02 X-0.0000 Y-10.2109 Z-3.3750 I-7.2261 J7.2061",
        "G02 X-7.2285 Y-7.2285 Z-3.5625 I-0.0142 J10.2168",
        "G02 X-10.2344 Y0.0000 Z-3.7500 I7.2226 J7.2426",
        "G02 X-7.2451 Y7.2451 Z-3.9375 I10.2402 J0.0142",
        "G02 X0.0000 Y10.2578 Z-4.1250 I7.2592 J-7.2392",
        "G02 X7.2617 Y7.2617 Z-4.3125 I0.0141 J-10.2637",
        "G02 X10.2812 Y-0.0000 Z-4.5000 I-7.2558 J-7.2758",
        "G02 X8.7116 Y-8.6179 Z-4.6875 I-24.4424 J0",
        "G00 G40 X15.7827 Y-15.6889",
        "G90 G00 Z50.0000",
        "G49 M5",
        "M30",
        "%",
    }));
    // twoLoops is set only for Q 3.
    EXPECT_TRUE(rh.twoLoops);
    EXPECT_NEAR(rh.exitX1, 8.579032, 6e-7);
    // Each exit X lies 0.09375 outside its loop's entry X: X8.4853 for the first loop, X8.6179 for
    // the second.
    EXPECT_NEAR(rh.exitX2, 8.711615, 6e-7);

    // The left-hand conventional two-loop program mirrors the right-hand one, the moves between
    // the loops included.
    const TaperOutcome lh = RunMember(kLhConvIso, IsoExample(3));
    ASSERT_TRUE(lh.written);
    ExpectProgram(lh.program, Join({
        "%",
        "O0001(ZQEXLH CONVENTIONAL MM CYCLES =1)",
        "(Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=2)",
        "G90 G00 G57 X15.5564 Y-15.5564",
        "G43 H10 Z50. M3 S3000",
        "Z0.1875",
        "G42 D60 X8.4853 Y-8.4853",
        "G03 X10.0000 Y0Z0I-23.0094 J8.4853 F100",
        "G03 X7.0794 Y7.0794 Z-0.1875 I-10.0058 J0.0142 F200",
        "G03 X-0.0000 Y10.0234 Z-0.3750 I-7.0935 J-7.0735",
        "G03 X-7.0959 Y7.0959 Z-0.5625 I-0.0142 J-10.0293",
        "G03 X-10.0469 Y-0.0000 Z-0.7500 I7.0900 J-7.1101",
        "G03 X-7.1125 Y-7.1125 Z-0.9375 I10.0527 J-0.0142",
        "G03 X0.0000 Y-10.0703 Z-1.1250 I7.1266 J7.1066",
        "G03 X7.1291 Y-7.1291 Z-1.3125 I0.0141 J10.0762",
        "G03 X10.0937 Y0.0000 Z-1.5000 I-7.1232 J7.1432",
        "G03 X8.5790 Y8.4853 Z-1.6875 I-24.5241 J0",
        "G00 G40 X15.6501 Y15.5564",
        "X21.0000 Y15.5564",
        "X21.0000 Y-8.6179",
        "Z-2.8125",
        "G42 D60 X8.6179 Y-8.6179",
        "G03 X10.1875 Y0 Z-3.0000 I-22.8728 J8.6179 F100",
        "G03 X7.2119 Y7.2119 Z-3.1875 I-10.1933 J0.0142 F200",
        "G03 X-0.0000 Y10.2109 Z-3.3750 I-7.2261 J-7.2061",
        "G03 X-7.2285 Y7.2285 Z-3.5625 I-0.0142 J-10.2168",
        "G03 X-10.2344 Y-0.0000 Z-3.7500 I7.2226 J-7.2426",
        "G03 X-7.2451 Y-7.2451 Z-3.9375 I10.2402 J-0.0142",
        "G03 X0.0000 Y-10.2578 Z-4.1250 I7.2592 J7.2392",
        "G03 X7.2617 Y-7.2617 Z-4.3125 I0.0141 J10.2637",
        "G03 X10.2812 Y0.0000 Z-4.5000 I-7.2558 J7.2758",
        "G03 X8.7116 Y8.6179 Z-4.6875 I-24.4424 J0",
        "G00 G40 X15.7827 Y15.6889",
        "G90 G00 Z50.0000",
        "G49 M5",
        "M30",
        "%",
    }));
}

TEST_F(MetricExternalTopDown, IsoTwinsAreMirrorImagesInEveryBlock)
{
    for (qint16 Q : {1, 2, 3}) {
        // The second base has non-round speed, feeds and tool radius, taper 1/32 and cycles 2, so
        // number formatting is exercised in all three blocks.
        for (const TaperArgs& base : {IsoExample(Q), MakeArgs(23.4, 25, 2.5, 32, 1234, 77.4, 310.6, 6.3, Q, 4, 12.5, 2)}) {
            const TaperOutcome rh = RunMember(kRhClimbIso, base);
            const TaperOutcome lh = RunMember(kLhConvIso, base);
            ASSERT_TRUE(rh.written && lh.written);
            QStringList expected = LinesOf(MirrorIsoWords(rh.program));
            // The header line is rebuilt from the cycles value rather than mirrored, because it
            // names the member.
            expected[1] = QStringLiteral("O0001(ZQEXLH CONVENTIONAL MM CYCLES =") + (base.cycles == 2 ? "2)" : "1)");
            EXPECT_EQ(lh.program, expected.join(QStringLiteral("\r\n"))) << "Q " << Q;
            // 22 lines for one turn, 8 more for the second turn, and 37 for two loops.
            EXPECT_EQ(LinesOf(rh.program).size(), Q == 1 ? 22 : Q == 2 ? 30 : 37);
            // Two feed words per loop: the approach feed and the first helix feed.
            EXPECT_EQ(rh.program.count(QStringLiteral(" F")), Q == 3 ? 4 : 2);
        }
    }
    // Whole-number words: an approach feed of 77.4 is F77.
    EXPECT_TRUE(RunMember(kRhClimbIso, MakeArgs(23.4, 25, 2.5, 32, 1234, 77.4, 310.6, 6.3, 1, 0, 12.5, 2))
                    .program.contains(QStringLiteral(" F77\r\n")));
}

TEST_F(MetricExternalTopDown, WritesTheQuotedConversationalLines)
{
    // The state is passed so that the conversational member can write its X values during this
    // run.
    TaperXValues state{0, 0, 0, 0};
    const TaperOutcome lh = RunMember(kLhConvHh, HeidenhainExample(1), state);
    ASSERT_TRUE(lh.written) << lh.refusal.toStdString();
    // 30 lines: seven before the arcs, two for each of the ten arcs, and three after.
    EXPECT_EQ(LinesOf(lh.program).size(), 30);
    ExpectLinesAt(lh.program, {
        {1, "BEGIN PGM 1 MM"},
        {2, "; ZQEXLH CONVENTIONAL MM CYCLES =1"},
        {3, "; Taper=1/16.0 dAlfa=22.5  Second Loop Teeth=5"},
        {4, "TOOL CALL 10 Y S3000"},
        {5, "L  X17.6777 Z17.6777R0 FMAX M3"},
        {6, "L Y0.1875 FMAX"},
        {7, "L X8.4853 Z8.4853 RR FMAX"},
        {8, "CC IX-23.0094 IZ-8.4853"},
        {9, "CP IPA20.2427 Y 0. DR+  F100"},
        {10, "CC IX-10.0058 IZ-0.0142"},
        {11, "CP IPA45.0 Y-0.1875 DR+  F200"},
        {12, "CC IX-7.0935 IZ7.0735"},
        {13, "CP IPA45.0 Y-0.3750 DR+"},
        {24, "CC IX-7.1232 IZ-7.1432"},
        {25, "CP IPA45.0 Y-1.5000 DR+"},
        {26, "CC IX-24.5241 IZ0"},
        {27, "CP IPA20.2427 Y-1.6875 DR+"},
        {28, "L X17.7714 Z-17.6777 R0 FMAX"},
        {29, "L Y50.0000 FMAX M30"},
        {30, "END PGM 1 MM"},
    });
    // The program ends with END PGM and no line break after it.
    EXPECT_FALSE(lh.program.endsWith(QStringLiteral("\r\n")));

    const TaperOutcome lh3 = RunMember(kLhConvHh, HeidenhainExample(3));
    ASSERT_TRUE(lh3.written);
    // Two loops give 55 lines. After the first loop's retract the tool moves out to X24.0000,
    // along it to the second approach, then down to Y-7.3125.
    EXPECT_EQ(LinesOf(lh3.program).size(), 55);
    ExpectLinesAt(lh3.program, {
        {5, "L X17.6777 Z17.6777 R0 FMAX M3"},
        {28, "L X17.7714 Z-17.6777 R0 FMAX"},
        {29, "L X24.0000 Z-17.6777 FMAX"},
        {30, "L X24.0000 Z8.8167 FMAX"},
        {31, "L Y-7.3125 FMAX"},
        {32, "L X8.8167 Z8.8167 RR FMAX"},
        {33, "CC IX-22.7013 IZ-8.8167"},
        {34, "CP IPA21.2252 Y-7.5000 DR+  F100"},
        {35, "CC IX-10.4746 IZ-0.0142"},
        {36, "CP IPA45.0 Y-7.6875 DR+  F200"},
        {51, "CC IX-24.3533 IZ0"},
        {52, "CP IPA21.2252 Y-9.1875 DR+"},
        {53, "L X18.1029 Z-18.0091 R0 FMAX"},
        {54, "L Y50.0000 FMAX M30"},
        {55, "END PGM 1 MM"},
    });

    // The right-hand climb program negates the Z words and IPA angles, writes RL and DR-, and has
    // no MM in its comment line.
    const TaperOutcome rh = RunMember(kRhClimbHh, HeidenhainExample(1));
    ASSERT_TRUE(rh.written);
    ExpectLinesAt(rh.program, {
        {2, "; ZQEXRH CLIMB CYCLES =1"},
        {4, "TOOL CALL 10 Y S3000"},
        {5, "L  X17.6777 Z-17.6777R0 FMAX M3"},
        {6, "L Y0.1875 FMAX"},
        {7, "L X8.4853 Z-8.4853 RL FMAX"},
        {8, "CC IX-23.0094 IZ8.4853"},
        {9, "CP IPA-20.2427 Y 0. DR- F100"},
        // Block 1 of the right-hand climb program: two blanks before the first helix feed.
        {11, "CP IPA-45.0 Y-0.1875 DR-  F200"},
        {27, "CP IPA-20.2427 Y-1.6875 DR-"},
        {28, "L X17.7714 Z17.6777 R0 FMAX"},
    });
}

// The right-hand climb program writes the helix centres' IZ of blocks 2 and 3 in the shortest
// form and one blank before the first helix feed; block 1 and the left-hand program keep "0.0000".
TEST_F(MetricExternalTopDown, RightHandClimbWritesLongBlocksWithShortIz)
{
    // Block 2 of the right-hand climb program: one blank before F200, and the short IZ-10.123.
    const TaperOutcome rh2 = RunMember(kRhClimbHh, HeidenhainExample(2));
    ASSERT_TRUE(rh2.written);
    // Two turns add eight arcs of two lines each to 30.
    EXPECT_EQ(LinesOf(rh2.program).size(), 46);
    ExpectLinesAt(rh2.program, {
        {5, "L X17.6777 Z-17.6777 R0 FMAX M3"},
        {10, "CC IX-10.0058 IZ0.0142"},
        {11, "CP IPA-45.0 Y-0.1875 DR- F200"},
        {30, "CC IX-0.0141 IZ-10.123"},
        {31, "CP IPA-45.0 Y-2.0625 DR-"},
        {42, "CC IX-24.5241 IZ0"},
        {43, "CP IPA-20.2427 Y-3.1875 DR-"},
        {44, "L X17.8652 Z17.6777 R0 FMAX"},
    });
    const TaperOutcome lh2 = RunMember(kLhConvHh, HeidenhainExample(2));
    // The left-hand conventional program keeps the four-decimal IZ10.1230 and two blanks before
    // F200 in the same block.
    ExpectLinesAt(lh2.program, {{30, "CC IX-0.0141 IZ10.1230"}, {11, "CP IPA45.0 Y-0.1875 DR+  F200"}});

    const TaperOutcome rh3 = RunMember(kRhClimbHh, HeidenhainExample(3));
    ASSERT_TRUE(rh3.written);
    // Block 3 of the right-hand climb program uses the short IZ-10.498 and single blanks before
    // the feeds as well.
    ExpectLinesAt(rh3.program, {
        {29, "L X24.0000 Z17.6777 FMAX"},
        {30, "L X24.0000 Z-8.8167 FMAX"},
        {32, "L X8.8167 Z-8.8167 RL FMAX"},
        {34, "CP IPA-21.2252 Y-7.5000 DR- F100"},
        {36, "CP IPA-45.0 Y-7.6875 DR- F200"},
        {39, "CC IX-0.0142 IZ-10.498"},
        {53, "L X18.1029 Z18.0091 R0 FMAX"},
    });
}

// A plain TEST without the fixture, so it sets the separator itself and resets it at the end.
TEST(MetricExternalNumbers, ShortFormDropsTrailingZerosAndThePoint)
{
    SetDecimalSeparatorOverride(QStringLiteral("."));
    // ShortF4 rounds to four decimals and then drops trailing zeros and a bare point. Values that
    // round to zero come out as 0 with no sign, and -2.04075 becomes -2.0408, as the kDepth1 start
    // height does in the conversational programs.
    const struct { double value; const char* text; } cases[] = {
        {-10.123, "-10.123"}, {-10.498, "-10.498"}, {0.0142, "0.0142"}, {7.1, "7.1"}, {5.0, "5"},
        {-5.00004, "-5"}, {0.00004, "0"}, {-0.00004, "0"}, {-0.0, "0"}, {1.23456, "1.2346"},
        {0.00005, "0.0001"}, {-2.04075, "-2.0408"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortF4(c.value).toStdString(), c.text) << c.value;
    // With a comma the same trimming applies, and the point becomes a comma.
    SetDecimalSeparatorOverride(QStringLiteral(","));
    EXPECT_EQ(ShortF4(-10.12).toStdString(), "-10,12");
    EXPECT_EQ(ShortF4(3.0).toStdString(), "3");
    SetDecimalSeparatorOverride(std::nullopt);
}

TEST_F(MetricExternalTopDown, ConversationalMembersLeaveTheLoopXValues)
{
    for (const char* name : {kLhConvHh, kRhClimbHh}) {
        TaperXValues state{0, 0, 0, 0};
        // Top-down, pair 1 is the first loop cut, the upper one. A one-turn run leaves pair 2 at
        // the zeros given.
        ASSERT_TRUE(RunMember(name, HeidenhainExample(1), state).written);
        EXPECT_NEAR(state.TaperEntryX1, 8.485282, 6e-7) << name;
        EXPECT_NEAR(state.TaperExitX1, 8.579032, 6e-7) << name;
        EXPECT_EQ(state.TaperEntryX2, 0.0);
        EXPECT_EQ(state.TaperExitX2, 0.0);

        const TaperOutcome three = RunMember(name, HeidenhainExample(3), state);
        ASSERT_TRUE(three.written);
        // Q 3 writes pair 2 with the second loop's entry start and its exit, 0.09375 further out.
        EXPECT_NEAR(state.TaperEntryX2, 8.816738, 6e-7) << name;
        EXPECT_NEAR(state.TaperExitX2, 8.910488, 6e-7) << name;
        EXPECT_TRUE(three.twoLoops);
        // The outcome and the state hold the same doubles, so exact comparison is used.
        EXPECT_EQ(three.exitX1, state.TaperExitX1);
        EXPECT_EQ(three.exitX2, state.TaperExitX2);

        // Two turns rewrite the first pair and keep the second.
        ASSERT_TRUE(RunMember(name, HeidenhainExample(2), state).written);
        // The two-turn exit lies two pitches of taper outside the entry start: 8.485282 + 2 ×
        // 0.09375 = 8.672782.
        EXPECT_NEAR(state.TaperExitX1, 8.672782, 6e-7) << name;
        EXPECT_NEAR(state.TaperEntryX2, 8.816738, 6e-7) << name;
        EXPECT_NEAR(state.TaperExitX2, 8.910488, 6e-7) << name;
    }
}

TEST_F(MetricExternalTopDown, RefusesAThreadWithoutRoomForTheEntryArc)
{
    // At the limit the entry radius divides by zero; below it the radius is negative and the
    // "I-" words would carry a second minus.
    const double limit = (11 + 1) * std::cos(EntryAngle());
    // The limit itself, half a millimetre below it, and a root radius of 3 are all refused, by
    // every member.
    for (double Rmin : {limit, limit - 0.5, 3.0}) {
        for (const char* name : {kRhClimbIso, kLhConvIso, kRhClimbHh, kLhConvHh}) {
            // Sentinel state: a refusal must leave it as given.
            TaperXValues state{1, 2, 3, 4};
            TaperArgs args = HeidenhainExample(3);
            args.Rmin = Rmin;
            const TaperOutcome out = RunMember(name, args, state);
            EXPECT_FALSE(out.written) << name << " " << Rmin;
            EXPECT_TRUE(out.program.isEmpty());
            EXPECT_TRUE(out.refusal.contains(QStringLiteral("entry arc"))) << out.refusal.toStdString();
            EXPECT_EQ(state.TaperEntryX1, 1);
            EXPECT_EQ(state.TaperExitX2, 4);
        }
    }
    // Just above the limit a program is written, and no word doubles its minus.
    TaperArgs args = IsoExample(1);
    // Only Rmin changes from the one-turn ISO example.
    args.Rmin = limit + 0.05;
    const TaperOutcome out = RunMember(kRhClimbIso, args);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_FALSE(out.program.contains(QStringLiteral("--")));
}

TEST_F(MetricExternalTopDown, RefusesWhatCannotBeCut)
{
    struct Case { const char* what; TaperArgs args; };
    TaperArgs zeroTaper = IsoExample(1); zeroTaper.T = 0;
    TaperArgs negativePitch = IsoExample(1); negativePitch.pitch = -1.5;
    TaperArgs rootTooLarge = IsoExample(1); rootTooLarge.Rmin = 40;  // no entry arc ends on the thread
    // A NaN tool radius must be refused like the other invalid values.
    TaperArgs notANumber = IsoExample(1); notANumber.Rt = std::nan("");
    // Negative teeth is tried with Q 3, the block that places the second loop teeth pitches lower.
    TaperArgs negativeTeeth = IsoExample(3); negativeTeeth.teeth = -2;
    for (const Case& c : {Case{"zero taper", zeroTaper}, Case{"negative pitch", negativePitch},
                          Case{"root too large", rootTooLarge}, Case{"not a number", notANumber},
                          Case{"negative teeth", negativeTeeth}}) {
        for (const char* name : {kRhClimbIso, kLhConvHh}) {
            const TaperOutcome out = RunMember(name, c.args);
            EXPECT_FALSE(out.written) << c.what << " " << name;
            EXPECT_TRUE(out.program.isEmpty()) << c.what;
            EXPECT_FALSE(out.refusal.isEmpty()) << c.what;
        }
    }
}

// A steep cone with the loops far apart: the drop to the second loop's start height at the side
// clearance would pass inside its major radius.
TEST_F(MetricExternalTopDown, RefusesLoopsSoFarApartThatTheMovesBetweenThemCutTheThread)
{
    // Taper 1/4 with pitch 3: twenty pitches lower, the second loop's radius is 20 × 0.75 = 15
    // larger.
    TaperArgs far = MakeArgs(10, 11, 3, 4, 3000, 100, 200, 8, 3, 20, 50, 1);
    for (const char* name : {kRhClimbIso, kLhConvHh}) {
        const TaperOutcome out = RunMember(name, far);
        EXPECT_FALSE(out.written) << name;
        EXPECT_TRUE(out.refusal.contains(QStringLiteral("moves between them"))) << out.refusal.toStdString();
    }
    TaperArgs nearer = far;
    // Ten pitches apart, the same thread is written, so the distance between the loops alone
    // causes the refusal.
    nearer.teeth = 10;
    EXPECT_TRUE(RunMember(kRhClimbIso, nearer).written);
}

// Numbers carry the user's decimal separator (the road turns it into a point later); the
// literals keep theirs.
TEST_F(MetricExternalTopDown, WritesNumbersWithTheUsersSeparator)
{
    // The fixture's TearDown restores the default, so the comma holds only for this test.
    SetDecimalSeparatorOverride(QStringLiteral(","));
    // Computed numbers take the comma, as in 15,5564, while fixed text such as Z50. keeps its
    // point.
    ExpectLinesAt(RunMember(kRhClimbIso, IsoExample(1)).program, {
        {3, "(Taper=1/16,0 dAlfa=22,5  Second Loop Teeth=2)"},
        {4, "G90 G00 G57 X15,5564 Y15,5564"},
        {5, "G43 H10 Z50. M3 S3000"},
    });
    ExpectLinesAt(RunMember(kLhConvHh, HeidenhainExample(1)).program, {
        {9, "CP IPA20,2427 Y 0. DR+  F100"},
        {11, "CP IPA45.0 Y-0,1875 DR+  F200"},
    });
    // The short IZ form takes the comma too: IZ-10,123.
    ExpectLinesAt(RunMember(kRhClimbHh, HeidenhainExample(2)).program, {{30, "CC IX-0,0141 IZ-10,123"}});
}
