/*
 * Checks the internal-thread ISO writer on a hand-set worked cycle and on geometry computed for a
 * 20 x 2.5 thread, in both units, both hands, both methods and both path types. RunIso calls
 * WriteInternalIsoBlock directly with a text that already holds something, while Generate goes
 * through ComputeStraightGeometry and WriteStraightBlock. The later tests check ProgramNumbers
 * alone: lengths, feeds, spindle speeds and cycle counts in each unit and dialect, plus the locale
 * decimal separator and MakeAllPeriods.
 */
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"
#include "tests/generate/ProgramTestSupport.h"
#include "tests/support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace zq;
using zq::test::JoinProgram;
using zq::test::ProgramLinesOf;

namespace {

// The worked cycle: entry point (9.5, 2.5), entry radius 2.5, ArcZ 0.0614, pitch 1.5, thread
// radius 12, approach feed 120, helix feed 400, positive clearance.
void WorkedCycle(StraightInputs* in, StraightGeometry* g, bool inch)
{
    in->EI = QStringLiteral("I");
    in->CYCLES = 1;
    in->N_SpindleSpeed = 1591.7;
    in->CL_Clearance = 0.5;
    in->PitchMM = 1.5;
    // An interrupted path with one cycle writes no step between cycles.
    in->PathType = kPathInterrupted;
    in->Inch = inch;
    g->EntryStartX = 9.5;
    g->EntryStartY = 2.5;
    g->Re_RadiusOfTangentEntrance = 2.5;
    g->ArcZ = 0.0614;
    g->ThreadRadius = 12;
    // Given in millimetres per minute so the inch formatter's division by 25.4 prints F4.72.
    g->ApproachFeed = inch ? 4.72 * 25.4 : 120;
    // In inch this prints F15.75 (400 / 25.4 = 15.748 rounded to two decimals).
    g->HelixFeed = 400;
    // Printed negated on the start move as Z-18.400 (metric) and not checked in inch.
    g->StartDepth = 18.4;
    g->Zr = 5;
}

QString RunIso(const StraightInputs& in, const StraightGeometry& g, StraightMember member)
{
    // The writer's first line is "%", so this starting text does not survive into the program,
    // unlike the conversational writer, which appends.
    ProgramLines lines(QStringLiteral("whatever the text held"));
    WriteInternalIsoBlock(in, g, member,
                          ProgramNumbers(in.Inch ? ProgramUnit::Inch : ProgramUnit::Metric,
                                         ProgramDialect::Iso),
                          lines);
    return lines.Take();
}

// The thread of the geometry tests (20 x 2.5, minor 17.3, tool 12, clearance -0.2, length 20),
// computed by the frame: entry point (2.247487, 7.752513), entry radius 7.752513, ArcZ 0.512728.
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
    in.CL_Clearance = -0.2;
    in.Method = QString::fromLatin1(method);
    in.CYCLES = cycles;
    in.N_SpindleSpeed = 955.7;
    in.F2_FeedAtToolCentre = 143.4;
    in.F2_ApproachFeedAtToolCenter = 28.5;
    in.Zr_ZAxisRetraction = 5;
    in.PathType = path;
    return in;
}

QString Generate(const StraightInputs& in)
{
    const StraightGeometry g = ComputeStraightGeometry(in);
    EXPECT_EQ(g.Check, StraightCheck::Passed);
    ProgramLines lines;
    EXPECT_TRUE(WriteStraightBlock(in, g, lines));
    return lines.Take();
}

} // namespace

