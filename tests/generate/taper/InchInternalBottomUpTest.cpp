// Internal conical threads in inches, cut from the bottom up: right-hand climb and its mirror
// image, left-hand conventional, in both languages. These members fit their own clearance and
// entry-arc radius at the bottom of the first loop.
#include "InchInternalTestSupport.h"

#include "core/VbNumbers.h"

using namespace zq;
using namespace zq::taper;
using namespace zq::taper::inchtest;

namespace {

// Expected ISO program for one right-hand turn cut upward from WorkedExampleArgs(1). A G01 line at
// the approach feed takes compensation. A quarter entry arc about (0.0970, 0), radius 0.3207,
// reaches the cone at Z-0.0714, one pitch below the top. Eight G03 helix arcs rise 0.0089 each,
// the radius following Rmaj + z/T from 0.42 - 0.0714/32 = 0.4178 to 0.4200 at Z0. A quarter exit
// arc about (0.0993, 0) ends at X0.0993; start and retract are on the axis.
const char* const kRightOneTurn = R"(%
O0001(ZQINRH CLIMB INCH CYCLES =1)
(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=0)
G90 G00 G57 X0. Y0.
G43 H10 Z2. M3 S3000
Z-0.0859
G01 G41 D60 X0.0970 Y-0.3207 F4.00
G03 X0.4178 Y0Z-0.0714I0J0.3207 F4.00
G03 X0.2956 Y0.2956 Z-0.0625 I-0.4179 J0.0003 F12.00
G03 X-0.0000 Y0.4183 Z-0.0536 I-0.2959 J-0.2955
G03 X-0.2960 Y0.2960 Z-0.0446 I-0.0003 J-0.4185
G03 X-0.4189 Y-0.0000 Z-0.0357 I0.2959 J-0.2963
G03 X-0.2964 Y-0.2964 Z-0.0268 I0.4190 J-0.0003
G03 X0.0000 Y-0.4194 Z-0.0179 I0.2967 J0.2963
G03 X0.2968 Y-0.2968 Z-0.0089 I0.0003 J0.4196
G03 X0.4200 Y0.0000 Z0.0000 I-0.2966 J0.2971
G03 X0.0993 Y0.3207 Z0.0145 I-0.3207 J0
G00 G40 X0. Y0.
G90 G00 Z2.0000
G49 M5
M30
%)";

// Expected ISO program for two left-hand loops, header Second Loop Teeth=1, with G02 arcs, G42 and
// mirrored Y. The first loop climbs from Z-0.1429 to Z-0.0714, and the second, one pitch higher,
// climbs from there to Z0. The second loop enters at 0.0962, the X where the first exit arc ended.
// Its first return to the axis writes X0 Y0 without points and its second X0. Y0.; the comparison
// is exact, so both forms must stay.
const char* const kLeftTwoLoops = R"(%
O0001(ZQINLH CONVENTIONAL INCH CYCLES =1)
(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=1)
G90 G00 G57 X0 Y0
G43 H10 Z2. M3 S3000
Z-0.1575
G01 G42 D60 X0.0939 Y0.3216 F4.00
G02 X0.4155 Y0Z-0.1429I0 J-0.3216 F4.00
G02 X0.2940 Y-0.2940 Z-0.1339 I-0.4157 J-0.0003 F12.00
G02 X-0.0000 Y-0.4161 Z-0.1250 I-0.2944 J0.2939
G02 X-0.2944 Y-0.2944 Z-0.1161 I-0.0003 J0.4162
G02 X-0.4167 Y0.0000 Z-0.1071 I0.2943 J0.2948
G02 X-0.2948 Y0.2948 Z-0.0982 I0.4168 J0.0003
G02 X0.0000 Y0.4172 Z-0.0893 I0.2952 J-0.2947
G02 X0.2952 Y0.2952 Z-0.0804 I0.0003 J-0.4173
G02 X0.4178 Y-0.0000 Z-0.0714 I-0.2951 J-0.2955
G02 X0.0962 Y-0.3216 Z-0.0568 I-0.3216 J0
G00 G40 X0 Y0
Z-0.0860
G01 G42 D60 X0.0962 Y0.3216 F4.00
G02 X0.4178 Y0Z-0.0714I0 J-0.3216 F4.00
G02 X0.2956 Y-0.2956 Z-0.0625 I-0.4179 J-0.0003 F12.00
G02 X-0.0000 Y-0.4183 Z-0.0536 I-0.2959 J0.2955
G02 X-0.2960 Y-0.2960 Z-0.0446 I-0.0003 J0.4185
G02 X-0.4189 Y0.0000 Z-0.0357 I0.2959 J0.2963
G02 X-0.2964 Y0.2964 Z-0.0268 I0.4190 J0.0003
G02 X0.0000 Y0.4194 Z-0.0179 I0.2967 J-0.2963
G02 X0.2968 Y0.2968 Z-0.0089 I0.0003 J-0.4196
G02 X0.4200 Y-0.0000 Z0.0000 I-0.2966 J-0.2971
G02 X0.0984 Y-0.3216 Z0.0146 I-0.3216 J0
G00 G40 X0. Y0.
G90 G00 Z2.0000
G49 M5
M30
%)";

