/*
 * Checks the writers of straight external programs against one worked job. Fixed StraightInputs
 * and StraightGeometry are passed to WriteExternalIsoBlock or WriteExternalConversationalBlock,
 * and the CRLF-joined output is compared line by line. WriteBlock first maps the method and hand
 * to a StraightMember, then builds ProgramNumbers from the unit and the dialect. The inch geometry
 * still holds millimetres, so the conversion to inches happens when numbers are printed. Other
 * tests vary the member, cycle count, path type, start depth and locale. The last tests start from
 * thread data and go through ComputeStraightGeometry and WriteStraightBlock, checking that the
 * computed geometry reproduces the worked program and that the lead-in leaves the tool edge on the
 * clearance circle.
 */
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"

#include "tests/support/TestEnvironment.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <cmath>

using namespace zq;

namespace {

const QString kCrLf = QStringLiteral("\r\n");

QString Join(const QStringList& lines)
{
    return lines.join(kCrLf);
}

// The quantities of the worked external program: a right-hand thread M20 x 1.5 milled with a
// 12 mm tool on an interrupted path in two cycles.
StraightInputs WorkedInputs(const char* method, const char* rl, bool heidenhain)
{
    StraightInputs in;
    in.EI = QStringLiteral("E");
    in.Method = QString::fromLatin1(method);
    in.RL = QString::fromLatin1(rl);
    in.CYCLES = 2;
    // Printed as S1592, the speed rounded to a whole number.
    in.N_SpindleSpeed = 1591.7;
    in.PitchMM = 1.5;
    in.MinorDia = 18.16;
    in.PathType = kPathInterrupted;
    in.IsHeidenhain = heidenhain;
    return in;
}

StraightGeometry WorkedGeometry()
{
    StraightGeometry g;
    g.ExternalStartRadius = 16.5;
    g.ExternalStartY = 13.361571;
    g.StartDepth = 15.162501;
    g.EntryStartX = 8.16;
    g.EntryStartY = 6.607904;
    g.EntryArcX = 0.92;
    g.dX = 0.92;
    g.Re_RadiusOfTangentEntrance = 24.190652;
    g.EntryAngleDeg = 15.852357;
    g.ArcZ = 0.162501;
    g.MinorRadius = 9.08;
    g.CycleStep = 7.174998;
    g.ExternalStartDistance = 21.231618;
    // The lead-in point of the worked job (tool radius 6, clearance circle 10.5): along the entry
    // arc's tangent t = (6.607904, 24.190652 - 0.92) / 24.190652 = (0.273159, 0.961969) back from
    // the entry point by L, where the compensated tool's centre is 16.5 from the axis.
    g.LeadInX = 7.863367;
    // Traced from the tangent above: L = (8.16 - 7.863367) / 0.273159 ≈ 1.086, and 6.607904 +
    // 1.086 x 0.961969 ≈ 7.6525.
    g.LeadInY = 7.652538;
    // Feeds are in millimetres per minute and the retraction is in millimetres; the metric ISO
    // program prints them as F29, F143 and Z5.000.
    g.ApproachFeed = 29;
    g.HelixFeed = 143;
    g.Zr = 5;
    return g;
}

// The inch records hold feeds in inches per minute and the retraction in inches; the geometry
// carries them in millimetres.
StraightGeometry WorkedInchGeometry()
{
    StraightGeometry g = WorkedGeometry();
    // 4.72 x 25.4 mm/min is printed back as F4.72, and 143 x 25.4 as F143.00, because inch feeds
    // keep two decimals.
    g.ApproachFeed = 4.72 * 25.4;
    g.HelixFeed = 143 * 25.4;
    g.Zr = 0.2 * 25.4;
    return g;
}

QString WriteBlock(const StraightInputs& in, const StraightGeometry& g, bool inch)
{
    StraightMember member;
    // Selection must succeed for each of "Conventional"/"Climb" with "R"/"L"; the member then
    // fixes the side, arc direction and Z sign of every move.
    EXPECT_TRUE(SelectStraightMember(in.Method, in.RL, &member));
    // The inch flag chooses the unit and the Heidenhain flag chooses the conversational dialect;
    // the two together decide how each number is printed.
    const ProgramNumbers numbers(inch ? ProgramUnit::Inch : ProgramUnit::Metric,
                                 in.IsHeidenhain ? ProgramDialect::Conversational : ProgramDialect::Iso);
    ProgramLines lines;
    if (in.IsHeidenhain)
        EXPECT_TRUE(WriteExternalConversationalBlock(in, g, member, numbers, lines));
    else
        EXPECT_TRUE(WriteExternalIsoBlock(in, g, member, numbers, lines));
    return lines.Take();
}

class ExternalBlocks : public ::testing::Test {
protected:
    // Every test in this fixture starts with the point as separator.
    // CommaLocaleWritesTheLocaleSeparator overrides it inside its own scope.
    test::ScopedDecimalSeparator m_point{QStringLiteral(".")};
};

} // namespace

