// The eight metric internal conical-thread members: worked examples, headers, line counts, the
// mirror twins, the arcs' centres and the conversational programs' end points.
#include "generate/taper/EntryArcFit.h"
#include "generate/taper/TaperMember.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>

#include <cmath>
#include <map>
#include <vector>

using namespace zq;
using namespace zq::taper;

namespace {

// Checks the eight metric internal taper-thread writers, each found by its name and run on one
// worked set of arguments that Example builds and completes with the fitted entry values s and t.
// RunMember looks a member up, runs it on a copy of the caller's job-state X values and splits the
// program on CRLF into lines, which Line reads by a 1-based number. The tests pin fixed lines for
// both hands, the header text, line counts per block kind Q and the mirror relation between right-
// and left-hand twins. ReadIso and Value read ISO output back into points and arcs, so each arc's
// centre can be checked and each conversational program replayed against its ISO twin's end
// points. Refusals must leave the program empty and the job state as it was.
const char* const kRhClimbIso = "WriteTaperInternalRHClimbIsoMetric";
const char* const kLhConvIso = "WriteTaperInternalLHConventionalIsoMetric";
const char* const kRhClimbHh = "WriteTaperInternalRHClimbHeidenhainMetric";
const char* const kLhConvHh = "WriteTaperInternalLHConventionalHeidenhainMetric";
const char* const kRhConvIso = "WriteTaperInternalRHConventionalIsoMetric";
const char* const kLhClimbIso = "WriteTaperInternalLHClimbIsoMetric";
const char* const kRhConvHh = "WriteTaperInternalRHConventionalHeidenhainMetric";
const char* const kLhClimbHh = "WriteTaperInternalLHClimbHeidenhainMetric";

// The line-count test picks ISO or conversational counts by finding "Iso" in these names, which
// only the four ISO names contain.
const char* const kAllMembers[] = {kRhClimbIso, kLhConvIso, kRhClimbHh, kLhConvHh,
                                   kRhConvIso,  kLhClimbIso, kRhConvHh, kLhClimbHh};

// The worked example: Rmaj 10.5, Rmin 9.5, P 1.5, T 32, Rt 6, N 2500, Fa 90, F 180, Zr 50, one
// cycle, block kind 1, no teeth. t and s are what the dispatch fits for these values.
TaperArgs Example(qint16 q = 1, qint16 teeth = 0)
{
    // q becomes the block kind Q, and teeth becomes the value that the headers print as "Second
    // Loop Teeth". Both default to the worked example's values, 1 and 0.
    TaperArgs a;
    a.Rmin = 9.5;
    a.Rmaj = 10.5;
    a.pitch = 1.5;
    a.T = 32;
    a.N = 2500;
    a.approachFeed = 90;
    a.feed = 180;
    a.Rt = 6;
    a.Q = q;
    a.teeth = teeth;
    a.Zr = 50;
    a.cycles = 1;
    // The dispatch's entry for these radii: s fitted from Rmin - Rt, then t.
    a.s = a.Rmin - a.Rt;
    // The fit works on diameters, hence the doubled radii. s enters it as Rmin - Rt = 3.5.
    double major = 2 * a.Rmaj, minor = 2 * a.Rmin, tool = 2 * a.Rt;
    FitEntryArcClearance(major, minor, tool, a.s, 1);
    // t must be computed after the fit. With the unfitted s of 3.5, u would be 6 and b would be
    // (10.5 - 12) x 12 + 36 - 110.25 + 72 = -20.25, so the square root and t would not be numbers.
    const double u = a.Rmin - a.s;
    const double b = (a.Rmaj - 2 * u) * 2 * a.Rt + a.Rt * a.Rt - a.Rmaj * a.Rmaj + 2 * u * u;
    a.t = (a.Rmaj + a.Rt - std::sqrt(b)) / 2;
    return a;
}

// Holds one member's result: the outcome it returned, the job-state values after the run and the
// program split into lines.
struct MemberRun {
    TaperOutcome outcome;
    TaperXValues state;
    QStringList lines;
};

// EXPECT rather than ASSERT, so an unknown name records a failure and still returns an empty run.
// The caller's lines then index into an empty list, which Line turns into placeholder text.
MemberRun RunMember(const char* name, const TaperArgs& args, TaperXValues state = {})
{
    const TaperMember* member = FindTaperMember(QString::fromLatin1(name));
    EXPECT_NE(member, nullptr) << name;
    MemberRun run;
    // The state is copied into the run before the call, so the member changes only this copy and
    // the tests can read what it wrote or left alone.
    run.state = state;
    if (!member)
        return run;
    run.outcome = RunTaperMember(*member, args, run.state);
    // Programs do not end with CRLF (checked in the line-count test), so the split adds no
    // trailing empty line to the counts.
    run.lines = run.outcome.program.split(QStringLiteral("\r\n"));
    return run;
}

// Lines numbered from 1.
QString Line(const MemberRun& run, int n)
{
    // An out-of-range number gives readable placeholder text, so a short program fails the
    // comparison with a clear message instead of indexing past the list.
    return n >= 1 && n <= run.lines.size() ? run.lines[n - 1] : QStringLiteral("<no line %1>").arg(n);
}

} // namespace