// Two turns with a small tool: the fitted clearance reaches its cap, the entry line is rapid.
const char* const kConversationalRightTwoTurns = R"(BEGIN PGM 1 INCH
; ZQINRH CLIMB INCH CYCLES =2
; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=0
TOOL CALL 10 Y S2500
L  X0 Z0 R0 FMAX M3
L  Y-0.1529 FMAX
L X0.1882 Z0.2273 IY0 RL FMAX
CC IX0 IZ-0.2273
CP IPA90.0 Y-0.1429 DR+  F5.50
CC IX-0.4157 IZ-0.0003
CP IPA45.0 Y-0.1339 DR+ F16.25
CC IX-0.2944 IZ0.2939
CP IPA45.0 Y-0.1250 DR+
CC IX-0.0003 IZ0.4162
CP IPA45.0 Y-0.1161 DR+
CC IX0.2943 IZ0.2948
CP IPA45.0 Y-0.1071 DR+
CC IX0.4168 IZ0.0003
CP IPA45.0 Y-0.0982 DR+
CC IX0.2952 IZ-0.2947
CP IPA45.0 Y-0.0893 DR+
CC IX0.0003 IZ-0.4173
CP IPA45.0 Y-0.0804 DR+
CC IX-0.2951 IZ-0.2955
CP IPA45.0 Y-0.0714 DR+
CC IX-0.4179 IZ-0.0003
CP IPA45.0 Y-0.0625 DR+
CC IX-0.2959 IZ0.2955
CP IPA45.0 Y-0.0536 DR+
CC IX-0.0003 IZ0.4185
CP IPA45.0 Y-0.0446 DR+
CC IX0.2959 IZ0.2963
CP IPA45.0 Y-0.0357 DR+
CC IX0.4190 IZ0.0003
CP IPA45.0 Y-0.0268 DR+
CC IX0.2967 IZ-0.2963
CP IPA45.0 Y-0.0179 DR+
CC IX0.0003 IZ-0.4196
CP IPA45.0 Y-0.0089 DR+
CC IX-0.2966 IZ-0.2971
CP IPA45.0 Y0.0000 DR+
CC IX-0.2273 IZ0
CP IPA90.0 Y0.0100 DR+
L X0. Z0. R0 FMAX
L Y1.5000 FMAX M30
END PGM 1 INCH)";

