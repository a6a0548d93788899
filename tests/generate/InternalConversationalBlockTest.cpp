/*
 * Checks the internal-thread conversational writer by comparing whole program texts and single
 * lines. Two routes feed it: RunConversational passes hand-set inputs and geometry straight to
 * WriteInternalConversationalBlock, while Generate first runs ComputeStraightGeometry and then
 * lets WriteStraightBlock choose the member from Method and RL. Expected texts are built with
 * JoinProgram and split with ProgramLinesOf, both at CR LF, so a leading "" stands for the line
 * break written before BEGIN PGM.
 */
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"
#include "tests/generate/ProgramTestSupport.h"

#include <gtest/gtest.h>

using namespace zq;
using zq::test::JoinProgram;
using zq::test::ProgramLinesOf;

namespace {

// The worked program: 1 cycle, speed 955.7, start depth 20.31847, entry point (4.1, 3.9), entry
// radius 3.9, thread radius 8, ArcZ 0.18153, pitch 1.5, clearance 0.5, feeds 29 and 143, Zr 5.
void WorkedProgram(StraightInputs* in, StraightGeometry* g)
{
    in->EI = QStringLiteral("I");
    in->CYCLES = 1;
    // Written as S955: the spindle speed keeps only its whole part for internal threads.
    in->N_SpindleSpeed = 955.7;
    in->CL_Clearance = 0.5;
    in->PitchMM = 1.5;
    in->PathType = kPathContinues;
    in->IsHeidenhain = true;
    // Printed negated to three decimals as IY-20.318 on the start move.
    g->StartDepth = 20.31847;
    g->EntryStartX = 4.1;
    g->EntryStartY = 3.9;
    // The entry radius gives IZ-3.900 on the entry line, the entry arc centre CC IX0 IZ3.900 and
    // the exit arc centre CC IX-3.900.
    g->Re_RadiusOfTangentEntrance = 3.9;
    // The helix centre is CC IX-8.000 IZ0, one thread radius from the end of the entry arc.
    g->ThreadRadius = 8;
    // Each entry and exit arc climbs or sinks IY-0.182, the rounded ArcZ.
    g->ArcZ = 0.18153;
    g->ApproachFeed = 29;
    g->HelixFeed = 143;
    g->Zr = 5;
}

QString RunConversational(const StraightInputs& in, const StraightGeometry& g, StraightMember member)
{
    ProgramLines lines;  // the generator hands an empty text
    // The number formatter follows in.Inch, so the same inputs write MM or INCH words.
    WriteInternalConversationalBlock(
        in, g, member,
        ProgramNumbers(in.Inch ? ProgramUnit::Inch : ProgramUnit::Metric, ProgramDialect::Conversational),
        lines);
    return lines.Take();
}

StraightInputs M20(const char* method, const char* rl, const QString& path, int cycles)
{
    StraightInputs in;
    in.EI = QStringLiteral("I");
    in.MajorDia = 20;
    in.MinorDia = 17.3;
    in.Ro1Dia = 20;
    in.PitchMM = 2.5;
    in.RL = QString::fromLatin1(rl);
    in.Length = 20;
    in.D2 = 12;
    in.Le = 9.75;
    // A clearance of zero or below makes the entry line run at the approach feed (F28 here) rather
    // than FMAX.
    in.CL_Clearance = -0.2;
    in.Method = QString::fromLatin1(method);
    in.CYCLES = cycles;
    in.N_SpindleSpeed = 955.7;
    in.F2_FeedAtToolCentre = 143.4;
    // 28.5 prints as F28, since metric feeds are rounded half to even; 143.4 prints as F143.
    in.F2_ApproachFeedAtToolCenter = 28.5;
    in.Zr_ZAxisRetraction = 5;
    in.PathType = path;
    // With this flag set, WriteStraightBlock writes the conversational dialect; the ISO tests
    // leave it unset and get ISO words.
    in.IsHeidenhain = true;
    return in;
}

QString Generate(const StraightInputs& in)
{
    // EXPECT rather than ASSERT, so a failed check still lets the writer run and its text be
    // compared.
    const StraightGeometry g = ComputeStraightGeometry(in);
    EXPECT_EQ(g.Check, StraightCheck::Passed);
    ProgramLines lines;
    EXPECT_TRUE(WriteStraightBlock(in, g, lines));
    return lines.Take();
}

} // namespace