// Bottom-up ISO, block kind 1. The left-hand twin differs from the right only by G42 for G41, G02
// for G03 and negated Y and J words.
TEST(MetricInternalBottomUpIso, WorkedExampleForBothHands)
{
    struct Row {
        int line;
        const char* right;
        const char* left;
    };
    const Row rows[] = {
        {4, "G90 G00 G57 X0. Y0.", "G90 G00 G57 X0. Y0."},
        {5, "G43 H10 Z50. M3 S2500", "G43 H10 Z50. M3 S2500"},
        {6, "Z-1.8098", "Z-1.8098"},
        {7, "G01 G41 D60 X2.2871 Y-8.1660 F90", "G01 G42 D60 X2.2871 Y8.1660 F90"},
        {8, "G03 X10.4531 Y0Z-1.5000I0J8.1660 F90", "G02 X10.4531 Y0Z-1.5000I0J-8.1660 F90"},
        {9, "G03 X7.3956 Y7.3956 Z-1.3125 I-10.4560 J0.0071 F180",
         "G02 X7.3956 Y-7.3956 Z-1.3125 I-10.4560 J-0.0071 F180"},
        {17, "G03 X2.3340 Y8.1660 Z0.3098 I-8.1660 J0", "G02 X2.3340 Y-8.1660 Z0.3098 I-8.1660 J0"},
        {18, "G00 G40 X0. Y0.", "G00 G40 X0. Y0."},
        {19, "G90 G00 Z50.0000", "G90 G00 Z50.0000"},
        {20, "G49 M5", "G49 M5"},
        {21, "M30", "M30"},
        {22, "%", "%"},
    };
    const MemberRun right = RunMember(kRhClimbIso, Example());
    const MemberRun left = RunMember(kLhConvIso, Example());
    ASSERT_TRUE(right.outcome.written) << right.outcome.refusal.toStdString();
    ASSERT_TRUE(left.outcome.written) << left.outcome.refusal.toStdString();
    // One loop of one turn: header, approach, an entry arc, eight helix arcs, an exit arc and the
    // trailer, 22 lines in all.
    EXPECT_EQ(right.lines.size(), 22);
    EXPECT_EQ(left.lines.size(), 22);
    for (const Row& row : rows) {
        EXPECT_EQ(Line(right, row.line), QLatin1String(row.right)) << "line " << row.line;
        EXPECT_EQ(Line(left, row.line), QLatin1String(row.left)) << "line " << row.line;
    }
    // Lines 10 to 16 climb by P / 8 to the top; line 16 ends on the X axis at radius 10.5.
    const char* heights[] = {"Z-1.1250", "Z-0.9375", "Z-0.7500", "Z-0.5625", "Z-0.3750", "Z-0.1875", "Z0.0000"};
    for (int n = 10; n <= 16; ++n)
        EXPECT_TRUE(Line(right, n).contains(QLatin1String(heights[n - 10]) + QLatin1Char(' '))) << Line(right, n).toStdString();
    EXPECT_TRUE(Line(right, 16).startsWith(QStringLiteral("G03 X10.5000 Y0.0000 Z0.0000 I"))) << Line(right, 16).toStdString();
    // The ISO members leave the job-state values alone.
    EXPECT_EQ(right.state.TaperExitX1, 0.0);
    EXPECT_EQ(right.state.TaperExitX2, 0.0);
    EXPECT_FALSE(right.outcome.twoLoops);
    EXPECT_NEAR(right.outcome.exitX1, 2.334013, 1e-6);
}