TEST_F(ExternalBlocks, WorkedIsoProgramMetric)
{
    // One cycle runs as follows. A rapid switches on compensation at the lead-in point, and a feed
    // line reaches the entry point. The entry arc rises by ArcZ. One full helix turn about I-9.080
    // (the minor radius) rises one pitch, Z1.500, at the helix feed. The exit arc follows, then a
    // rapid that cancels compensation.
    const QStringList cycle = {
        "G90 G00 G42 D60 X7.863 Y-7.653",
        "G90 G01 X8.160 Y-6.608 F29",
        "G91 G03 X0.920 Y6.608 Z0.163 R24.191 F29",
        "G91 G03 X0 Y0 Z1.500 I-9.080 J0 F143",
        "G91 G03 X-0.920 Y6.608 Z0.163 R24.191",
        "G90 G00 G40 X16.500 Y16.500",
    };
    // Between the two cycles of the interrupted path, the tool rises by CycleStep (Z7.175) and a
    // G02 of radius ExternalStartDistance (21.232) brings it back to the start point.
    const QStringList expected = QStringList{"%",
                                             "O0001 (ZQEXRH CONVENTIONAL CYCLES= 2)",
                                             "G90 G00 G57 X16.500 Y-13.362",
                                             "G43 H10 Z0 M3 S1592",
                                             "G90 G00 X16.500 Y-13.362 Z-15.163"}
                                 + cycle + QStringList{"G91 G00 Z7.175", "G90 G02 X16.500 Y-13.362 R21.232"}
                                 + cycle + QStringList{"G90 G00 Z5.000", "G49 M5", "M30", "%"};
    // 5 header lines + 6 + 2 between the cycles + 6 + 4 closing lines = 23.
    ASSERT_EQ(expected.size(), 23);
    EXPECT_EQ(WriteBlock(WorkedInputs("Conventional", "R", false), WorkedGeometry(), false), Join(expected));
}

TEST_F(ExternalBlocks, WorkedIsoProgramInch)
{
    // Each length is its millimetre value / 25.4 to four decimals, for example 16.5 gives 0.6496
    // and 24.190652 gives 0.9524; the feeds keep two decimals.
    const QStringList cycle = {
        "G90 G00 G42 D60 X0.3096 Y-0.3013",
        "G90 G01 X0.3213 Y-0.2602 F4.72",
        "G91 G03 X0.0362 Y0.2602 Z0.0064 R0.9524 F4.72",
        "G91 G03 X0 Y0 Z0.0591 I-0.3575 J0 F143.00",
        "G91 G03 X-0.0362 Y0.2602 Z0.0064 R0.9524",
        "G90 G00 G40 X0.6496 Y0.6496",
    };
    const QStringList expected = QStringList{"%",
                                             "O0001 (ZQEXRH CONVENTIONAL CYCLES= 2)",
                                             "G90 G00 G57 X0.6496 Y-0.5260",
                                             "G43 H10 Z0 M3 S1592",
                                             "G90 G00 X0.6496 Y-0.5260 Z-0.5969"}
                                 + cycle + QStringList{"G91 G00 Z0.2825", "G90 G02 X0.6496 Y-0.5260 R0.8359"}
                                 + cycle + QStringList{"G90 G00 Z0.2000", "G49 M5", "M30", "%"};
    EXPECT_EQ(WriteBlock(WorkedInputs("Conventional", "R", false), WorkedInchGeometry(), true), Join(expected));
}