TEST(InternalIsoBlock, WorkedCycleMetric)
{
    StraightInputs in;
    StraightGeometry g;
    WorkedCycle(&in, &g, false);
    const QStringList lines = ProgramLinesOf(RunIso(in, g, StraightMember::RightConventional));
    // %, program number, G57 line, G43 line, start move, five cycle lines, Z retraction, G49 M5,
    // M30 and the closing %.
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[0], "%");
    // 1591.7 keeps its whole part: S1591.
    EXPECT_EQ(lines[3], "G43 H10 Z0 M3 S1591");
    EXPECT_EQ(lines[4], "G91 G00 X0 Y0 Z-18.400");
    // The positive clearance writes the G42 entry without G01 or feed; the arcs use R with radius
    // 2.5 and Z-0.061 from ArcZ 0.0614; the helix centre is I-12.000 from the thread radius; only
    // the first arc and the helix carry a feed.
    EXPECT_EQ(lines.mid(5, 5),
              QStringList({"G42 D60 X9.500 Y2.500 Z0", "G91 G02 X2.500 Y-2.500 Z-0.061 R2.500 F120",
                           "G91 G02 X0 Y0 Z-1.500 I-12.000 J0 F400",
                           "G91 G02 X-2.500 Y-2.500 Z-0.061 R2.500", "G00 G40 X-9.500 Y2.500 Z0"}));
}

TEST(InternalIsoBlock, WorkedCycleInch)
{
    StraightInputs in;
    StraightGeometry g;
    WorkedCycle(&in, &g, true);
    const QStringList lines = ProgramLinesOf(RunIso(in, g, StraightMember::RightConventional));
    ASSERT_EQ(lines.size(), 14);
    EXPECT_EQ(lines[3], "G43 H10 Z0 M3 S1591");
    // 400 mm/min is 15.748 in/min.
    EXPECT_EQ(lines.mid(5, 5),
              QStringList({"G42 D60 X0.3740 Y0.0984 Z0",
                           "G91 G02 X0.0984 Y-0.0984 Z-0.0024 R0.0984 F4.72",
                           "G91 G02 X0 Y0 Z-0.0591 I-0.4724 J0 F15.75",
                           "G91 G02 X-0.0984 Y-0.0984 Z-0.0024 R0.0984",
                           "G00 G40 X-0.3740 Y0.0984 Z0"}));
    EXPECT_EQ(lines[10], "G90 G00 Z0.1969");  // 5 mm
}

TEST(InternalIsoBlock, StartMoveReversesTheStartDepthSign)
{
    StraightInputs in;
    StraightGeometry g;
    WorkedCycle(&in, &g, false);
    // The sign is reversed for a downward (RightConventional) and for another downward member
    // (LeftClimb) alike.
    g.StartDepth = -0.5;
    EXPECT_EQ(ProgramLinesOf(RunIso(in, g, StraightMember::RightConventional))[4],
              "G91 G00 X0 Y0 Z0.500");
    EXPECT_EQ(ProgramLinesOf(RunIso(in, g, StraightMember::LeftClimb))[4], "G91 G00 X0 Y0 Z0.500");
    g.StartDepth = 0;
    // Zero prints without a sign as Z0.000.
    EXPECT_EQ(ProgramLinesOf(RunIso(in, g, StraightMember::RightConventional))[4],
              "G91 G00 X0 Y0 Z0.000");
}

TEST(InternalIsoBlock, NoCyclesNoCompensation)
{
    StraightInputs in;
    StraightGeometry g;
    WorkedCycle(&in, &g, false);
    in.CYCLES = 0;
    // Below 1 the whole part writes nothing, so the G43 line ends in a bare S.
    in.N_SpindleSpeed = 0.9;
    // No cycles means no G41 or G42 line and nothing between the start move and the retraction.
    EXPECT_EQ(RunIso(in, g, StraightMember::RightConventional),
              JoinProgram({"%", "O0001 (ZQINRH CONVENTIONAL  CYCLES= )", "G90 G00 G57 X0 Y0",
                           "G43 H10 Z0 M3 S", "G91 G00 X0 Y0 Z-18.400", "G90 G00 Z5.000", "G49 M5",
                           "M30", "%"}));
}

TEST(InternalIsoBlock, InchRightHandClimbHeader)
{
    StraightInputs in;
    StraightGeometry g;
    WorkedCycle(&in, &g, true);
    in.CYCLES = 4;
    EXPECT_EQ(ProgramLinesOf(RunIso(in, g, StraightMember::RightClimb))[1],
              "O0001 (ZQINRH CLIMB  Operation.Cycles= 4)");
    in.Inch = false;
    in.CYCLES = 123;  // written in full though the pattern has two places
    EXPECT_EQ(ProgramLinesOf(RunIso(in, g, StraightMember::RightClimb))[1],
              "O0001 (ZQINRH CLIMB  Cycles= 123)");
}