// Left hand, two loops: no "R0" on the spindle line, comments without a blank after ";",
// two blanks in the first return to the axis and in the second start-height line.
const char* const kConversationalLeftTwoLoops = R"(BEGIN PGM 1 INCH
;ZQINLH CONVENTIONAL INCH CYCLES =1
;Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=2
TOOL CALL 10 Y S3000
L  X0 Z0 FMAX M3
L  Y-0.2290 FMAX
L X0.0905 Z-0.3229 IY0 RR F4.00
CC IX0 IZ0.3229
CP IPA-90.0 Y-0.2143 DR-  F4.00
CC IX-0.4134 IZ0.0003
CP IPA-45.0 Y-0.2054 DR- F12.00
CC IX-0.2928 IZ-0.2923
CP IPA-45.0 Y-0.1964 DR-
CC IX-0.0003 IZ-0.4140
CP IPA-45.0 Y-0.1875 DR-
CC IX0.2927 IZ-0.2932
CP IPA-45.0 Y-0.1786 DR-
CC IX0.4146 IZ-0.0003
CP IPA-45.0 Y-0.1696 DR-
CC IX0.2936 IZ0.2931
CP IPA-45.0 Y-0.1607 DR-
CC IX0.0003 IZ0.4151
CP IPA-45.0 Y-0.1518 DR-
CC IX-0.2935 IZ0.2940
CP IPA-45.0 Y-0.1429 DR-
CC IX-0.3229 IZ0
CP IPA-90.0 Y-0.1281 DR-
L X0.  Z0. R0 FMAX
L  Y-0.0860 FMAX
L X0.0949 Z-0.3229 IY0 RR F4.00
CC IX0 IZ0.3229
CP IPA-90.0 Y-0.0714 DR-  F4.00
CC IX-0.4179 IZ0.0003
CP IPA-45.0 Y-0.0625 DR- F12.00
CC IX-0.2959 IZ-0.2955
CP IPA-45.0 Y-0.0536 DR-
CC IX-0.0003 IZ-0.4185
CP IPA-45.0 Y-0.0446 DR-
CC IX0.2959 IZ-0.2963
CP IPA-45.0 Y-0.0357 DR-
CC IX0.4190 IZ-0.0003
CP IPA-45.0 Y-0.0268 DR-
CC IX0.2967 IZ0.2963
CP IPA-45.0 Y-0.0179 DR-
CC IX0.0003 IZ0.4196
CP IPA-45.0 Y-0.0089 DR-
CC IX-0.2966 IZ0.2971
CP IPA-45.0 Y0.0000 DR-
CC IX-0.3229 IZ0
CP IPA-90.0 Y0.0146 DR-
L X0. Z0. R0 FMAX
L Y2.0000 FMAX M30
END PGM 1 INCH)";

} // namespace

// exitX1 rounded to four decimals with a point must read as the exit arc's X0.0993.
TEST(InchInternalBottomUp, WritesOneTurnOfTheRightHand)
{
    const TaperOutcome out = RunInch("WriteTaperInternalRHClimbIsoInch", WorkedExampleArgs(1));
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_EQ(out.program, Crlf(kRightOneTurn));
    EXPECT_FALSE(out.twoLoops);
    EXPECT_EQ(FormatNumber(out.exitX1, u"0.0000", u"."), QStringLiteral("0.0993"));
}

// Two loops with the header's Second Loop Teeth=1; both exit X values must equal the X printed on
// their exit arcs.
TEST(InchInternalBottomUp, WritesTwoLoopsOfTheLeftHand)
{
    const TaperOutcome out = RunInch("WriteTaperInternalLHConventionalIsoInch", WorkedExampleArgs(3, 1));
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_EQ(out.program, Crlf(kLeftTwoLoops));
    EXPECT_TRUE(out.twoLoops);
    EXPECT_EQ(FormatNumber(out.exitX1, u"0.0000", u"."), QStringLiteral("0.0962"));
    EXPECT_EQ(FormatNumber(out.exitX2, u"0.0000", u"."), QStringLiteral("0.0984"));
}

// The state starts at 11 to 14 so any change shows. One loop writes only the first entry and exit
// X, 0.18822 being the X0.1882 of the approach line, and the second pair keeps 13 and 14.
TEST(InchInternalBottomUp, WritesTheConversationalRightHandAndItsTaperXValues)
{
    TaperXValues state{11, 12, 13, 14};
    const TaperOutcome out = RunInch("WriteTaperInternalRHClimbHeidenhainInch", SmallToolArgs(2), state);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_EQ(out.program, Crlf(kConversationalRightTwoTurns));
    EXPECT_DOUBLE_EQ(state.TaperEntryX1, 0.18821738347764308);
    EXPECT_DOUBLE_EQ(state.TaperExitX1, 0.1926816691915256);
    EXPECT_EQ(state.TaperEntryX2, 13);
    EXPECT_EQ(state.TaperExitX2, 14);
}

// The second loop lies two pitches above the first, so both second values exceed the first by
// 2·(1/14)/32 = 0.004464. Within each loop the exit X exceeds the entry X by one pitch over the
// taper, 0.002232.
TEST(InchInternalBottomUp, WritesTheConversationalLeftHandTwoLoops)
{
    TaperXValues state;
    const TaperOutcome out = RunInch("WriteTaperInternalLHConventionalHeidenhainInch", WorkedExampleArgs(3, 2), state);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_EQ(out.program, Crlf(kConversationalLeftTwoLoops));
    EXPECT_DOUBLE_EQ(state.TaperEntryX1, 0.090451608358540658);
    EXPECT_DOUBLE_EQ(state.TaperExitX1, 0.092683751215583754);
    EXPECT_DOUBLE_EQ(state.TaperEntryX2, 0.094915894072826357);
    EXPECT_DOUBLE_EQ(state.TaperExitX2, 0.097148036929868398);
}

