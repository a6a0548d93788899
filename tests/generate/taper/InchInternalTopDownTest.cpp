// Internal conical threads in inches, cut from the top down: right-hand conventional and its
// mirror image, left-hand climb, in both languages.
#include "InchInternalTestSupport.h"

#include "core/VbNumbers.h"
#include "generate/taper/TaperFamilies.h"

#include <QtGlobal>

using namespace zq;
using namespace zq::taper;
using namespace zq::taper::inchtest;

namespace {

// The worked program: one turn of a 14-thread, 1/32 taper, 0.84 in bore with a 0.5 in tool.
const char* const kWorkedProgram = R"(%
O0001(ZQINRH CONVENTIONAL INCH CYCLES =1)
(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=0)
G90 G00 G57 X0. Y0.
G43 H10 Z2. M3 S3000
Z0.0070
G01 G42 D60 X0.0999 Y0.3201 F4.00
G02 X0.4200 Y0Z0I0J-0.3201 F4.00
G02 X0.2968 Y-0.2968 Z-0.0089 I-0.4199 J0.0003 F12.00
G02 X-0.0000 Y-0.4194 Z-0.0179 I-0.2965 J0.2969
G02 X-0.2964 Y-0.2964 Z-0.0268 I0.0003 J0.4193
G02 X-0.4189 Y0.0000 Z-0.0357 I0.2965 J0.2961
G02 X-0.2960 Y0.2960 Z-0.0446 I0.4187 J-0.0003
G02 X0.0000 Y0.4183 Z-0.0536 I0.2957 J-0.2961
G02 X0.2956 Y0.2956 Z-0.0625 I-0.0003 J-0.4182
G02 X0.4178 Y-0.0000 Z-0.0714 I-0.2957 J-0.2953
G02 X0.0977 Y-0.3201 Z-0.0784 I-0.3201 J0
G00 G40 X0. Y0.
G90 G00 Z2.0000
G49 M5
M30
%)";

// Two loops two pitches apart, left hand: counter-clockwise, compensation on the left; the
// second loop writes its entry height as a number and keeps "G00" in force.
const char* const kLeftTwoLoops = R"(%
O0001(ZQINLH CLIMB INCH CYCLES =1)
(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=2)
G90 G00 G57 X0 Y0
G43 H10 Z2. M3 S3000
Z0.0144
G01 G41 D60 X0.0999 Y-0.3201 F4.00
G03 X0.4200 Y0Z0I0 J0.3201 F4.00
G03 X0.2968 Y0.2968 Z-0.0089 I-0.4199 J-0.0003 F12.00
G03 X-0.0000 Y0.4194 Z-0.0179 I-0.2965 J-0.2969
G03 X-0.2964 Y0.2964 Z-0.0268 I0.0003 J-0.4193
G03 X-0.4189 Y-0.0000 Z-0.0357 I0.2965 J-0.2961
G03 X-0.2960 Y-0.2960 Z-0.0446 I0.4187 J0.0003
G03 X0.0000 Y-0.4183 Z-0.0536 I0.2957 J0.2961
G03 X0.2956 Y-0.2956 Z-0.0625 I-0.0003 J0.4182
G03 X0.4178 Y0.0000 Z-0.0714 I-0.2957 J0.2953
G03 X0.0977 Y0.3201 Z-0.0858 I-0.3201 J0
G00 G40 X0 Y0
Z-0.1283
G01 G41 D60 X0.0955 Y-0.3201 F4.00
G03 X0.4155 Y0Z-0.1429I0 J0.3201 F4.00
G03 X0.2936 Y0.2936 Z-0.1518 I-0.4154 J-0.0003 F12.00
G03 X-0.0000 Y0.4150 Z-0.1607 I-0.2933 J-0.2938
G03 X-0.2932 Y0.2932 Z-0.1696 I0.0003 J-0.4148
G03 X-0.4144 Y-0.0000 Z-0.1786 I0.2934 J-0.2929
G03 X-0.2928 Y-0.2928 Z-0.1875 I0.4143 J0.0003
G03 X0.0000 Y-0.4139 Z-0.1964 I0.2925 J0.2930
G03 X0.2924 Y-0.2924 Z-0.2054 I-0.0003 J0.4137
G03 X0.4133 Y0.0000 Z-0.2143 I-0.2926 J0.2921
G03 X0.0932 Y0.3201 Z-0.2288 I-0.3201 J0
G00 G40 X0 Y0
G90 G00 Z2.0000
G49 M5
M30
%)";

