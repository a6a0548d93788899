// The lead of inch conversational programs: the helix, the entry and exit arcs and the steps between
// cycles are incremental moves along the tool axis, so the rounding of every written value adds up.
// Over a table of pitches, on both paths, for internal and external threads, every tool-axis
// increment the program writes must be its value to the fourth place, and together they must make
// the thread's travel: the pitches of the helix turns, the two arcs of every entry and exit and the
// steps between the cycles of an interrupted path. Each increment is rounded on its own, as the ISO
// twin rounds it, so the sum may be off by the rounding of each written value and no more.
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"
#include "tests/generate/ProgramTestSupport.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>

using namespace zq;

namespace {

struct LeadCase {
    double tpi;
    const char* ei;
    const char* method;
    const char* rl;
};

void PrintTo(const LeadCase& c, std::ostream* os)
{
    *os << c.tpi << " tpi " << c.ei << " " << c.method << " " << c.rl;
}

// Half a unit of the fourth decimal: the most one written inch value can be off.
constexpr double kHalfLastPlace = 0.00005;

struct Written {
    double travel = 0.0;      // the sum of the tool-axis increments of arcs, helix turns and steps
    int values = 0;           // how many increments were summed
    double largestError = 0;  // the largest difference of one increment from its value in inches
};

// The tool-axis increments after the first arc: every "CP ... IY" line (arcs and helix turns) and
// every step "L IX0 IZ0 IY" between cycles. The internal start-depth line comes before the first
// arc and is not part of the thread's travel.
Written WrittenTravel(const QStringList& lines, double arcZ, double pitch, double step)
{
    static const QRegularExpression iy(QStringLiteral("IY(-?[0-9]+\\.[0-9]+)"));
    static const QRegularExpression turn(QStringLiteral("IPA-?360\\.0 "));
    Written w;
    bool started = false;
    for (const QString& line : lines) {
        const bool arcOrTurn = line.trimmed().startsWith(QLatin1String("CP "));
        const bool stepLine = line.startsWith(QLatin1String("L IX0 IZ0 IY"));
        started = started || arcOrTurn;
        if (!started || !(arcOrTurn || stepLine))
            continue;
        const QRegularExpressionMatch m = iy.match(line);
        EXPECT_TRUE(m.hasMatch()) << line.toStdString();
        const double value = m.captured(1).toDouble();
        w.travel += value;
        ++w.values;
        const double exact = (stepLine ? step : line.contains(turn) ? pitch : arcZ) / 25.4;
        w.largestError = std::max(w.largestError, std::fabs(std::fabs(value) - std::fabs(exact)));
    }
    return w;
}

class InchConversationalLead : public ::testing::TestWithParam<LeadCase> {};

TEST_P(InchConversationalLead, WrittenTravelIsTheThreadsTravel)
{
    const LeadCase& c = GetParam();
    const double P = 25.4 / c.tpi;
    for (const bool continuous : {true, false}) {
        SCOPED_TRACE(continuous ? "continuous path" : "interrupted path");
        StraightInputs in;
        in.EI = QString::fromLatin1(c.ei);
        const bool internal = in.EI == QLatin1String("I");
        // A UN-like thread of 1.5 in, one inch long, whatever the pitch.
        in.MajorDia = 38.1;
        in.MinorDia = 38.1 - 1.0825 * P;
        in.Ro1Dia = internal ? 38.1 : 0.0;
        in.PitchMM = P;
        in.RL = QString::fromLatin1(c.rl);
        in.Length = 25.4;
        in.D2 = internal ? 12 : 16;
        // Three whole pitches on the cutting length and a little more.
        in.Le = 3.2 * P;
        in.CL_Clearance = internal ? 0.2 : 0.8;
        in.Method = QString::fromLatin1(c.method);
        in.N_SpindleSpeed = 2000;
        in.F2_FeedAtToolCentre = 10;
        in.F2_ApproachFeedAtToolCenter = 3;
        in.Zr_ZAxisRetraction = 0.2;
        in.PathType = continuous ? kPathContinues : kPathInterrupted;
        in.IsHeidenhain = true;
        in.Inch = true;
        // One turn per pitch of the length on a continuous path; on an interrupted one a cycle per
        // three pitches, enough to reach the length.
        const int n = continuous ? static_cast<int>(std::lround(in.Length / P))
                                 : static_cast<int>(std::ceil(in.Length / (3 * P) - 1e-9));
        in.CYCLES = n;
        const StraightGeometry g = ComputeStraightGeometry(in);
        ASSERT_EQ(g.Check, StraightCheck::Passed);
        ASSERT_EQ(g.ToolPitchCount, continuous ? 2 : 3);
        ProgramLines out;
        ASSERT_TRUE(WriteStraightBlock(in, g, out));
        const QStringList lines = zq::test::ProgramLinesOf(out.Text());

        // The thread's travel: n turns of one pitch, an entry and an exit arc per cycle (once on a
        // continuous path) and the steps of an interrupted path, each three pitches less the two
        // arcs and the turn.
        const double exact = continuous ? n * P + 2 * g.ArcZ
                                        : n * P + 2 * n * g.ArcZ + (n - 1) * (3 * P - 2 * g.ArcZ - P);
        const Written w = WrittenTravel(lines, g.ArcZ, P, g.CycleStep);
        const int expectedValues = continuous ? n + 2 : 3 * n + (n - 1);
        EXPECT_EQ(w.values, expectedValues) << zq::test::ProgramLinesOf(out.Text()).join(QLatin1String("\n")).toStdString();
        // Every increment is its value to the last written place...
        EXPECT_LE(w.largestError, kHalfLastPlace + 1e-12);
        // ... and the increments add up to the thread's travel within the rounding of what was written.
        EXPECT_NEAR(std::fabs(w.travel), exact / 25.4, w.values * kHalfLastPlace + 1e-12)
            << "written " << w.travel << " in, thread " << exact / 25.4 << " in";
    }
}

std::vector<LeadCase> Cases()
{
    std::vector<LeadCase> cases;
    const double pitches[] = {4, 4.5, 5, 6, 7, 8, 9, 10, 11, 11.5, 12, 13, 14, 16, 18, 20, 24, 27, 28, 32, 36, 40, 44,
                              48, 56, 64, 72, 80};
    const char* members[][2] = {{"Conventional", "R"}, {"Climb", "R"}, {"Conventional", "L"}, {"Climb", "L"}};
    int k = 0;
    for (const double tpi : pitches) {
        for (const char* ei : {"I", "E"}) {
            const auto& member = members[k++ % 4];
            cases.push_back({tpi, ei, member[0], member[1]});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Table, InchConversationalLead, ::testing::ValuesIn(Cases()));

} // namespace