TEST(InchInternalBottomUp, IgnoresTheEntryArcOfTheDispatch)
{
    // t and s are the dispatch's entry-arc values. These members fit their own, so changing them
    // leaves the program and the taper X values identical, for an ISO and a conversational member.
    for (const char* member : {"WriteTaperInternalRHClimbIsoInch", "WriteTaperInternalLHConventionalHeidenhainInch"}) {
        TaperArgs a = WorkedExampleArgs(3, 1);
        TaperXValues first, second;
        const TaperOutcome one = RunInch(member, a, first);
        a.t = 0.01;
        a.s = 1.0 / 25.4;
        const TaperOutcome two = RunInch(member, a, second);
        EXPECT_EQ(one.program, two.program) << member;
        EXPECT_EQ(first.TaperEntryX1, second.TaperEntryX1);
        EXPECT_EQ(first.TaperExitX2, second.TaperExitX2);
    }
}

TEST(InchInternalBottomUp, HeightThatIsZeroOnlyInExactArithmeticKeepsItsSign)
{
    // With 12 threads per inch the last point of a turn ending at the top comes out 1.4e-17
    // below it: written as "-0.0000". With 14 threads per inch it is exactly 0.
    TaperArgs a = WorkedExampleArgs(1);
    a.pitch = 1.0 / 12;
    const QStringList iso = Lines(RunInch("WriteTaperInternalRHClimbIsoInch", a).program);
    // Index 15 is the eighth helix arc, ending at the top; index 24 is the matching CP line in the
    // conversational program.
    EXPECT_EQ(iso[15], QStringLiteral("G03 X0.4200 Y0.0000 Z-0.0000 I-0.2966 J0.2971"));
    const QStringList conv = Lines(RunInch("WriteTaperInternalRHClimbHeidenhainInch", a).program);
    EXPECT_EQ(conv[24], QStringLiteral("CP IPA45.0 Y-0.0000 DR+"));
    EXPECT_EQ(Lines(RunInch("WriteTaperInternalRHClimbIsoInch", WorkedExampleArgs(1)).program)[15],
              QStringLiteral("G03 X0.4200 Y0.0000 Z0.0000 I-0.2966 J0.2971"));
}

// Indices 6 and 19 are the two approach lines in ISO, and 6 and 29 in the conversational program,
// where each arc takes a CC and a CP line. The ISO line has no G01, so it stays in the rapid mode
// of the Z move before it; the conversational one ends in FMAX.
TEST(InchInternalBottomUp, ApproachFormFollowsTheFittedClearanceInBothLoops)
{
    // A 0.16 in tool: the clearance reaches its cap, both loops approach at rapid.
    TaperArgs small = SmallToolArgs(3);
    small.teeth = 1;
    const QStringList iso = Lines(RunInch("WriteTaperInternalRHClimbIsoInch", small).program);
    EXPECT_TRUE(iso[6].startsWith(QLatin1String("G41 D60 X"))) << iso[6].toStdString();
    EXPECT_TRUE(iso[19].startsWith(QLatin1String("G41 D60 X"))) << iso[19].toStdString();
    const QStringList conv = Lines(RunInch("WriteTaperInternalLHConventionalHeidenhainInch", small).program);
    EXPECT_TRUE(conv[6].endsWith(QLatin1String(" IY0 RR FMAX"))) << conv[6].toStdString();
    EXPECT_TRUE(conv[29].endsWith(QLatin1String(" IY0 RR FMAX"))) << conv[29].toStdString();
    // Both loops keep the first loop's t: the same side word in both approach lines.
    EXPECT_EQ(WordValue(iso[6], "Y"), WordValue(iso[19], "Y"));
    // Y in ISO and Z in the conversational program carry the approach line's side coordinate.
    EXPECT_EQ(WordValue(conv[6], "Z"), WordValue(conv[29], "Z"));
}