// The same example written as conversational programs. Program Z is the ISO Y negated, and the Y
// word carries the height.
TEST(MetricInternalBottomUpHeidenhain, WorkedExampleForBothHands)
{
    struct Row {
        int line;
        const char* right;
        const char* left;
    };
    const Row rows[] = {
        {1, "BEGIN PGM 1 MM", "BEGIN PGM 1 MM"},
        {2, "; ZQINRH CLIMB MM CYCLES =1", "; ZQINLH CONVENTIONAL MM CYCLES =1"},
        {3, "; Taper=1/32.0 dAlfa=22.5", "; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=0"},
        {4, "TOOL CALL 10 Y S2500", "TOOL CALL 10 Y S2500"},
        {5, "L X0 Z0 R0 FMAX M3", "L X0 Z0 R0 FMAX M3"},
        {6, "L Y-1.8098 FMAX", "L  Y-1.8098 FMAX"},
        {7, "L X2.2871 Z8.1660 IY0 RL F90", "L X2.2871 Z-8.1660 IY0 RR F90"},
        {8, "CC IX0 IZ-8.1660", "CC IX0 IZ8.1660"},
        {9, "CP IPA90.0 Y-1.5000 DR+  F90", "CP IPA-90.0 Y-1.5000 DR-  F90"},
        {10, "CC IX-10.4560 IZ-0.0071", "CC IX-10.4560 IZ0.0071"},
        {11, "CP IPA45.0 Y-1.3125 DR+ F180", "CP IPA-45.0 Y-1.3125 DR- F180"},
        {24, "CC IX-7.4175 IZ-7.4275", "CC IX-7.4175 IZ7.4275"},
        {25, "CP IPA45.0 Y0.0000 DR+", "CP IPA-45.0 Y0.0000 DR-"},
        {26, "CC IX-8.1660 IZ0", "CC IX-8.1660 IZ0"},
        {27, "CP IPA90.0 Y0.3098 DR+", "CP IPA-90.0 Y0.3098 DR-"},
        {28, "L X0. Z0. R0 FMAX", "L X0. Z0. R0 FMAX"},
        {29, "L Y50.0000 FMAX M30", "L Y50.0000 FMAX M30"},
        {30, "END PGM 1 MM", "END PGM 1 MM"},
    };
    // Filled in field order, which the checks below bear out: entry X1 = 1, exit X1 = 2, entry X2
    // = 3, exit X2 = 4. Distinct values show which of them the member overwrites.
    const TaperXValues before{1.0, 2.0, 3.0, 4.0};
    const MemberRun right = RunMember(kRhClimbHh, Example(), before);
    const MemberRun left = RunMember(kLhConvHh, Example(), before);
    ASSERT_TRUE(right.outcome.written) << right.outcome.refusal.toStdString();
    ASSERT_TRUE(left.outcome.written) << left.outcome.refusal.toStdString();
    // 30 lines against ISO's 22: each helix step here takes a CC line and a CP line.
    EXPECT_EQ(right.lines.size(), 30);
    EXPECT_EQ(left.lines.size(), 30);
    for (const Row& row : rows) {
        EXPECT_EQ(Line(right, row.line), QLatin1String(row.right)) << "line " << row.line;
        EXPECT_EQ(Line(left, row.line), QLatin1String(row.left)) << "line " << row.line;
    }
    for (const MemberRun* run : {&right, &left}) {
        EXPECT_NEAR(run->state.TaperExitX1, 2.334013, 1e-6);
        EXPECT_EQ(run->state.TaperExitX2, 4.0);  // one loop: the second value stays
        EXPECT_EQ(run->state.TaperEntryX1, 1.0);  // internal members write no entry values
        EXPECT_EQ(run->state.TaperEntryX2, 3.0);
    }
}

TEST(MetricInternalTaper, HeaderLines)
{
    // Q 1 with teeth 3 and two cycles, so both numbers appear in every header.
    TaperArgs a = Example(1, 3);
    a.cycles = 2;
    struct Row {
        const char* member;
        const char* line1;
        const char* line2;
        const char* line3;
    };
    // ISO headers are "%", a program-number line with the hand, milling direction and cycle count,
    // and a bracketed taper line. Conversational headers use BEGIN PGM and ";" comments. Of the
    // eight members, only the right-hand climb conversational one leaves out the teeth part.
    const Row rows[] = {
        {kRhConvIso, "%", "O0001(ZQINRH CONVENTIONAL MM CYCLES =2)", "(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=3)"},
        {kLhClimbIso, "%", "O0001(ZQINLH CLIMB MM CYCLES =2)", "(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=3)"},
        {kRhClimbIso, "%", "O0001(ZQINRH CLIMB MM CYCLES =2)", "(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=3)"},
        {kLhConvIso, "%", "O0001(ZQINLH CONVENTIONAL MM CYCLES =2)", "(Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=3)"},
        {kRhConvHh, "BEGIN PGM 1 MM", "; ZQINRH CONVENTIONAL MM CYCLES =2", "; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=3"},
        {kLhClimbHh, "BEGIN PGM 1 MM", "; ZQINLH CLIMB MM CYCLES =2", "; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=3"},
        {kRhClimbHh, "BEGIN PGM 1 MM", "; ZQINRH CLIMB MM CYCLES =2", "; Taper=1/32.0 dAlfa=22.5"},
        {kLhConvHh, "BEGIN PGM 1 MM", "; ZQINLH CONVENTIONAL MM CYCLES =2", "; Taper=1/32.0 dAlfa=22.5  Second Loop Teeth=3"},
    };
    for (const Row& row : rows) {
        const MemberRun run = RunMember(row.member, a);
        ASSERT_TRUE(run.outcome.written) << row.member;
        EXPECT_EQ(Line(run, 1), QLatin1String(row.line1)) << row.member;
        EXPECT_EQ(Line(run, 2), QLatin1String(row.line2)) << row.member;
        EXPECT_EQ(Line(run, 3), QLatin1String(row.line3)) << row.member;
    }
}