// Conversational, right hand, with a tool small enough for the clearance to reach its cap:
// the entry line is a rapid move.
const char* const kConversationalRapid = R"(BEGIN PGM 1 INCH
; ZQINRH CONVENTIONAL INCH CYCLES =2
; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=0
TOOL CALL 10 Y S2500
L  X0 Z0 R0 FMAX M3
L Y0.0071 FMAX
L X0.1972 Z-0.2228 IY0 RR FMAX
CC IX0 IZ0.2228
CP IPA-90.0 Y0 DR-  F5.50
CC IX-0.4199 IZ-0.0003
CP IPA-45.0 Y-0.0089 DR- F16.25
CC IX-0.2965 IZ-0.2969
CP IPA-45.0 Y-0.0179 DR-
CC IX0.0003 IZ-0.4193
CP IPA-45.0 Y-0.0268 DR-
CC IX0.2965 IZ-0.2961
CP IPA-45.0 Y-0.0357 DR-
CC IX0.4187 IZ0.0003
CP IPA-45.0 Y-0.0446 DR-
CC IX0.2957 IZ0.2961
CP IPA-45.0 Y-0.0536 DR-
CC IX-0.0003 IZ0.4182
CP IPA-45.0 Y-0.0625 DR-
CC IX-0.2957 IZ0.2953
CP IPA-45.0 Y-0.0714 DR-
CC IX-0.2228 IZ0
CP IPA-90.0 Y-0.0786 DR-
L X0. Z0. R0 FMAX
L Y1.5000 FMAX M30
END PGM 1 INCH)";

// Conversational, left hand, two loops: "L  Y" with two blanks starts both loops, the entry arcs
// turn "DR+" with one blank before the feed, and the last return to the axis writes "Z0".
const char* const kConversationalLeftTwoLoops = R"(BEGIN PGM 1 INCH
; ZQINLH CLIMB INCH CYCLES =1
; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=2
TOOL CALL 10 Y S3000
L X0 Z0 R0 FMAX M3
L  Y0.0144 FMAX
L X0.0999 Z0.3201 IY0 RL F4.00
CC IX0 IZ-0.3201
CP IPA90.0 Y0 DR+ F4.00
CC IX-0.4199 IZ0.0003
CP IPA45.0 Y-0.0089 DR+ F12.00
CC IX-0.2965 IZ0.2969
CP IPA45.0 Y-0.0179 DR+
CC IX0.0003 IZ0.4193
CP IPA45.0 Y-0.0268 DR+
CC IX0.2965 IZ0.2961
CP IPA45.0 Y-0.0357 DR+
CC IX0.4187 IZ-0.0003
CP IPA45.0 Y-0.0446 DR+
CC IX0.2957 IZ-0.2961
CP IPA45.0 Y-0.0536 DR+
CC IX-0.0003 IZ-0.4182
CP IPA45.0 Y-0.0625 DR+
CC IX-0.2957 IZ-0.2953
CP IPA45.0 Y-0.0714 DR+
CC IX-0.3201 IZ0
CP IPA90.0 Y-0.0858 DR+
L X0. Z0. R0 FMAX
L  Y-0.1283 FMAX
L X0.0955 Z0.3201 IY0 RL F4.00
CC IX0 IZ-0.3201
CP IPA90.0 Y-0.1429 DR+ F4.00
CC IX-0.4154 IZ0.0003
CP IPA45.0 Y-0.1518 DR+ F12.00
CC IX-0.2933 IZ0.2938
CP IPA45.0 Y-0.1607 DR+
CC IX0.0003 IZ0.4148
CP IPA45.0 Y-0.1696 DR+
CC IX0.2934 IZ0.2929
CP IPA45.0 Y-0.1786 DR+
CC IX0.4143 IZ-0.0003
CP IPA45.0 Y-0.1875 DR+
CC IX0.2925 IZ-0.2930
CP IPA45.0 Y-0.1964 DR+
CC IX-0.0003 IZ-0.4137
CP IPA45.0 Y-0.2054 DR+
CC IX-0.2926 IZ-0.2921
CP IPA45.0 Y-0.2143 DR+
CC IX-0.3201 IZ0
CP IPA90.0 Y-0.2288 DR+
L X0. Z0 R0 FMAX
L Y2.0000 FMAX M30
END PGM 1 INCH)";

} // namespace