TEST_F(ExternalBlocks, IsoRightHandClimbMirrorsTheSideAndGoesDown)
{
    // Climb switches G42 to G41 and G03 to G02, mirrors every Y, and makes every Z move negative;
    // the return between cycles becomes G03.
    const QStringList cycle = {
        "G90 G00 G41 D60 X7.863 Y7.653",
        "G90 G01 X8.160 Y6.608 F29",
        "G91 G02 X0.920 Y-6.608 Z-0.163 R24.191 F29",
        "G91 G02 X0 Y0 Z-1.500 I-9.080 J0 F143",
        "G91 G02 X-0.920 Y-6.608 Z-0.163 R24.191",
        "G90 G00 G40 X16.500 Y-16.500",
    };
    const QStringList expected = QStringList{"%",
                                             "O0001 (ZQEXRH CLIMB  CYCLES= 2)",
                                             "G90 G00 G57 X16.500 Y13.362",
                                             "G43 H10 Z0 M3 S1592",
                                             "G90 G00 X16.500 Y13.362 Z-15.163"}
                                 + cycle + QStringList{"G91 G00 Z-7.175", "G90 G03 X16.500 Y13.362 R21.232"}
                                 + cycle + QStringList{"G90 G00 Z5.000", "G49 M5", "M30", "%"};
    EXPECT_EQ(WriteBlock(WorkedInputs("Climb", "R", false), WorkedGeometry(), false), Join(expected));
}

// What the left-hand members change against the right-hand member of the same method: the header,
// and the direction of every tool-axis move. The first character of each replaced Z value flips.
TEST_F(ExternalBlocks, IsoLeftHandMembersReverseOnlyTheToolAxisMoves)
{
    // Turns the right-hand output into the expected left-hand one: the header tag is renamed, and
    // the sign of the Z value is toggled on every G91 line, which includes the Z step between
    // cycles.
    for (const char* method : {"Conventional", "Climb"}) {
        QStringList right = WriteBlock(WorkedInputs(method, "R", false), WorkedGeometry(), false).split(kCrLf);
        const QStringList left = WriteBlock(WorkedInputs(method, "L", false), WorkedGeometry(), false).split(kCrLf);
        ASSERT_EQ(right.size(), left.size());
        right[1].replace(QStringLiteral("ZQEXRH"), QStringLiteral("ZQEXLH"));
        for (QString& line : right) {
            if (line.startsWith(QStringLiteral("G91"))) {
                // The toggle flips the first character after the first Z: "Z0.163" becomes
                // "Z-0.163", and "Z-1.500" becomes "Z1.500".
                const qsizetype z = line.indexOf(QLatin1Char('Z')) + 1;
                if (line.at(z) == QLatin1Char('-'))
                    line.remove(z, 1);
                else
                    line.insert(z, QLatin1Char('-'));
            }
        }
        EXPECT_EQ(left, right) << method;
    }
}

TEST_F(ExternalBlocks, IsoContinuousPathEntersOnceAndLeavesOnce)
{
    StraightInputs in = WorkedInputs("Conventional", "R", false);
    in.CYCLES = 3;
    in.PathType = kPathContinues;
    const QStringList lines = WriteBlock(in, WorkedGeometry(), false).split(kCrLf);
    // 5 header lines + rapid, feed, entry arc, three helix turns, exit arc and G40 (8 lines) + 4
    // closing lines = 17.
    EXPECT_EQ(lines.size(), 3 + 14);
    EXPECT_EQ(lines.filter(QStringLiteral("G42")).size(), 1);
    EXPECT_EQ(lines.filter(QStringLiteral("G40")).size(), 1);
    // Indexes 8 to 10 come after the 5 header lines, the rapid, the feed and the entry arc: the
    // three turns follow one another with no exit or re-entry between them.
    EXPECT_EQ(lines.mid(8, 3), QStringList(3, QStringLiteral("G91 G03 X0 Y0 Z1.500 I-9.080 J0 F143")));
    for (const QString& line : lines) {
        EXPECT_FALSE(line.startsWith(QStringLiteral("G91 G00 Z")));
        EXPECT_FALSE(line.startsWith(QStringLiteral("G90 G02")));
    }
}

TEST_F(ExternalBlocks, LineCounts)
{
    struct Count {
        qint32 cycles;
        const QString& path;
        qsizetype iso;
        qsizetype conversational;  // without the empty first line
    };
    // Every entry has its lead-in feed line: one line more per entry than the bare entry.
    for (const Count& c : {Count{1, kPathInterrupted, 15, 16}, Count{1, kPathContinues, 15, 16},
                           Count{3, kPathInterrupted, 31, 38}, Count{3, kPathContinues, 17, 20},
                           Count{0, kPathInterrupted, 9, 7}}) {
        for (const char* method : {"Conventional", "Climb"}) {
            for (const char* rl : {"R", "L"}) {
                StraightInputs in = WorkedInputs(method, rl, false);
                in.CYCLES = c.cycles;
                in.PathType = c.path;
                EXPECT_EQ(WriteBlock(in, WorkedGeometry(), false).split(kCrLf).size(), c.iso)
                    << c.cycles << " " << method << rl;
                in.IsHeidenhain = true;
                // The -1 drops the empty first line that every conversational program begins with.
                EXPECT_EQ(WriteBlock(in, WorkedGeometry(), false).split(kCrLf).size() - 1, c.conversational)
                    << c.cycles << " " << method << rl;
            }
        }
    }
}