TEST(InternalIsoBlock, RightHandConventionalInterrupted)
{
    // Clearance -0.2 makes the entry a G01 move at the approach feed 28.5, written F28.
    const QString cycle[] = {"G01 G42 D60 X2.247 Y7.753 Z0 F28",
                             "G91 G02 X7.753 Y-7.753 Z-0.513 R7.753 F28",
                             "G91 G02 X0 Y0 Z-2.500 I-10.000 J0 F143",
                             "G91 G02 X-7.753 Y-7.753 Z-0.513 R7.753", "G00 G40 X-2.247 Y7.753 Z0"};
    QStringList expected = {"%", "O0001 (ZQINRH CONVENTIONAL  CYCLES= 3)", "G90 G00 G57 X0 Y0",
                            "G43 H10 Z0 M3 S955", "G91 G00 X0 Y0 Z-1.987"};
    for (int i = 0; i < 3; ++i) {
        for (const QString& line : cycle)
            expected << line;
        if (i < 2)
            expected << "G91 G00 Z-3.975";
    }
    expected << "G90 G00 Z5.000" << "G49 M5" << "M30" << "%";
    // Five cycle lines per cycle, two steps, five opening and four closing lines: 15 + 2 + 9 = 26.
    ASSERT_EQ(expected.size(), 6 * 3 + 8);
    EXPECT_EQ(Generate(M20("Conventional", "R", kPathInterrupted, 3)), expected.join("\r\n"));
}

TEST(InternalIsoBlock, RightHandClimbContinuous)
{
    // RH climb is upward: G41 with G03, every Z positive, starting 20.513 down and turning three
    // times without leaving the helix.
    const QString expected = JoinProgram(
        {"%", "O0001 (ZQINRH CLIMB  Cycles= 3)", "G90 G00 G57 X0 Y0", "G43 H10 Z0 M3 S955",
         "G91 G00 X0 Y0 Z-20.513", "G01 G41 D60 X2.247 Y-7.753 Z0 F28",
         "G91 G03 X7.753  Y7.753 Z0.513 R7.753 F28", "G91 G03 X0 Y0 Z2.500  I-10.000 J0 F143",
         "G91 G03 X0 Y0 Z2.500  I-10.000 J0 F143", "G91 G03 X0 Y0 Z2.500  I-10.000 J0 F143",
         "G91 G03 X-7.753 Y7.753 Z0.513 R7.753", "G00 G40 X-2.247 Y-7.753 Z0", "G90 G00 Z5.000",
         "G49 M5", "M30", "%"});
    EXPECT_EQ(Generate(M20("Climb", "R", kPathContinues, 3)), expected);
    EXPECT_EQ(ProgramLinesOf(expected).size(), 3 + 13);
}

TEST(InternalIsoBlock, LeftHandConventionalInterrupted)
{
    // LH conventional keeps G42 and G02 like RH conventional, but climbs: every Z and each step is
    // positive.
    EXPECT_EQ(Generate(M20("Conventional", "L", kPathInterrupted, 2)),
              JoinProgram({"%", "O0001 (ZQINLH CONVENTIONAL CYCLES= 2)", "G90 G00 G57 X0 Y0",
                           "G43 H10 Z0 M3 S955", "G91 G00 X0 Y0 Z-20.513",
                           "G01 G42 D60 X2.247 Y7.753 Z0 F28",
                           "G91 G02 X7.753 Y-7.753 Z0.513 R7.753 F28",
                           "G91 G02 X0 Y0 Z2.500 I-10.000 J0 F143",
                           "G91 G02 X-7.753 Y-7.753 Z0.513 R7.753", "G00 G40 X-2.247 Y7.753 Z0",
                           "G91 G00 Z3.975", "G01 G42 D60 X2.247 Y7.753 Z0 F28",
                           "G91 G02 X7.753 Y-7.753 Z0.513 R7.753 F28",
                           "G91 G02 X0 Y0 Z2.500 I-10.000 J0 F143",
                           "G91 G02 X-7.753 Y-7.753 Z0.513 R7.753", "G00 G40 X-2.247 Y7.753 Z0",
                           "G90 G00 Z5.000", "G49 M5", "M30", "%"}));
}