// Both fitted values are compared as text at 15 and 16 significant digits, so even a last-digit
// change in FitEntryArcClearance or in the formula for t fails here. s starts at Rmin - Rt =
// 0.36285 - 0.25 = 0.11285 and the fit brings it to about -0.0092.
TEST(InchInternalTopDown, DispatchFitsTheWorkedExamplesEntryArc)
{
    const EntryArc e = DispatchedEntryArc(0.36285, 0.42, 0.25);
    EXPECT_EQ(QString::number(e.t, 'g', 15), QStringLiteral("0.320074689432719"));
    EXPECT_EQ(QString::number(e.s, 'g', 16), QStringLiteral("-0.009197244094488152"));
}

TEST(InchInternalTopDown, WritesTheWorkedProgram)
{
    // Q = 1 with teeth 0 is the single-loop, single-turn case, and the whole program must match
    // character for character after "\n" is turned into CR LF.
    const TaperOutcome out = RunInch("WriteTaperInternalRHConventionalIsoInch", WorkedExampleArgs(1));
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_EQ(out.program, Crlf(kWorkedProgram));
    // The last line "%" carries no line break after it, so an extra CR LF at the end would fail
    // this even if every line matched.
    EXPECT_FALSE(out.program.endsWith(QLatin1String("\r\n")));
    EXPECT_FALSE(out.twoLoops);
    // exitX1 rounded to four places equals the X of the exit arc in the expected program
    // (X0.0977), tying the reported value to what was written.
    EXPECT_EQ(FormatNumber(out.exitX1, u"0.0000", u"."), QStringLiteral("0.0977"));
}

TEST(InchInternalTopDown, WritesTwoLoopsOfTheLeftHand)
{
    // Q = 3 gives two loops, and teeth 2 puts the second loop two pitches lower, so its radii
    // shrink by 2 P / T = 2 / 14 / 32 = 0.0045 (0.0977 to 0.0932).
    const TaperOutcome out = RunInch("WriteTaperInternalLHClimbIsoInch", WorkedExampleArgs(3, 2));
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_EQ(out.program, Crlf(kLeftTwoLoops));
    EXPECT_TRUE(out.twoLoops);
    EXPECT_EQ(FormatNumber(out.exitX1, u"0.0000", u"."), QStringLiteral("0.0977"));
    EXPECT_EQ(FormatNumber(out.exitX2, u"0.0000", u"."), QStringLiteral("0.0932"));
}

TEST(InchInternalTopDown, WritesTheConversationalProgramAndItsTaperXValues)
{
    // The state starts at 11..14 so the test can see which members the writer overwrites: with one
    // loop only the first pair may change.
    TaperXValues state{11, 12, 13, 14};
    const TaperOutcome out = RunInch("WriteTaperInternalRHConventionalHeidenhainInch", SmallToolArgs(1), state);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_EQ(out.program, Crlf(kConversationalRapid));
    // Rmaj - t and X_17 - t; one loop leaves the second pair as it was.
    EXPECT_DOUBLE_EQ(state.TaperEntryX1, 0.19722565019149341);
    // The exit X is 0.0022 below the entry X, which is one pitch of taper on the radius: (1/14) /
    // 32 = 0.00223.
    EXPECT_DOUBLE_EQ(state.TaperExitX1, 0.1949935073342503);
    EXPECT_EQ(state.TaperEntryX2, 13);
    EXPECT_EQ(state.TaperExitX2, 14);
    EXPECT_EQ(out.exitX1, state.TaperExitX1);
}