TEST_F(ExternalBlocks, NoCyclesWritesNoCompensationAndNoHelix)
{
    StraightInputs in = WorkedInputs("Conventional", "R", true);
    in.CYCLES = 0;
    const QString program = WriteBlock(in, WorkedGeometry(), false);
    // With zero cycles the count after "CYCLES=" is left empty.
    EXPECT_TRUE(program.contains(QStringLiteral("\r\n;ZQEXRH CONVENTIONAL CYCLES= \r\n")));
    // No cycle is written, so no line switches on radius compensation and no CP arc appears.
    EXPECT_FALSE(program.contains(QStringLiteral(" RR ")));
    EXPECT_FALSE(program.contains(QStringLiteral("CP ")));
}

TEST_F(ExternalBlocks, WorkedConversationalProgramMetric)
{
    // CC IX-23.271 is -(24.190652 - 0.92), the entry arc's centre measured from the entry point,
    // and IPA15.852 is EntryAngleDeg. The helix turns 360 degrees about -MinorRadius, and the exit
    // arc turns about -Re.
    const QStringList cycle = {
        "L X7.863 Z7.653 RR FMAX",
        "L X8.160 Z6.608 F29",
        "CC IX-23.271 IZ-6.608",
        "CP IPA15.852 IY0.163 DR+  F29",
        "CC IX-9.080 IZ0",
        "CP IPA360.0 IY1.500 DR+ F143",
        "CC IX-24.191 IZ0",
        "CP IPA15.852 IY0.163 DR+",
        "L X16.500 Z-16.500 R0 FMAX",
    };
    // The start depth prints negated (Y-15.163). Between cycles the tool steps IY by CycleStep and
    // returns along CR of radius ExternalStartDistance; the end retracts to Y5.000 (Zr) with M30.
    const QStringList expected = QStringList{"",
                                             "BEGIN PGM 1 MM",
                                             ";ZQEXRH CONVENTIONAL CYCLES= 2",
                                             "TOOL CALL 10 Y S1592",
                                             "L X16.500 Z13.362 R0 FMAX M3",
                                             "L Y-15.163 FMAX"}
                                 + cycle
                                 + QStringList{"L IX0 IZ0 IY7.175 FMAX", "CR X16.500 Z13.362 R21.232 DR-"}
                                 + cycle + QStringList{"L Y5.000 FMAX M30", "END PGM 1 MM"};
    // 6 opening lines + 9 + 2 + 9 + 2 = 28.
    ASSERT_EQ(expected.size(), 28);
    EXPECT_EQ(WriteBlock(WorkedInputs("Conventional", "R", true), WorkedGeometry(), false), Join(expected));
}

TEST_F(ExternalBlocks, WorkedConversationalProgramInch)
{
    // The worked quantities, every length four decimals of its value / 25.4 (16.5 mm = 0.64961 in,
    // 13.361571 mm = 0.52605 in, ArcZ 0.162501 mm = 0.00640 in, pitch 1.5 mm = 0.05906 in, step
    // 7.174998 mm = 0.28248 in); the angle keeps its three decimals, the feeds their two.
    const QStringList cycle = {
        "L X0.3096 Z0.3013 RR FMAX",
        "L X0.3213 Z0.2602 F4.72",
        "CC IX-0.9162 IZ-0.2602",
        "CP IPA15.852 IY0.0064 DR+  F4.72",
        "CC IX-0.3575 IZ0",
        "CP IPA360.0 IY0.0591 DR+ F143.00",
        "CC IX-0.9524 IZ0",
        "CP IPA15.852 IY0.0064 DR+",
        "L X0.6496 Z-0.6496 R0 FMAX",
    };
    const QStringList expected = QStringList{"",
                                             "BEGIN PGM 1 INCH",
                                             ";ZQEXRH CONVENTIONAL CYCLES= 2",
                                             "TOOL CALL 10 Y S1592",
                                             "L X0.6496 Z0.5260 R0 FMAX M3",
                                             "L Y-0.5969 FMAX"}
                                 + cycle
                                 + QStringList{"L IX0 IZ0 IY0.2825 FMAX", "CR X0.6496 Z0.5260 R0.8359 DR-"}
                                 + cycle + QStringList{"L Y0.2000 FMAX M30", "END PGM 1 INCH"};
    EXPECT_EQ(WriteBlock(WorkedInputs("Conventional", "R", true), WorkedInchGeometry(), true), Join(expected));
}