TEST(InternalConversationalBlock, WorkedProgram)
{
    StraightInputs in;
    StraightGeometry g;
    WorkedProgram(&in, &g);
    const QString expected = JoinProgram(
        {"", "BEGIN PGM 1 MM", ";ZQINRH CONVENTIONAL  CYCLES= 1", "TOOL CALL 10 Y S955",
         "L X0 Z0 R0 FMAX M3", "L IX0 IZ0 IY-20.318 FMAX", "L IX4.100 IZ-3.900 IY0 RR FMAX",
         "CC IX0 IZ3.900", "CP IPA-90.0 IY-0.182 DR-  F29", "CC IX-8.000 IZ0",
         "CP IPA-360.0 IY-1.500 DR- F143", "CC IX-3.900 IZ0", "CP IPA-90.0 IY-0.182 DR-",
         "L IX-4.100 IZ-3.900 R0 FMAX", "L Y5.000 FMAX M30", "END PGM 1 MM"});
    // RightConventional is a downward member: the start move, arcs and helix all carry negative
    // IY.
    const QString program = RunConversational(in, g, StraightMember::RightConventional);
    EXPECT_EQ(program, expected);
    EXPECT_EQ(ProgramLinesOf(program).size(), 16);
    // The leading CR LF comes from the writer breaking the line before its first line, even on an
    // empty text.
    EXPECT_TRUE(program.startsWith("\r\nBEGIN PGM 1 MM\r\n"));
    EXPECT_FALSE(program.endsWith("\r\n"));

    // One cycle: an interrupted path writes the same lines.
    in.PathType = kPathInterrupted;
    EXPECT_EQ(RunConversational(in, g, StraightMember::RightConventional), expected);
}

TEST(InternalConversationalBlock, WorkedProgramVariants)
{
    StraightInputs in;
    StraightGeometry g;
    WorkedProgram(&in, &g);
    in.CL_Clearance = 0;
    // Index 6 is the entry line; a zero clearance swaps FMAX for the approach feed F29.
    EXPECT_EQ(ProgramLinesOf(RunConversational(in, g, StraightMember::RightConventional))[6],
              "L IX4.100 IZ-3.900 IY0 RR F29");
    in.CL_Clearance = -1;
    EXPECT_EQ(ProgramLinesOf(RunConversational(in, g, StraightMember::RightConventional))[6],
              "L IX4.100 IZ-3.900 IY0 RR F29");
    g.StartDepth = -0.4;
    // Index 5 is the start move; a negative start depth flips to a positive IY0.400.
    EXPECT_EQ(ProgramLinesOf(RunConversational(in, g, StraightMember::RightConventional))[5],
              "L IX0 IZ0 IY0.400 FMAX");
    // An upward member prints the negated start depth without a test.
    EXPECT_EQ(ProgramLinesOf(RunConversational(in, g, StraightMember::RightClimb))[5], "L IX0 IZ0 IY0.400 FMAX");
    g.StartDepth = 2;
    // LeftConventional is upward, yet a positive depth of 2 still prints negated as IY-2.000.
    EXPECT_EQ(ProgramLinesOf(RunConversational(in, g, StraightMember::LeftConventional))[5],
              "L IX0 IZ0 IY-2.000 FMAX");
}