TEST(InchInternalTopDown, WritesTheConversationalLeftHandTwoLoops)
{
    // With two loops all four X values are set, so the default-constructed state needs no marker
    // values.
    TaperXValues state;
    const TaperOutcome out = RunInch("WriteTaperInternalLHClimbHeidenhainInch", WorkedExampleArgs(3, 2), state);
    ASSERT_TRUE(out.written) << out.refusal.toStdString();
    EXPECT_EQ(out.program, Crlf(kConversationalLeftTwoLoops));
    // Rounded, these are the X words of the two entry lines (0.0999, 0.0955) and the two exit arc
    // ends (0.0977, 0.0932). Entry and exit differ by P / T = 0.00223, and the loops by 2 P / T =
    // 0.00446.
    EXPECT_DOUBLE_EQ(state.TaperEntryX1, 0.099925310567280989);
    EXPECT_DOUBLE_EQ(state.TaperExitX1, 0.097693167710037887);
    EXPECT_DOUBLE_EQ(state.TaperEntryX2, 0.095461024852995291);
    EXPECT_DOUBLE_EQ(state.TaperExitX2, 0.093228881995753243);
    EXPECT_TRUE(out.twoLoops);
    EXPECT_EQ(out.exitX2, state.TaperExitX2);
}

TEST(InchInternalTopDown, StartHeightsOfOneLoopAndTwoLoopsDiffer)
{
    // With t below the tool radius the one-loop start lies below point 1 (the arcs climb), while
    // two loops start above it.
    TaperArgs a = WorkedExampleArgs(1);
    // t = 0.2 lies below the tool radius 0.25, the case in which the single-loop start height
    // turns negative.
    a.t = 0.2;
    const QStringList one = Lines(RunInch("WriteTaperInternalRHConventionalIsoInch", a).program);
    // Only Q changes, so any difference between the two start heights comes from the block kind
    // and not from the arc.
    a.Q = 3;
    const QStringList two = Lines(RunInch("WriteTaperInternalRHConventionalIsoInch", a).program);
    // atan(-0.05 / 0.22) / 14 / 6.283186 and atan(0.2 / 0.22) / 14 / 6.283186
    EXPECT_EQ(one[5], QStringLiteral("Z-0.0025"));
    EXPECT_EQ(two[5], QStringLiteral("Z0.0084"));
    // The exit arc ends |dA| above the last point: -1/14 + 0.0025.
    EXPECT_EQ(one[16], QStringLiteral("G02 X0.2178 Y-0.2000 Z-0.0689 I-0.2000 J0"));
}

// The s values cover the capped clearance, a smaller positive clearance and a negative one. Only
// the cap turns the entry into a rapid: ISO drops "G01" and the feed, and conversational writes
// FMAX instead of F4.00.
TEST(InchInternalTopDown, ApproachIsRapidOnlyAtTheCappedClearance)
{
    struct Case { double s; const char* iso; const char* conversational; };
    const Case cases[] = {
        {1.0 / 25.4, "G42 D60 X0.0999 Y0.3201", "L X0.0999 Z-0.3201 IY0 RR FMAX"},
        {0.03, "G01 G42 D60 X0.0999 Y0.3201 F4.00", "L X0.0999 Z-0.3201 IY0 RR F4.00"},
        {-0.2, "G01 G42 D60 X0.0999 Y0.3201 F4.00", "L X0.0999 Z-0.3201 IY0 RR F4.00"},
    };
    for (const Case& c : cases) {
        TaperArgs a = WorkedExampleArgs(3, 1);
        // Only s is overridden and t stays as dispatched, so the X and Y of the entry line are the
        // same in every case and only its form may change.
        a.s = c.s;
        const QStringList iso = Lines(RunInch("WriteTaperInternalRHConventionalIsoInch", a).program);
        const QStringList conv = Lines(RunInch("WriteTaperInternalRHConventionalHeidenhainInch", a).program);
        // Index 6 in both languages is the first loop's entry line, following the start height
        // line.
        EXPECT_EQ(iso[6], QLatin1String(c.iso)) << c.s;
        EXPECT_EQ(conv[6], QLatin1String(c.conversational)) << c.s;
        // The second loop takes the same form.
        EXPECT_EQ(iso[19].startsWith(QLatin1String("G01 ")), iso[6].startsWith(QLatin1String("G01 "))) << c.s;
        // The second loop's entry sits at index 29 in the conversational program: the first loop
        // fills 6 to 26 with its entry line and 10 CC and CP pairs, then come the return to the
        // axis and the new height.
        EXPECT_EQ(conv[29].endsWith(QLatin1String("FMAX")), conv[6].endsWith(QLatin1String("FMAX"))) << c.s;
    }
}