TEST(MetricInternalTaper, LineCountsPerBlockKind)
{
    for (const char* member : kAllMembers) {
        const bool iso = QString::fromLatin1(member).contains(QLatin1String("Iso"));
        const std::map<int, int> expected =
            iso ? std::map<int, int>{{1, 22}, {2, 30}, {3, 35}} : std::map<int, int>{{1, 30}, {2, 46}, {3, 53}};
        for (const auto& [q, count] : expected) {
            const MemberRun run = RunMember(member, Example(static_cast<qint16>(q), 2));
            ASSERT_TRUE(run.outcome.written) << member << " Q " << q << ": " << run.outcome.refusal.toStdString();
            EXPECT_EQ(run.lines.size(), count) << member << " Q " << q;
            // Only block kind 3 cuts two loops.
            EXPECT_EQ(run.outcome.twoLoops, q == 3) << member;
            EXPECT_FALSE(run.outcome.program.endsWith(QStringLiteral("\r\n")));
            // No "--" in any output, so no negated value is ever written with a second minus sign.
            EXPECT_FALSE(run.outcome.program.contains(QStringLiteral("--"))) << member;
            // Only the first helix arc of each loop carries the feed F.
            const int loops = q == 3 ? 2 : 1;
            EXPECT_EQ(run.outcome.program.count(QStringLiteral(" F180")), loops) << member << " Q " << q;
        }
    }
}

// Top-down programs of two loops (right-hand conventional, left-hand climb). The tests pin the
// exact dot, spacing and word forms these members write, which differ from the one-loop programs:
// "X0 Y0" without dots and the spaced "I0 J" on the entry arc.
TEST(MetricInternalTaper, TopDownTwoLoopQuirksAsStoredProgramsHaveThem)
{
    const MemberRun iso = RunMember(kRhConvIso, Example(3, 2));
    ASSERT_TRUE(iso.outcome.written);
    EXPECT_EQ(Line(iso, 4), QStringLiteral("G90 G00 G57 X0 Y0"));
    EXPECT_TRUE(Line(iso, 8).startsWith(QStringLiteral("G02 X10.5000 Y0Z0I0 J-"))) << Line(iso, 8).toStdString();
    EXPECT_EQ(Line(iso, 18), QStringLiteral("G00 G40 X0 Y0"));
    // Loop 2: two pitches lower, on the radius smaller by 2 P / T.
    EXPECT_TRUE(Line(iso, 21).startsWith(QStringLiteral("G02 X10.4063 Y0Z-3.0000I0 J-"))) << Line(iso, 21).toStdString();
    EXPECT_EQ(Line(iso, 31), QStringLiteral("G00 G40 X0 Y0"));

    const MemberRun right = RunMember(kRhConvHh, Example(3, 2));
    const MemberRun left = RunMember(kLhClimbHh, Example(3, 2));
    ASSERT_TRUE(right.outcome.written);
    ASSERT_TRUE(left.outcome.written);
    EXPECT_EQ(Line(right, 5), QStringLiteral("L X0 Z0 R0 FMAX M3"));
    EXPECT_EQ(Line(left, 5), QStringLiteral("L  X0 Z0 R0 FMAX M3"));
    EXPECT_TRUE(Line(right, 6).startsWith(QStringLiteral("L  Y")));
    EXPECT_TRUE(Line(left, 6).startsWith(QStringLiteral("L  Y")));
    EXPECT_EQ(Line(right, 9), QStringLiteral("CP IPA-90.0 Y0 DR-  F90"));
    EXPECT_EQ(Line(left, 9), QStringLiteral("CP IPA90.0 Y0 DR+  F90"));
    EXPECT_EQ(Line(right, 28), QStringLiteral("L X0. Z0. R0 FMAX"));
    EXPECT_TRUE(Line(right, 29).startsWith(QStringLiteral("L  Y")));
    EXPECT_TRUE(Line(left, 29).startsWith(QStringLiteral("L Y")));
    EXPECT_EQ(Line(right, 32), QStringLiteral("CP IPA-90.0 Y-3.0000 DR-  F90"));
    // The right-hand program closes loop 2 with "Z0", the left-hand one with "Z0.". The mirror
    // test maps one form onto the other.
    EXPECT_EQ(Line(right, 51), QStringLiteral("L X0. Z0 R0 FMAX"));
    EXPECT_EQ(Line(left, 51), QStringLiteral("L X0. Z0. R0 FMAX"));
    // Both loops leave their exit X; the second loop's lies P / T x 2 further in.
    EXPECT_NEAR(right.state.TaperExitX1, 10.5 - 1.5 / 32 - Example().t, 1e-5);
    EXPECT_NEAR(right.state.TaperExitX2, 10.5 - 3 * 1.5 / 32 - Example().t, 1e-5);
    // Exact equality: both hands must compute the same doubles, not merely round to the same text.
    EXPECT_EQ(left.state.TaperExitX1, right.state.TaperExitX1);
    EXPECT_EQ(left.state.TaperExitX2, right.state.TaperExitX2);
}