TEST_F(ExternalBlocks, WorkedConversationalProgramRightHandClimb)
{
    // Climb negates the Z coordinates, the angles and every IY, uses RL and DR-, and returns
    // between cycles with DR+.
    const QStringList cycle = {
        "L X7.863 Z-7.653 RL FMAX",
        "L X8.160 Z-6.608 F29",
        "CC IX-23.271 IZ6.608",
        "CP IPA-15.852 IY-0.163 DR- F29",
        "CC IX-9.080 IZ0",
        "CP IPA-360.0 IY-1.500 DR- F143",
        "CC IX-24.191 IZ0",
        "CP IPA-15.852 IY-0.163 DR-",
        "L X16.500 Z16.500 R0 FMAX",
    };
    const QStringList expected = QStringList{"",
                                             "BEGIN PGM 1 MM",
                                             ";ZQEXRH CLIMB  CYCLES= 2",
                                             "TOOL CALL 10 Y S1592",
                                             "L X16.500 Z-13.362 R0 FMAX M3",
                                             "L Y-15.163 FMAX"}
                                 + cycle
                                 + QStringList{"L IX0 IZ0 IY-7.175 FMAX", "CR X16.500 Z-13.362 R21.232 DR+"}
                                 + cycle + QStringList{"L Y5.000 FMAX M30", "END PGM 1 MM"};
    EXPECT_EQ(WriteBlock(WorkedInputs("Climb", "R", true), WorkedGeometry(), false), Join(expected));
}

TEST_F(ExternalBlocks, ConversationalEntryArcLiteralsOfEveryMember)
{
    struct Case {
        const char* method;
        const char* rl;
        const char* comment;
        const char* entryArc;
    };
    // The spacing before F differs from member to member, and these literals pin it exactly.
    for (const Case& c : {Case{"Conventional", "R", ";ZQEXRH CONVENTIONAL CYCLES= 2", "CP IPA15.852 IY0.163 DR+  F29"},
                          Case{"Climb", "R", ";ZQEXRH CLIMB  CYCLES= 2", "CP IPA-15.852 IY-0.163 DR- F29"},
                          Case{"Conventional", "L", ";ZQEXLH CONVENTIONAL CYCLES= 2", "CP IPA15.852 IY-0.163 DR+  F29"},
                          Case{"Climb", "L", ";ZQEXLH CLIMB  CYCLES= 2", "CP IPA-15.852 IY0.163 DR-  F29"}}) {
        const QStringList lines = WriteBlock(WorkedInputs(c.method, c.rl, true), WorkedGeometry(), false).split(kCrLf);
        EXPECT_EQ(lines.at(2), QString::fromLatin1(c.comment));
        // Index 9 is the entry arc's CP: it comes after the 6 opening lines, the two lead-in lines
        // and the CC.
        EXPECT_EQ(lines.at(9), QString::fromLatin1(c.entryArc));
    }
}

TEST_F(ExternalBlocks, ConversationalStartDepthSignTestOfTheDownwardMembers)
{
    struct Case {
        const char* method;
        const char* rl;
        double startDepth;
        const char* line;
    };
    for (const Case& c : {Case{"Climb", "R", -0.4, "L Y0.400 FMAX"}, Case{"Climb", "R", 4.3, "L Y-4.300 FMAX"},
                          Case{"Conventional", "L", -0.4, "L Y0.400 FMAX"},
                          Case{"Conventional", "L", 0.0, "L Y0.000 FMAX"},
                          // the upward members print the start depth reversed without a test
                          Case{"Conventional", "R", -0.4, "L Y0.400 FMAX"},
                          Case{"Climb", "L", 4.3, "L Y-4.300 FMAX"}}) {
        StraightGeometry g = WorkedGeometry();
        g.StartDepth = c.startDepth;
        // Index 5 is the rapid down to the start depth.
        const QStringList lines = WriteBlock(WorkedInputs(c.method, c.rl, true), g, false).split(kCrLf);
        // In every case the printed value is the start depth negated, so the sign test in the
        // downward members gives the same line as the upward ones; 0.0 prints as Y0.000.
        EXPECT_EQ(lines.at(5), QString::fromLatin1(c.line)) << c.method << c.rl << c.startDepth;
    }
}