// Expected counts for the worked ISO program: one loop takes 22 lines. A second turn adds eight
// helix arcs (30), and a second loop adds a height, an entry line, ten arcs and a retract, 13
// lines (35). In conversational every arc takes a CC and a CP line.
TEST(InchInternalTopDown, LineCountsByBlockKind)
{
    struct Case { const char* member; qint16 Q; int lines; };
    const Case cases[] = {
        {"WriteTaperInternalRHConventionalIsoInch", 1, 22},
        {"WriteTaperInternalRHConventionalIsoInch", 2, 30},
        {"WriteTaperInternalLHClimbIsoInch", 3, 35},
        {"WriteTaperInternalRHConventionalHeidenhainInch", 1, 30},
        {"WriteTaperInternalLHClimbHeidenhainInch", 2, 46},
        {"WriteTaperInternalRHConventionalHeidenhainInch", 3, 53},
    };
    for (const Case& c : cases) {
        // teeth is fixed at 1 in every case, so the counts depend only on the member and Q.
        const TaperOutcome out = RunInch(c.member, WorkedExampleArgs(c.Q, 1));
        ASSERT_TRUE(out.written) << c.member;
        EXPECT_EQ(Lines(out.program).size(), c.lines) << c.member << " Q=" << c.Q;
    }
}

TEST(InchInternalTopDown, TwoTurnsContinueTheSampling)
{
    // Q = 2 with teeth 0 is two turns in one loop: 16 helix arcs fill indices 8 to 23 and the exit
    // arc follows at 24.
    const QStringList iso = Lines(RunInch("WriteTaperInternalRHConventionalIsoInch", WorkedExampleArgs(2)).program);
    // The last helix arc ends two pitches down, 2 P / T inside the major radius.
    EXPECT_EQ(iso[23], QStringLiteral("G02 X0.4155 Y-0.0000 Z-0.1429 I-0.2942 J-0.2937"));
    // The exit arc ends t = 0.3201 inside the last point (0.4155 - 0.3201 = 0.0955) and drops
    // 0.0069 below it.
    EXPECT_EQ(iso[24], QStringLiteral("G02 X0.0955 Y-0.3201 Z-0.1498 I-0.3201 J0"));
}

// With teeth 0 the second loop starts at the height of the first, so its helix lines repeat 13
// lines later in ISO. Only the entry arc differs, writing its Z as "0.0000" instead of "0".
TEST(InchInternalTopDown, SecondLoopWithoutTeethRetracesTheFirst)
{
    const QStringList iso = Lines(RunInch("WriteTaperInternalRHConventionalIsoInch", WorkedExampleArgs(3, 0)).program);
    EXPECT_EQ(iso[7], QStringLiteral("G02 X0.4200 Y0Z0I0 J-0.3201 F4.00"));
    EXPECT_EQ(iso[20], QStringLiteral("G02 X0.4200 Y0Z0.0000I0 J-0.3201 F4.00"));
    for (int i = 8; i <= 16; ++i)
        EXPECT_EQ(iso[i + 13], iso[i]) << i;
    const QStringList conv = Lines(RunInch("WriteTaperInternalRHConventionalHeidenhainInch", WorkedExampleArgs(3, 0)).program);
    // In the conversational program the same entry arc repeats 23 lines later, again differing
    // only in the written Y value.
    EXPECT_EQ(conv[8], QStringLiteral("CP IPA-90.0 Y0 DR-  F4.00"));
    EXPECT_EQ(conv[31], QStringLiteral("CP IPA-90.0 Y0.0000 DR-  F4.00"));
}