TEST(MetricInternalTaper, BottomUpTwoLoopsStartDeepThenOnePitchDown)
{
    // Bottom-up with teeth 2: the deep loop starts (2 + 1) x 1.5 = 4.5 below the top and climbs
    // one turn to -3. The upper loop climbs from -1.5 to the top.
    const MemberRun iso = RunMember(kRhClimbIso, Example(3, 2));
    ASSERT_TRUE(iso.outcome.written);
    EXPECT_EQ(Line(iso, 4), QStringLiteral("G90 G00 G57 X0 Y0"));
    // Deep loop: teeth + 1 = 3 pitches down; upper loop: one pitch down; literal "I0 J".
    EXPECT_TRUE(Line(iso, 8).contains(QStringLiteral(" Y0Z-4.5000I0 J"))) << Line(iso, 8).toStdString();
    EXPECT_EQ(Line(iso, 18), QStringLiteral("G00 G40 X0 Y0"));
    EXPECT_TRUE(Line(iso, 21).contains(QStringLiteral(" Y0Z-1.5000I0 J"))) << Line(iso, 21).toStdString();
    // The deep loop retracts with "X0 Y0", the upper one with "X0. Y0.".
    EXPECT_EQ(Line(iso, 31), QStringLiteral("G00 G40 X0. Y0."));
    // The deep loop climbs to -teeth x P, the upper one to the top.
    EXPECT_TRUE(Line(iso, 16).contains(QStringLiteral(" Z-3.0000 "))) << Line(iso, 16).toStdString();
    EXPECT_TRUE(Line(iso, 29).contains(QStringLiteral(" Z0.0000 "))) << Line(iso, 29).toStdString();

    const MemberRun hh = RunMember(kRhClimbHh, Example(3, 2));
    ASSERT_TRUE(hh.outcome.written);
    EXPECT_TRUE(Line(hh, 6).startsWith(QStringLiteral("L  Y")));  // deep loop
    EXPECT_TRUE(Line(hh, 29).startsWith(QStringLiteral("L Y")));  // upper loop
    // The spindle starts once. Each loop ends with its own "L X0. Z0. R0 FMAX".
    EXPECT_EQ(hh.lines.count(QStringLiteral("L X0 Z0 R0 FMAX M3")), 1);
    EXPECT_EQ(hh.lines.count(QStringLiteral("L X0. Z0. R0 FMAX")), 2);
}

TEST(MetricInternalTaper, RapidApproachOnlyWithAFullMillimetreOfClearance)
{
    struct Case {
        double s;
        bool rapid;
    };
    // The threshold allows a tolerance that lies between 1e-8 and 1e-4: 0.99999999 still counts as
    // a full millimetre, 0.9999 does not. Only s changes, and t keeps Example's fitted value.
    for (const Case c : {Case{1.0, true}, Case{0.99999999, true}, Case{0.9999, false}}) {
        TaperArgs a = Example();
        a.s = c.s;
        const MemberRun iso = RunMember(kRhConvIso, a);
        const MemberRun hh = RunMember(kRhConvHh, a);
        ASSERT_TRUE(iso.outcome.written);
        EXPECT_EQ(Line(iso, 7).startsWith(QStringLiteral("G42 D60 X")), c.rapid) << c.s;
        EXPECT_EQ(Line(iso, 7).startsWith(QStringLiteral("G01 G42 D60 X")), !c.rapid) << c.s;
        EXPECT_EQ(Line(hh, 7).endsWith(QStringLiteral(" IY0 RR FMAX")), c.rapid) << c.s;
        EXPECT_EQ(Line(hh, 7).endsWith(QStringLiteral(" IY0 RR F90")), !c.rapid) << c.s;
    }
}