TEST_F(ExternalBlocks, IsoStartMovePrintsTheStartDepthReversedInEveryMember)
{
    for (const char* method : {"Conventional", "Climb"}) {
        for (const char* rl : {"R", "L"}) {
            StraightGeometry g = WorkedGeometry();
            g.StartDepth = -0.5;
            const QStringList lines = WriteBlock(WorkedInputs(method, rl, false), g, false).split(kCrLf);
            // Index 4 is the rapid to the start depth; -0.5 prints as Z0.500 whatever the member.
            EXPECT_TRUE(lines.at(4).endsWith(QStringLiteral(" Z0.500"))) << lines.at(4).toStdString();
        }
    }
}

TEST_F(ExternalBlocks, CommaLocaleWritesTheLocaleSeparator)
{
    test::ScopedDecimalSeparator comma(QStringLiteral(","));
    // Coordinates, angles and increments all take the comma.
    const QStringList lines = WriteBlock(WorkedInputs("Conventional", "R", false), WorkedGeometry(), false).split(kCrLf);
    EXPECT_EQ(lines.at(2), QStringLiteral("G90 G00 G57 X16,500 Y-13,362"));
    const QStringList conversational =
        WriteBlock(WorkedInputs("Conventional", "R", true), WorkedGeometry(), false).split(kCrLf);
    EXPECT_EQ(conversational.at(7), QStringLiteral("L X8,160 Z6,608 F29"));
    EXPECT_EQ(conversational.at(9), QStringLiteral("CP IPA15,852 IY0,163 DR+  F29"));
}

TEST_F(ExternalBlocks, ConversationalAppendsToTheTextItIsGiven)
{
    StraightMember member = StraightMember::RightConventional;
    const ProgramNumbers numbers(ProgramUnit::Metric, ProgramDialect::Conversational);
    // The conversational writer appends after "KEEP", which takes the place of the empty first
    // line a fresh ProgramLines gives. The ISO writer replaces whatever text it is handed.
    ProgramLines lines(QStringLiteral("KEEP"));
    WriteExternalConversationalBlock(WorkedInputs("Conventional", "R", true), WorkedGeometry(), member, numbers,
                                     lines);
    EXPECT_TRUE(lines.Text().startsWith(QStringLiteral("KEEP\r\nBEGIN PGM 1 MM\r\n")));

    ProgramLines iso(QStringLiteral("DISCARDED"));
    WriteExternalIsoBlock(WorkedInputs("Conventional", "R", false), WorkedGeometry(), member,
                          ProgramNumbers(ProgramUnit::Metric, ProgramDialect::Iso), iso);
    EXPECT_TRUE(iso.Text().startsWith(QStringLiteral("%\r\nO0001 (")));
}

namespace {

// The thread whose frame gives the worked quantities: 20 x 1.5, minor 18.16, tool 12, clearance
// 0.5, 15 mm long, six pitches on the tool, two cycles on an interrupted path.
StraightInputs WorkedThread(const char* method, const char* rl, bool heidenhain)
{
    // Adds the raw thread, tool, feed and retraction data that ComputeStraightGeometry needs to
    // derive the worked geometry.
    StraightInputs in = WorkedInputs(method, rl, heidenhain);
    in.MajorDia = 20;
    in.Length = 15;
    in.D2 = 12;
    in.Le = 9;
    in.CL_Clearance = 0.5;
    in.F2_FeedAtToolCentre = 143;
    in.F2_ApproachFeedAtToolCenter = 29;
    in.Zr_ZAxisRetraction = 5;
    return in;
}

QString GenerateFromThread(const StraightInputs& in)
{
    // The geometry must pass its check before anything is written. WriteStraightBlock is given no
    // member, and the conversational output below for IsHeidenhain shows that the dialect follows
    // the inputs.
    const StraightGeometry g = ComputeStraightGeometry(in);
    EXPECT_EQ(g.Check, StraightCheck::Passed);
    ProgramLines lines;
    EXPECT_TRUE(WriteStraightBlock(in, g, lines));
    return lines.Take();
}

} // namespace