TEST(InternalConversationalBlock, NoCycles)
{
    StraightInputs in;
    StraightGeometry g;
    WorkedProgram(&in, &g);
    in.CYCLES = 0;
    // With no cycles the count after "CYCLES=" is blank, and only the start move comes before the
    // retraction.
    EXPECT_EQ(RunConversational(in, g, StraightMember::LeftClimb),
              JoinProgram({"", "BEGIN PGM 1 MM", ";ZQINLH CLIMB CYCLES= ", "TOOL CALL 10 Y S955",
                           "L X0 Z0 R0 FMAX M3", "L IX0 IZ0 IY-20.318 FMAX", "L Y5.000 FMAX M30",
                           "END PGM 1 MM"}));
}

TEST(InternalConversationalBlock, RightHandClimbInterrupted)
{
    // One interrupted cycle of the upward RH climb member: entry, entry arc up 0.513, one helix
    // turn up 2.5, exit arc up 0.513, return to the axis.
    const char* cycle[] = {"L IX2.247 IZ7.753 IY0 RL F28", "CC IX0 IZ-7.753",
                           "CP IPA90.0 IY0.513 DR+  F28", "CC IX-10.000 IZ0",
                           "CP IPA360.0 IY2.500 DR+ F143", "CC IX-7.753 IZ0",
                           "CP IPA90.0 IY0.513 DR+", "L IX-2.247 IZ7.753 R0 FMAX"};
    std::vector<const char*> expected = {"", "BEGIN PGM 1 MM", ";ZQINRH CLIMB  Cycles= 2",
                                         "TOOL CALL 10 Y S955", "L X0 Z0 R0 FMAX M3",
                                         "L IX0 IZ0 IY-20.513 FMAX"};
    expected.insert(expected.end(), std::begin(cycle), std::end(cycle));
    // The step between cycles: 0.513 + 2.5 + 0.513 + 3.975 = 7.501, which matches three whole
    // pitches of 2.5 within rounding.
    expected.push_back("L IX0 IZ0 IY3.975 FMAX");
    expected.insert(expected.end(), std::begin(cycle), std::end(cycle));
    expected.push_back("L Y5.000 FMAX M30");
    expected.push_back("END PGM 1 MM");
    // Six opening lines with the leading blank, two cycles of eight lines, one step and two
    // closing lines make 25.
    ASSERT_EQ(expected.size(), 1 + 9 * 2 + 6u);
    EXPECT_EQ(Generate(M20("Climb", "R", kPathInterrupted, 2)), JoinProgram(expected));
}

TEST(InternalConversationalBlock, LeftHandMembersContinuous)
{
    // A continuous path writes one entry arc, one helix turn per cycle and one exit arc; LH
    // conventional is upward, so it starts 20.513 down and every IY is positive.
    EXPECT_EQ(Generate(M20("Conventional", "L", kPathContinues, 2)),
              JoinProgram({"", "BEGIN PGM 1 MM", ";ZQINLH CONVENTIONAL CYCLES= 2", "TOOL CALL 10 Y S955",
                           "L X0 Z0 R0 FMAX M3", "L IX0 IZ0 IY-20.513 FMAX",
                           "L IX2.247 IZ-7.753 IY0 RR F28", "CC IX0 IZ7.753",
                           "CP IPA-90.0 IY0.513 DR-  F28", "CC IX-10.000 IZ0",
                           "CP IPA-360.0 IY2.500 DR- F143", "CC IX-10.000 IZ0",
                           "CP IPA-360.0 IY2.500 DR- F143", "CC IX-7.753 IZ0",
                           "CP IPA-90.0 IY0.513 DR-", "L IX-2.247 IZ-7.753 R0 FMAX",
                           "L Y5.000 FMAX M30", "END PGM 1 MM"}));
    // Downward, two whole pitches: 20 - 0.513 - 2 x 2.5 = 14.487.
    EXPECT_EQ(Generate(M20("Climb", "L", kPathContinues, 2)),
              JoinProgram({"", "BEGIN PGM 1 MM", ";ZQINLH CLIMB CYCLES= 2", "TOOL CALL 10 Y S955",
                           "L X0 Z0 R0 FMAX M3", "L IX0 IZ0 IY-14.487 FMAX",
                           "L IX2.247 IZ7.753 IY0 RL F28", "CC IX0 IZ-7.753",
                           "CP IPA90.0 IY-0.513 DR+  F28", "CC IX-10.000 IZ0",
                           "CP IPA360.0 IY-2.500 DR+ F143", "CC IX-10.000 IZ0",
                           "CP IPA360.0 IY-2.500 DR+ F143", "CC IX-7.753 IZ0",
                           "CP IPA90.0 IY-0.513 DR+", "L IX-2.247 IZ7.753 R0 FMAX",
                           "L Y5.000 FMAX M30", "END PGM 1 MM"}));
}