// The mirror twin writes its member's program with every Y and J (conversational: Z and IZ)
// negated and the words of the other hand; the spacing quirks are compared apart.
TEST(MetricInternalTaper, EachTwinMirrorsItsMember)
{
    const QRegularExpression word(QStringLiteral("(IPA|IX|IZ|IY|CC|CP|[A-Z])(-?[0-9]+\\.?[0-9]*)"));
    auto mirror = [&](const QString& line, bool iso) {
        QString out;
        qsizetype last = 0;
        for (auto it = word.globalMatch(line); it.hasNext();) {
            const auto m = it.next();
            out += line.mid(last, m.capturedStart() - last);
            QString value = m.captured(2);
            const QString letter = m.captured(1);
            // Conversational flips include IPA because a mirrored arc turns the other way. Bare
            // "0" and "0." keep their form, since the members write no "-0" for them.
            const bool flip = iso ? (letter == QLatin1String("Y") || letter == QLatin1String("J"))
                                  : (letter == QLatin1String("Z") || letter == QLatin1String("IZ")
                                     || letter == QLatin1String("IPA"));
            if (flip && value != QLatin1String("0") && value != QLatin1String("0."))
                value = value.startsWith(QLatin1Char('-')) ? value.mid(1) : QLatin1Char('-') + value;
            out += letter + value;
            last = m.capturedEnd();
        }
        out += line.mid(last);
        // Each swap goes through the "G@" or "R@" placeholder, so G02 to G03 and back do not
        // collapse into one word. The spaces around RL and RR keep other R words intact.
        if (iso) {
            out.replace(QStringLiteral("G02"), QStringLiteral("G@"));
            out.replace(QStringLiteral("G03"), QStringLiteral("G02"));
            out.replace(QStringLiteral("G@"), QStringLiteral("G03"));
            out.replace(QStringLiteral("G41"), QStringLiteral("G@"));
            out.replace(QStringLiteral("G42"), QStringLiteral("G41"));
            out.replace(QStringLiteral("G@"), QStringLiteral("G42"));
        } else {
            out.replace(QStringLiteral("DR+"), QStringLiteral("DR@"));
            out.replace(QStringLiteral("DR-"), QStringLiteral("DR+"));
            out.replace(QStringLiteral("DR@"), QStringLiteral("DR-"));
            out.replace(QStringLiteral(" RL "), QStringLiteral(" R@ "));
            out.replace(QStringLiteral(" RR "), QStringLiteral(" RL "));
            out.replace(QStringLiteral(" R@ "), QStringLiteral(" RR "));
        }
        return out;
    };
    // Collapses the double space after "L", since the two hands space these lines differently.
    auto blanks = [](QString line) { return line.replace(QStringLiteral("L  "), QStringLiteral("L ")); };
    const std::pair<const char*, const char*> twins[] = {
        {kRhConvIso, kLhClimbIso}, {kRhClimbIso, kLhConvIso}, {kRhConvHh, kLhClimbHh}, {kRhClimbHh, kLhConvHh}};
    for (const auto& [first, second] : twins) {
        const bool iso = QString::fromLatin1(first).contains(QLatin1String("Iso"));
        for (qint16 q : {1, 2, 3}) {
            const MemberRun a = RunMember(first, Example(q, 2));
            const MemberRun b = RunMember(second, Example(q, 2));
            ASSERT_EQ(a.lines.size(), b.lines.size()) << first << " Q " << q;
            // Starts at the fourth line: the first three are headers, which name the hand and
            // direction and are checked elsewhere.
            for (qsizetype n = 3; n < a.lines.size(); ++n) {
                QString expected = mirror(a.lines[n], iso);
                QString actual = b.lines[n];
                if (!iso) {
                    expected = blanks(expected);
                    actual = blanks(actual);
                    // "L X0. Z0 R0 FMAX" closes the top-down right-hand program of two loops.
                    expected.replace(QStringLiteral("L X0. Z0 R0 FMAX"), QStringLiteral("L X0. Z0. R0 FMAX"));
                }
                EXPECT_EQ(actual, expected) << second << " Q " << q << " line " << n + 1;
            }
            // The twins must leave bit-identical exit values.
            EXPECT_EQ(a.state.TaperExitX1, b.state.TaperExitX1);
        }
    }
}

namespace {

struct Word {
    // has tells an absent word from a written zero. value stays 0 when the word is absent.
    bool has = false;
    double value = 0;
};

Word Value(const QString& line, const QString& letter)
{
    // The look-behind keeps X from matching inside IX, Z inside IZ and Y inside IY. Only the first
    // match in the line is read.
    const QRegularExpression re(QStringLiteral("(?<![A-Z])") + letter + QStringLiteral("(-?[0-9]+\\.?[0-9]*)"));
    const auto m = re.match(line);
    Word w;
    if (m.hasMatch()) {
        w.has = true;
        w.value = m.captured(1).toDouble();
    }
    return w;
}

struct Point {
    double x, y, z;
    // Both kinds of point hold the position reached, kept across lines, so a word a line leaves
    // out keeps its previous value.
    bool arc = false;  // an arc's end (its height is written); otherwise an approach point
};

// Every arc of an ISO program, with its start point, as the program writes them.
struct IsoArc {
    // start is the position before the arc's line. i and j are offsets from start to the centre.
    Point start, end;
    double i, j;
    bool ccw;
};

struct IsoPath {
    // Approach points are the D60 lines that switch cutter compensation on, so their count matches
    // the conversational " IY0 " lines.
    std::vector<Point> targets;  // the approach point and every arc's end, in order
    std::vector<IsoArc> arcs;
};

IsoPath ReadIso(const QStringList& lines)
{
    IsoPath path;
    // Every coordinate is carried from line to line: G00 moves, Z-only lines and arcs all update
    // it, even when they add no target.
    Point at{0, 0, 0};
    for (const QString& raw : lines) {
        QString line = raw;
        // Glued words ("Y0Z-1.5000I0J8.1660"): the values are read by their letters.
        const Word x = Value(line, QStringLiteral("X")), y = Value(line, QStringLiteral("Y")),
                   z = Value(line, QStringLiteral("Z"));
        Point next = at;
        if (x.has)
            next.x = x.value;
        if (y.has)
            next.y = y.value;
        if (z.has)
            next.z = z.value;
        if (line.startsWith(QLatin1String("G02")) || line.startsWith(QLatin1String("G03"))) {
            IsoArc arc{at, next, Value(line, QStringLiteral("I")).value, Value(line, QStringLiteral("J")).value,
                       line.startsWith(QLatin1String("G03"))};
            path.arcs.push_back(arc);
            path.targets.push_back({next.x, next.y, next.z, true});
        } else if (line.contains(QLatin1String("D60"))) {
            path.targets.push_back(next);
        }
        at = next;
    }
    return path;
}

} // namespace