TEST_F(ExternalBlocks, WorkedThreadThroughTheFrameGivesTheWorkedIsoProgram)
{
    const QStringList cycle = {
        "G90 G00 G42 D60 X7.863 Y-7.653",
        "G90 G01 X8.160 Y-6.608 F29",
        "G91 G03 X0.920 Y6.608 Z0.163 R24.191 F29",
        "G91 G03 X0 Y0 Z1.500 I-9.080 J0 F143",
        "G91 G03 X-0.920 Y6.608 Z0.163 R24.191",
        "G90 G00 G40 X16.500 Y16.500",
    };
    const QStringList expected = QStringList{"%", "O0001 (ZQEXRH CONVENTIONAL CYCLES= 2)",
                                             "G90 G00 G57 X16.500 Y-13.362", "G43 H10 Z0 M3 S1592",
                                             "G90 G00 X16.500 Y-13.362 Z-15.163"}
                                 + cycle + QStringList{"G91 G00 Z7.175", "G90 G02 X16.500 Y-13.362 R21.232"}
                                 + cycle + QStringList{"G90 G00 Z5.000", "G49 M5", "M30", "%"};
    // The computed geometry, printed to three decimals, matches the hand-entered worked program
    // exactly.
    EXPECT_EQ(GenerateFromThread(WorkedThread("Conventional", "R", false)), Join(expected));
}

TEST_F(ExternalBlocks, WorkedThreadThroughTheFrameDownwardMembers)
{
    // Right-hand Climb goes down from 15 - 5 x 1.5 - 0.162501 - 3 = 4.337499: line 5 of the ISO
    // program and the start-depth line of the conversational one print it negated; the tool-axis
    // moves of the cycle are negated too.
    const QStringList iso = GenerateFromThread(WorkedThread("Climb", "R", false)).split(kCrLf);
    // A downward member keeps the same 23 lines; only the signs and the start depth differ.
    ASSERT_EQ(iso.size(), 23);
    EXPECT_EQ(iso.at(1), "O0001 (ZQEXRH CLIMB  CYCLES= 2)");
    EXPECT_EQ(iso.at(2), "G90 G00 G57 X16.500 Y13.362");
    EXPECT_EQ(iso.at(4), "G90 G00 X16.500 Y13.362 Z-4.337");
    EXPECT_EQ(iso.at(5), "G90 G00 G41 D60 X7.863 Y7.653");
    EXPECT_EQ(iso.at(6), "G90 G01 X8.160 Y6.608 F29");
    EXPECT_EQ(iso.at(7), "G91 G02 X0.920 Y-6.608 Z-0.163 R24.191 F29");
    EXPECT_EQ(iso.at(8), "G91 G02 X0 Y0 Z-1.500 I-9.080 J0 F143");
    EXPECT_EQ(iso.at(9), "G91 G02 X-0.920 Y-6.608 Z-0.163 R24.191");
    EXPECT_EQ(iso.at(10), "G90 G00 G40 X16.500 Y-16.500");
    EXPECT_EQ(iso.at(11), "G91 G00 Z-7.175");
    EXPECT_EQ(iso.at(12), "G90 G03 X16.500 Y13.362 R21.232");

    // Conventional left-hand is also a downward member, and it keeps 28 lines.
    const QStringList conversational = GenerateFromThread(WorkedThread("Conventional", "L", true)).split(kCrLf);
    ASSERT_EQ(conversational.size(), 28);
    EXPECT_EQ(conversational.at(2), ";ZQEXLH CONVENTIONAL CYCLES= 2");
    EXPECT_EQ(conversational.at(4), "L X16.500 Z13.362 R0 FMAX M3");
    EXPECT_EQ(conversational.at(5), "L Y-4.337 FMAX");
    EXPECT_EQ(conversational.at(6), "L X7.863 Z7.653 RR FMAX");
    EXPECT_EQ(conversational.at(7), "L X8.160 Z6.608 F29");
    EXPECT_EQ(conversational.at(8), "CC IX-23.271 IZ-6.608");
    EXPECT_EQ(conversational.at(9), "CP IPA15.852 IY-0.163 DR+  F29");
    EXPECT_EQ(conversational.at(11), "CP IPA360.0 IY-1.500 DR+ F143");
    EXPECT_EQ(conversational.at(13), "CP IPA15.852 IY-0.163 DR+");
    EXPECT_EQ(conversational.at(14), "L X16.500 Z-16.500 R0 FMAX");
    EXPECT_EQ(conversational.at(15), "L IX0 IZ0 IY-7.175 FMAX");
    EXPECT_EQ(conversational.at(16), "CR X16.500 Z13.362 R21.232 DR-");
}