TEST(InchInternalTopDown, RefusesWhatCannotBeComputedAndWritesNothing)
{
    struct Case { const char* what; TaperArgs args; };
    TaperArgs atMajor = WorkedExampleArgs(1);
    atMajor.t = atMajor.Rmaj;  // division by zero in the start height
    TaperArgs atSecond = WorkedExampleArgs(3, 2);
    atSecond.t = atSecond.Rmaj - 2 * atSecond.pitch / atSecond.T;  // ... of the second loop
    TaperArgs noRadius = WorkedExampleArgs(1);
    noRadius.t = -0.01;  // would write "J--0.0100"
    TaperArgs degenerate = WorkedExampleArgs(1);
    degenerate.Rmaj = 0;  // every point at the axis: no circle through three of them
    degenerate.T = 1e300;
    TaperArgs huge = WorkedExampleArgs(1);
    huge.Rmaj = 1e200;  // squares overflow
    huge.t = 1;
    // A negative teeth value must be refused as well, even though the loop count and arcs could
    // otherwise be written.
    TaperArgs negativeTeeth = WorkedExampleArgs(3, 0);
    negativeTeeth.teeth = -1;
    // Each case runs through one ISO and one conversational member, so the refusal is checked in
    // both languages and both hands.
    for (const Case& c : {Case{"t = Rmaj", atMajor}, Case{"t = Rmaj2", atSecond}, Case{"t < 0", noRadius},
                          Case{"points on a line", degenerate}, Case{"overflow", huge},
                          Case{"negative teeth", negativeTeeth}}) {
        for (const char* member : {"WriteTaperInternalRHConventionalIsoInch", "WriteTaperInternalLHClimbHeidenhainInch"}) {
            // The state is preset to 1..4 so the test can show a refused run leaves it untouched,
            // while the program stays empty and a refusal text is given.
            TaperXValues state{1, 2, 3, 4};
            const TaperOutcome out = RunInch(member, c.args, state);
            EXPECT_FALSE(out.written) << c.what << ' ' << member;
            EXPECT_TRUE(out.program.isEmpty()) << c.what;
            EXPECT_FALSE(out.refusal.isEmpty()) << c.what;
            EXPECT_EQ(state.TaperEntryX1, 1) << c.what;
            EXPECT_EQ(state.TaperExitX2, 4) << c.what;
        }
    }
}

TEST(InchInternalTopDown, WriterAloneGivesOnlyTheHeaderForOtherBlockKinds)
{
    // The shared checks refuse such a block kind; the family writer itself writes the header.
    for (qint16 Q : {qint16(0), qint16(4), qint16(-1)}) {
        // Q values 0, 4 and -1 lie outside the three block kinds. cycles = 2 and T = 24.5 let the
        // header show that these values are written as given ("CYCLES =2", "Taper=1/24.5").
        TaperArgs a = WorkedExampleArgs(Q, 3);
        a.cycles = 2;
        a.T = 24.5;
        TaperXValues state{1, 2, 3, 4};
        // The family writer is called directly instead of through RunInch, which bypasses the
        // shared checks that would refuse this Q.
        const TaperOutcome iso = WriteInchInternalTaper(Member("WriteTaperInternalLHClimbIsoInch"), a, state);
        EXPECT_EQ(iso.program, Crlf("%\nO0001(ZQINLH CLIMB INCH CYCLES =2)\n"
                                    "(Taper=1/24.5 dAlfa=22.5  Second Loop Teeth=3)")) << Q;
        const TaperOutcome conv = WriteInchInternalTaper(Member("WriteTaperInternalRHConventionalHeidenhainInch"), a, state);
        EXPECT_EQ(conv.program, Crlf("BEGIN PGM 1 INCH\n; ZQINRH CONVENTIONAL INCH CYCLES =2\n"
                                     "; Taper=1/24.5 dAlfa=22.5  Second Loop Teeth=3")) << Q;
        // Writing only the header leaves the taper X values at their preset 1 and 2.
        EXPECT_EQ(state.TaperEntryX1, 1);
        EXPECT_EQ(state.TaperExitX1, 2);
    }
}