TEST(MetricInternalTaper, EveryIsoArcIsConsistentAboutItsCentre)
{
    for (const char* member : {kRhConvIso, kLhClimbIso, kRhClimbIso, kLhConvIso}) {
        for (qint16 q : {1, 2, 3}) {
            const MemberRun run = RunMember(member, Example(q, 2));
            ASSERT_TRUE(run.outcome.written);
            const IsoPath path = ReadIso(run.lines);
            // 8q + 2 arcs per program of one loop: entry, eight helix arcs per turn and exit.
            // Block kind 3 has two loops of one turn each, 2 x 10 = 20.
            ASSERT_EQ(path.arcs.size(), static_cast<size_t>(q == 3 ? 20 : 8 * q + 2)) << member;
            for (size_t k = 0; k < path.arcs.size(); ++k) {
                const IsoArc& a = path.arcs[k];
                const double cx = a.start.x + a.i, cy = a.start.y + a.j;
                // The values are written to four decimals, so start and end radius may differ by a
                // few ten-thousandths, hence the 3e-4 tolerance.
                const double r0 = std::hypot(a.start.x - cx, a.start.y - cy);
                const double r1 = std::hypot(a.end.x - cx, a.end.y - cy);
                EXPECT_NEAR(r0, r1, 3e-4) << member << " Q " << q << " arc " << k;
                // The arc turns the way its word says: a quarter or an eighth of a turn.
                const double a0 = std::atan2(a.start.y - cy, a.start.x - cx);
                const double a1 = std::atan2(a.end.y - cy, a.end.x - cx);
                // Each arc turns a quarter or an eighth, well under half a turn, so the sweep
                // folded into [-pi, pi] has the sign of the real turn.
                const double sweep = std::remainder(a1 - a0, 2 * M_PI);
                EXPECT_EQ(sweep > 0, a.ccw) << member << " Q " << q << " arc " << k;
                // A near-zero radius would make the checks above meaningless, so it fails here.
                EXPECT_GT(r0, 0.1) << member;
            }
        }
    }
}

// A conversational program, followed move by move: each "CP" turns about the last "CC" centre
// by its angle; the end points must be those of the ISO twin (program Z is the twin's Y negated,
// the height after Y is its Z).
TEST(MetricInternalTaper, EachHeidenhainProgramReachesItsIsoTwinsEndPoints)
{
    // Each conversational member is paired with the ISO member of the same hand and direction, not
    // with its mirror twin.
    const std::pair<const char*, const char*> pairs[] = {
        {kRhConvHh, kRhConvIso}, {kLhClimbHh, kLhClimbIso}, {kRhClimbHh, kRhClimbIso}, {kLhConvHh, kLhConvIso}};
    for (const auto& [hhName, isoName] : pairs) {
        for (qint16 q : {1, 2, 3}) {
            const MemberRun hh = RunMember(hhName, Example(q, 2));
            const MemberRun iso = RunMember(isoName, Example(q, 2));
            ASSERT_TRUE(hh.outcome.written);
            const IsoPath twin = ReadIso(iso.lines);
            std::vector<Point> reached;
            double x = 0, z = 0, cx = 0, cz = 0;
            for (const QString& line : hh.lines) {
                // Only the compensated approach lines carry " IY0 ". They set the position
                // absolutely and count as approach points. The retract lines do not match and move
                // nothing here.
                if (line.startsWith(QLatin1String("L X")) && line.contains(QLatin1String(" IY0 "))) {
                    x = Value(line, QStringLiteral("X")).value;
                    z = Value(line, QStringLiteral("Z")).value;
                    reached.push_back({x, -z, 0});
                } else if (line.startsWith(QLatin1String("CC "))) {
                    // CC is incremental: the centre is the current position plus IX and IZ.
                    cx = x + Value(line, QStringLiteral("IX")).value;
                    cz = z + Value(line, QStringLiteral("IZ")).value;
                } else if (line.startsWith(QLatin1String("CP "))) {
                    const double angle = Value(line, QStringLiteral("IPA")).value;
                    const bool ccw = line.contains(QLatin1String("DR+"));
                    EXPECT_EQ(angle > 0, ccw) << hhName << ": " << line.toStdString();
                    // Turn in the twin's plane (x, y = -z): DR+ is counter-clockwise there.
                    const double rad = (ccw ? 1 : -1) * std::fabs(angle) * M_PI / 180;
                    // Program Z maps to the twin's -y, so the offset and the rotated point convert
                    // back and forth through the minus sign.
                    const double dx = x - cx, dy = -(z - cz);
                    const double nx = dx * std::cos(rad) - dy * std::sin(rad);
                    const double ny = dx * std::sin(rad) + dy * std::cos(rad);
                    x = cx + nx;
                    z = cz - ny;
                    const Word height = Value(line, QStringLiteral("Y"));
                    // The height is taken from the CP line's Y word. An absent Y would read as 0
                    // and fail the height check.
                    reached.push_back({x, -z, height.value, true});
                }
            }
            ASSERT_EQ(reached.size(), twin.targets.size()) << hhName << " Q " << q;
            for (size_t k = 0; k < reached.size(); ++k) {
                EXPECT_NEAR(reached[k].x, twin.targets[k].x, 5e-4) << hhName << " Q " << q << " move " << k;
                EXPECT_NEAR(reached[k].y, twin.targets[k].y, 5e-4) << hhName << " Q " << q << " move " << k;
                ASSERT_EQ(reached[k].arc, twin.targets[k].arc) << hhName << " Q " << q << " move " << k;
                if (reached[k].arc) {
                    // Heights are compared exactly, since both programs print the same value to
                    // the same decimals. Approach points carry no height here.
                    EXPECT_EQ(reached[k].z, twin.targets[k].z) << hhName << " Q " << q << " move " << k;
                }
            }
            // The exit X left for the incremental conversion is where the last exit arc ends.
            const double lastExit = q == 3 ? hh.state.TaperExitX2 : hh.state.TaperExitX1;
            EXPECT_NEAR(lastExit, twin.targets.back().x, 1e-4) << hhName;
        }
    }
}