// A trapezoidal thread 20 x 4 (minor 15.5) milled with a 40 mm shell mill, left hand, Conventional,
// continuous. The entry point (6.75, -8.685) lies on the clearance circle of radius 11 and the entry
// arc turns about (7.75 - 38.21875, 0). Compensated square to that arc, the tool's centre at the
// entry point would be at (6.75 + 20 x 0.973834, -8.685 - 20 x 0.227258) = (26.227, -13.231), its
// edge 29.375 - 20 = 9.375 from the axis: inside the stock of radius 10. Going back along the arc's
// tangent t = (0.227258, 0.973834) by L = a + root(a^2 + 31^2 - 29.375^2), a = P . t = -6.924,
// i.e. L = 5.161, the centre is 31 from the axis and the edge on the clearance circle; the rapid
// stops at the entry point less L x t = (5.577, -13.712) and a feed line goes on to the entry point.
TEST_F(ExternalBlocks, WideToolSwitchesCompensationOnOutsideTheStock)
{
    StraightInputs in = WorkedInputs("Conventional", "L", false);
    in.MajorDia = 20;
    in.MinorDia = 15.5;
    in.PitchMM = 4;
    in.Length = 20;
    in.D2 = 40;
    in.Le = 30;
    in.CL_Clearance = 1;
    in.CYCLES = 1;
    in.PathType = kPathContinues;
    in.F2_FeedAtToolCentre = 143;
    in.F2_ApproachFeedAtToolCenter = 29;
    in.Zr_ZAxisRetraction = 5;
    const StraightGeometry g = ComputeStraightGeometry(in);
    ASSERT_EQ(g.Check, StraightCheck::Passed);
    // Matches L = 5.161 from the derivation above.
    EXPECT_NEAR(g.LeadInLength, 5.1611, 1e-4);
    const QStringList iso = GenerateFromThread(in).split(kCrLf);
    ASSERT_GE(iso.size(), 8);
    // Index 5 is the compensated rapid; this member prints the lead-in Y negated.
    EXPECT_EQ(iso.at(5), "G90 G00 G42 D60 X5.577 Y-13.712");
    EXPECT_EQ(iso.at(6), "G90 G01 X6.750 Y-8.685 F29");
    EXPECT_TRUE(iso.at(7).startsWith(QStringLiteral("G91 G03 X1.000 Y8.685 Z-"))) << iso.at(7).toStdString();

    in.IsHeidenhain = true;
    const QStringList conversational = GenerateFromThread(in).split(kCrLf);
    ASSERT_GE(conversational.size(), 9);
    // The conversational program prints the same point with a positive Z.
    EXPECT_EQ(conversational.at(6), "L X5.577 Z13.712 RR FMAX");
    EXPECT_EQ(conversational.at(7), "L X6.750 Z8.685 F29");
    EXPECT_EQ(conversational.at(8), "CC IX-37.219 IZ-8.685");
}

// In every member the tool, compensated square to the lead-in line at the end of the rapid, has
// its centre at the start radius: its edge touches the clearance circle and no more.
TEST_F(ExternalBlocks, LeadInPutsTheToolEdgeOnTheClearanceCircle)
{
    // Tool radii from 2 to 20 cover tools both narrower and wider than the thread.
    for (const double d2 : {4.0, 12.0, 25.0, 40.0}) {
        StraightInputs in = WorkedThread("Conventional", "R", false);
        in.D2 = d2;
        const StraightGeometry g = ComputeStraightGeometry(in);
        ASSERT_EQ(g.Check, StraightCheck::Passed) << d2;
        // the tangent at the entry point, in the frame of the right-hand Conventional member
        const double tx = g.EntryStartY / g.Re_RadiusOfTangentEntrance;
        const double ty = (g.Re_RadiusOfTangentEntrance - g.dX) / g.Re_RadiusOfTangentEntrance;
        EXPECT_NEAR(g.EntryStartX - g.LeadInLength * tx, g.LeadInX, 1e-12);
        EXPECT_NEAR(g.EntryStartY + g.LeadInLength * ty, g.LeadInY, 1e-12);
        // tool to the right of the line towards +t: offset (ty, -tx) x radius
        const double cx = g.LeadInX + g.ToolRadius * ty;
        const double cy = -g.LeadInY - g.ToolRadius * tx;
        // 10.5 = 20 / 2 + 0.5 clearance. For d2 = 12 the centre lies 16.5 from the axis, and 16.5
        // - 6 = 10.5.
        EXPECT_NEAR(std::hypot(cx, cy) - g.ToolRadius, 10.5, 1e-9) << d2;
        // A positive length means the rapid always stops short of the entry point, and the feed
        // line covers the rest.
        EXPECT_GT(g.LeadInLength, 0) << d2;
    }
}