TEST(InternalConversationalBlock, InchRightHandConventionalContinuous)
{
    StraightInputs in = M20("Conventional", "R", kPathContinues, 3);
    in.Inch = true;
    in.F2_FeedAtToolCentre = 5.6457;
    in.F2_ApproachFeedAtToolCenter = 1.1;
    in.Zr_ZAxisRetraction = 0.2;
    // Every length four decimals of inches: start depth 20 - 0.512728 - 7.5 = 11.987272 mm =
    // 0.47194 in; entry point 2.247487 mm = 0.08848 in, entry radius 7.752513 mm = 0.30522 in,
    // ArcZ 0.512728 mm = 0.02019 in, thread radius 10 mm = 0.39370 in, pitch 2.5 mm = 0.09843 in.
    const QString program = Generate(in);
    // Only this inch member writes the leading blanks before some CP and CC lines; the expectation
    // keeps them.
    EXPECT_EQ(program,
              JoinProgram({"", "BEGIN PGM 1 INCH", ";ZQINRH CONVENTIONAL  CYCLES= 3", "TOOL CALL 10 Y S955",
                           "L X0 Z0 R0 FMAX M3", "L IX0 IZ0 IY-0.4719 FMAX",
                           "L IX0.0885 IZ-0.3052 IY0 RR F1.10", "CC IX0 IZ0.3052",
                           " CP IPA-90.0 IY-0.0202 DR-  F1.10", " CC IX-0.3937 IZ0",
                           "CP IPA-360.0 IY-0.0984 DR- F5.65", " CC IX-0.3937 IZ0",
                           "CP IPA-360.0 IY-0.0984 DR- F5.65", " CC IX-0.3937 IZ0",
                           "CP IPA-360.0 IY-0.0984 DR- F5.65", "CC IX-0.3052 IZ0",
                           "CP IPA-90.0 IY-0.0202 DR-", "L IX-0.0885 IZ-0.3052 R0 FMAX",
                           "L Y0.2000 FMAX M30", "END PGM 1 INCH"}));
    // One blank, two helix lines per cycle for three cycles, and 13 other lines.
    EXPECT_EQ(ProgramLinesOf(program).size(), 1 + 2 * 3 + 13);

    // The other inch members have no leading blanks.
    in.Method = QStringLiteral("Climb");
    const QStringList climb = ProgramLinesOf(Generate(in));
    EXPECT_EQ(climb[2], ";ZQINRH CLIMB  Cycles= 3");
    EXPECT_EQ(climb[8], "CP IPA90.0 IY0.0202 DR+  F1.10");
    EXPECT_EQ(climb[9], "CC IX-0.3937 IZ0");
}

TEST(InternalConversationalBlock, AppendsToTheTextItIsGiven)
{
    StraightInputs in;
    StraightGeometry g;
    WorkedProgram(&in, &g);
    ProgramLines lines(QStringLiteral("before"));
    WriteInternalConversationalBlock(in, g, StraightMember::RightConventional,
                                     ProgramNumbers(ProgramUnit::Metric, ProgramDialect::Conversational),
                                     lines);
    // The block follows the given text after a line break, which is where the leading empty line
    // of the other expectations comes from.
    EXPECT_TRUE(lines.Text().startsWith("before\r\nBEGIN PGM 1 MM\r\n"));
}