TEST(MetricInternalTaper, RefusesGeometryThatCannotBeMilled)
{
    struct Case {
        const char* what;
        const char* member;
        TaperArgs args;
    };
    TaperArgs toolAsLargeAsThread = Example();
    // s and t are still those Example fitted for Rt 6. Only the tool radius changes, to 10.5 - 1.5
    // / 32, the radius one pitch down.
    toolAsLargeAsThread.Rt = 10.5 - 1.5 / 32;  // Rb = Rt at the bottom: no entry arc there
    TaperArgs noEntryRadius = Example();
    noEntryRadius.t = 0;
    TaperArgs radiusThroughAxis = Example(2);
    // Q 2 cuts two turns. With T 1, each pitch shrinks the radius by P / T = 1.5, far more than
    // 0.05.
    radiusThroughAxis.Rmaj = 0.05;  // two turns shrink it past the axis
    radiusThroughAxis.Rmin = 0.04;
    radiusThroughAxis.t = 0.01;
    radiusThroughAxis.T = 1;
    TaperArgs notANumber = Example();
    notANumber.Zr = std::nan("");
    const Case cases[] = {
        {"tool as large as the thread at the bottom", kRhClimbIso, toolAsLargeAsThread},
        {"tool as large as the thread at the bottom", kLhConvHh, toolAsLargeAsThread},
        {"no entry radius", kRhConvIso, noEntryRadius},
        {"no entry radius", kLhClimbHh, noEntryRadius},
        {"helix through the axis", kRhConvIso, radiusThroughAxis},
        {"not a number", kRhClimbHh, notANumber},
        {"not a number", kRhConvIso, notANumber},
    };
    for (const Case& c : cases) {
        // A fresh set of values for each case. Exit X1 = 2 must survive every refusal.
        const TaperXValues before{1, 2, 3, 4};
        const MemberRun run = RunMember(c.member, c.args, before);
        EXPECT_FALSE(run.outcome.written) << c.what << " " << c.member;
        // A refusal writes no partial program and always gives a reason.
        EXPECT_TRUE(run.outcome.program.isEmpty()) << c.what;
        EXPECT_FALSE(run.outcome.refusal.isEmpty()) << c.what;
        EXPECT_EQ(run.state.TaperExitX1, 2.0) << c.what;
    }
}

// Called directly (not through Finish, which refuses such a taper first), a member cutting from
// the bottom up with a taper all but flat refuses before it fits its entry arc at the bottom,
// where the radii lie kilometres away and the fit would step 0.05 mm at a time for hours.
TEST(MetricInternalTaper, BottomUpMembersRefuseABottomBeyondTheLargestDiameter)
{
    const QString tooSmall = QStringLiteral(
        "Taper value is too small: the thread's diameter at its bottom would be larger than any program can hold.");
    // Even the largest taper here, 2e-6, makes P / T = 750000 mm per pitch.
    for (const double taper : {1e-9, 1e-12, 2e-6}) {
        TaperArgs args = Example();
        args.T = taper;
        // The four bottom-up members (right-hand climb and left-hand conventional), in both
        // dialects, must give the same message word for word.
        for (const char* member : {kRhClimbIso, kLhConvIso, kRhClimbHh, kLhConvHh}) {
            // Names the member and taper on every failure inside this scope.
            SCOPED_TRACE(testing::Message() << member << " taper " << taper);
            const MemberRun run = RunMember(member, args);
            EXPECT_FALSE(run.outcome.written);
            EXPECT_EQ(run.outcome.refusal, tooSmall);
        }
    }
}