TEST(InchInternalBottomUp, EveryWrittenHelixPointLiesOnTheCone)
{
    for (qint16 Q : {qint16(1), qint16(2), qint16(3)}) {
        const TaperArgs a = WorkedExampleArgs(Q, 2);
        const QStringList iso = Lines(RunInch("WriteTaperInternalRHClimbIsoInch", a).program);
        int points = 0;
        // The entry arc writes "Y0Z-0.0714I0" with no blank before I, so the filter skips it along
        // with the exit arcs ending in J0.
        for (const QString& line : iso) {
            // Helix arcs: every arc line with an I word that is not a quarter-circle exit.
            if (!line.startsWith(QLatin1String("G03 X")) || !line.contains(QLatin1String(" I"))
                || line.endsWith(QLatin1String(" J0")))
                continue;
            const double x = WordValue(line, "X"), y = WordValue(line, "Y"), z = WordValue(line, "Z");
            // 0.0001 allows for the four-decimal rounding of X, Y and Z.
            EXPECT_NEAR(std::sqrt(x * x + y * y), a.Rmaj + z / a.T, 0.0001) << line.toStdString();
            ++points;
        }
        // Eight helix points per turn or loop: one turn 8, two turns 16, two one-turn loops 16.
        EXPECT_EQ(points, Q == 2 ? 16 : Q == 1 ? 8 : 16) << Q;
    }
}

// Each member must refuse with a message naming the entry arc, write nothing and leave the first
// taper X pair as given.
TEST(InchInternalBottomUp, RefusesALoopWithoutEntryArc)
{
    // A tool exactly as wide as the thread at the bottom of the loop: v = 0 after the fitting.
    TaperArgs a = WorkedExampleArgs(1);
    a.pitch = 0.125;
    a.T = 32;
    a.Rt = 0.25;
    a.Rmaj = 0.25390625;  // Rb = Rmaj - P / T = 0.25 exactly
    a.Rmin = a.Rmaj - 0.03;
    for (const char* member : {"WriteTaperInternalRHClimbIsoInch", "WriteTaperInternalRHClimbHeidenhainInch",
                               "WriteTaperInternalLHConventionalIsoInch", "WriteTaperInternalLHConventionalHeidenhainInch"}) {
        TaperXValues state{1, 2, 3, 4};
        const TaperOutcome out = RunInch(member, a, state);
        EXPECT_FALSE(out.written) << member;
        EXPECT_TRUE(out.program.isEmpty()) << member;
        EXPECT_TRUE(out.refusal.contains(QLatin1String("entry arc"))) << out.refusal.toStdString();
        EXPECT_EQ(state.TaperEntryX1, 1) << member;
        EXPECT_EQ(state.TaperExitX1, 2) << member;
    }
}

TEST(InchInternalBottomUp, LineCountsByBlockKind)
{
    struct Case { const char* member; qint16 Q; int lines; };
    const Case cases[] = {
        {"WriteTaperInternalRHClimbIsoInch", 1, 22},
        {"WriteTaperInternalLHConventionalIsoInch", 2, 30},
        {"WriteTaperInternalRHClimbIsoInch", 3, 35},
        {"WriteTaperInternalLHConventionalHeidenhainInch", 1, 30},
        {"WriteTaperInternalRHClimbHeidenhainInch", 2, 46},
        {"WriteTaperInternalRHClimbHeidenhainInch", 3, 53},
    };
    for (const Case& c : cases) {
        const TaperOutcome out = RunInch(c.member, WorkedExampleArgs(c.Q, 1));
        ASSERT_TRUE(out.written) << c.member;
        EXPECT_EQ(Lines(out.program).size(), c.lines) << c.member << " Q=" << c.Q;
    }
}

// Each case must be refused with a non-empty message and nothing written.
TEST(InchInternalBottomUp, RefusesDimensionsBeyondAnyThreadBeforeFitting)
{
    // A clearance of 1e14 in would not change by a step of 0.05 mm: the fitting would never end.
    TaperArgs hugeMinor = WorkedExampleArgs(1);
    hugeMinor.Rmin = 1e14;
    TaperArgs hugeMajor = WorkedExampleArgs(3, 1);
    hugeMajor.Rmaj = 1e200;
    TaperArgs hugeTool = WorkedExampleArgs(2);
    hugeTool.Rt = 5000;
    for (const TaperArgs& a : {hugeMinor, hugeMajor, hugeTool}) {
        const TaperOutcome out = RunInch("WriteTaperInternalRHClimbIsoInch", a);
        EXPECT_FALSE(out.written);
        EXPECT_TRUE(out.program.isEmpty());
        EXPECT_FALSE(out.refusal.isEmpty());
    }
}