TEST(InternalIsoBlock, LeftHandClimbSingleCycleAndPositiveClearance)
{
    StraightInputs in = M20("Climb", "L", kPathContinues, 1);
    const QString continuous = Generate(in);
    // Downward, two whole pitches: 20 - 0.513 - 2.5 = 16.987.
    EXPECT_EQ(continuous,
              JoinProgram({"%", "O0001 (ZQINLH CLIMB CYCLES= 1)", "G90 G00 G57 X0 Y0",
                           "G43 H10 Z0 M3 S955", "G91 G00 X0 Y0 Z-16.987",
                           "G01 G41 D60 X2.247 Y-7.753 Z0 F28",
                           "G91 G03 X7.753 Y7.753 Z-0.513 R7.753 F28",
                           "G91 G03 X0 Y0 Z-2.500 I-10.000 J0 F143",
                           "G91 G03 X-7.753 Y7.753 Z-0.513 R7.753", "G00 G40 X-2.247 Y-7.753 Z0",
                           "G90 G00 Z5.000", "G49 M5", "M30", "%"}));
    // One cycle: both path types write the same 14 lines (the start depth aside, which depends
    // on the tool's whole pitches on an interrupted path).
    in.PathType = kPathInterrupted;
    // A different tool length, which still leaves this one-cycle program unchanged.
    in.Le = 7.4;
    EXPECT_EQ(Generate(in), continuous);

    // With a positive clearance the entry runs at rapid traverse.
    StraightInputs rapid = M20("Climb", "L", kPathContinues, 1);
    // Geometry is computed before the clearance changes, so only the writer sees the positive
    // value.
    StraightGeometry g = ComputeStraightGeometry(rapid);
    rapid.CL_Clearance = 0.01;
    ProgramLines lines;
    ASSERT_TRUE(WriteStraightBlock(rapid, g, lines));
    // Index 5 is the entry: no G01 and no feed word.
    EXPECT_EQ(ProgramLinesOf(lines.Text())[5], "G41 D60 X2.247 Y-7.753 Z0");
}

TEST(InternalIsoBlock, InchRightHandConventionalContinuous)
{
    StraightInputs in = M20("Conventional", "R", kPathContinues, 1);
    in.Inch = true;
    in.F2_FeedAtToolCentre = 5.6457;
    in.F2_ApproachFeedAtToolCenter = 1.1;
    in.Zr_ZAxisRetraction = 0.2;
    EXPECT_EQ(Generate(in),
              JoinProgram({"%", "O0001 (ZQINRH CONVENTIONAL  CYCLES= 1)", "G90 G00 G57 X0 Y0",
                           "G43 H10 Z0 M3 S955", "G91 G00 X0 Y0 Z-0.6688",
                           "G01 G42 D60 X0.0885 Y0.3052 Z0 F1.10",
                           "G91 G02 X0.3052 Y-0.3052 Z-0.0202 R0.3052 F1.10",
                           "G91 G02 X0 Y0 Z-0.0984 I-0.3937 J0 F5.65",
                           "G91 G02 X-0.3052 Y-0.3052 Z-0.0202 R0.3052",
                           "G00 G40 X-0.0885 Y0.3052 Z0", "G90 G00 Z0.2000", "G49 M5", "M30",
                           "%"}));
}

TEST(InternalIsoBlock, CommaLocaleWritesTheLocaleSeparatorUntilMadePeriods)
{
    // The separator is forced to a comma for this test's scope, so formatted numbers use it.
    zq::test::ScopedDecimalSeparator comma(QStringLiteral(","));
    StraightInputs in;
    StraightGeometry g;
    WorkedCycle(&in, &g, false);
    g.Zr = 12.5;
    QString program = RunIso(in, g, StraightMember::RightConventional);
    EXPECT_EQ(ProgramLinesOf(program)[10], "G90 G00 Z12,500");
    EXPECT_EQ(ProgramLinesOf(program)[6], "G91 G02 X2,500 Y-2,500 Z-0,061 R2,500 F120");
    // Replaces every comma in the text with a period, so the retraction becomes Z12.500 and no
    // comma is left.
    MakeAllPeriods(program);
    EXPECT_EQ(ProgramLinesOf(program)[10], "G90 G00 Z12.500");
    EXPECT_FALSE(program.contains(QLatin1Char(',')));
}

TEST(StraightBlocks, UnknownMethodOrHandWritesNothing)
{
    StraightInputs in = M20("Climb", "X", kPathContinues, 1);
    const StraightGeometry g = ComputeStraightGeometry(in);
    ProgramLines lines(QStringLiteral("kept"));
    // Hand "X" matches no member: the writer returns false and leaves the existing text as it was.
    EXPECT_FALSE(WriteStraightBlock(in, g, lines));
    EXPECT_EQ(lines.Text(), "kept");
}

TEST(ProgramNumbers, WordsOfEachUnitAndDialect)
{
    // Forces a period so the literal expectations below hold whatever the machine's locale.
    zq::test::ScopedDecimalSeparator point(QStringLiteral("."));
    const ProgramNumbers metricIso(ProgramUnit::Metric, ProgramDialect::Iso);
    const ProgramNumbers metricConversational(ProgramUnit::Metric, ProgramDialect::Conversational);
    const ProgramNumbers inchIso(ProgramUnit::Inch, ProgramDialect::Iso);
    const ProgramNumbers inchConversational(ProgramUnit::Inch, ProgramDialect::Conversational);

    // Lengths: three decimals in millimetres, four in inches in both dialects (incremental helix
    // turns and steps add their roundings up: three decimals wrote 1/16 in as 0.063).
    EXPECT_EQ(metricIso.Length(-1.5), "-1.500");
    EXPECT_EQ(metricIso.Length(0), "0.000");
    EXPECT_EQ(metricConversational.Length(345.25), "345.250");
    // Large lengths are written without group separators.
    EXPECT_EQ(metricIso.Length(12345678.5), "12345678.500");
    EXPECT_EQ(inchIso.Length(25.4), "1.0000");
    EXPECT_EQ(inchConversational.Length(25.4), "1.0000");
    EXPECT_EQ(inchConversational.Length(-25.4 / 16), "-0.0625");
    // -8.608 / 25.4 = -0.33890, so four decimals give -0.3389.
    EXPECT_EQ(inchConversational.Length(-8.608), "-0.3389");
    EXPECT_EQ(inchIso.Length(-2.54), "-0.1000");

    // Feeds: metric whole (already rounded half to even), inch two decimals of the feed / 25.4;
    // a feed that rounds to zero writes no digits.
    EXPECT_EQ(metricIso.Feed(152), "152");
    EXPECT_EQ(metricIso.Feed(0), "");
    EXPECT_EQ(inchIso.Feed(143 * 25.4), "143.00");
    // The conversational dialect formats inch feeds just as ISO does.
    EXPECT_EQ(inchConversational.Feed(4.72 * 25.4), "4.72");
    EXPECT_EQ(inchIso.Feed(0.1 * 25.4), "0.10");

    // Spindle speed: the whole part for internal threads, rounded for external ones, in every
    // unit and dialect; below 1 the whole part writes nothing.
    for (const ProgramNumbers* n : {&metricIso, &metricConversational, &inchIso, &inchConversational}) {
        EXPECT_EQ(n->WholeSpindleSpeed(1591.7), "1591");
        EXPECT_EQ(n->RoundedSpindleSpeed(1591.7), "1592");
        EXPECT_EQ(n->WholeSpindleSpeed(0.9), "");
        // Cycle counts are written in full whatever the places of the pattern; zero writes nothing.
        EXPECT_EQ(n->Cycles(4), "4");
        EXPECT_EQ(n->Cycles(123), "123");
        EXPECT_EQ(n->Cycles(0), "");
    }
}
