// The transformations on programs written by the straight generators and adapted to each
// controller (the golden programs of the job runner): merged with themselves as the second pass,
// pass 2 reaches the points it reaches alone; with a chamfer path, the path ends where it began
// and the program goes on through the same points.
#include "transform/Chamfer.h"
#include "transform/MergeTwoPasses.h"

#include "core/JobState.h"
#include "tests/support/TestEnvironment.h"
#include "tests/transform/PositionSimulator.h"
#include "tests/transform/TransformTestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace zq;
using namespace zq::test;

namespace {

// One parameter row: the golden file read from tests/golden, the controller index given to the
// transformations and the simulator, and whether the merge job treats the tool path as continuous.
struct Golden {
    const char* file;
    int controller;
    bool continuous;
};

// Google Test calls this to name a parameter in failure messages; it prints only the file name, so
// each failing case shows which golden program it used.
void PrintTo(const Golden& g, std::ostream* os)
{
    *os << g.file;
}

// On an open failure this records a non-fatal failure and returns an empty string, so the calling
// test keeps running unless it checks for emptiness itself.
QString ReadGolden(const char* name)
{
    QFile file(SourceFolder() + QStringLiteral("/tests/golden/") + QString::fromLatin1(name));
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << name;
        return QString();
    }
    return QString::fromUtf8(file.readAll());
}

bool Conversational(int controller)
{
    // Controllers 3 and 4 write conversational programs; index 4 is further passed as a flag to
    // the conversational simulator and chamfer writer.
    return controller == 3 || controller == 4;
}

std::vector<Point> Simulate(const QString& program, int controller)
{
    return Conversational(controller) ? SimulateConversational(program, controller == 4) : SimulateIso(program);
}

// The helix turns of the program: one full-turn line per cycle.
qint32 HelixTurns(const QString& program)
{
    qint32 n = 0;
    for (const QString& line : LinesOf(program)) {
        // A line counts as one turn if it has a full-turn polar angle (IPA-360.0 or IPA360.0), or
        // if it contains both " X0 Y0 Z" and " J0".
        if (line.contains(QLatin1String("IPA-360.0")) || line.contains(QLatin1String("IPA360.0"))
            || (line.contains(QLatin1String(" X0 Y0 Z")) && line.contains(QLatin1String(" J0"))))
            ++n;
    }
    return n;
}

} // namespace

class GeneratedPrograms : public TransformTest, public ::testing::WithParamInterface<Golden> {};

TEST_P(GeneratedPrograms, SecondPassReachesItsOwnPoints)
{
    const Golden& g = GetParam();
    const QString pass = ReadGolden(g.file);
    ASSERT_FALSE(pass.isEmpty());
    MergeJob job;
    job.controllerIndex = g.controller;
    job.pathType = g.continuous ? kPathContinues : kPathInterrupted;
    job.internal = true;
    job.incremental = true;
    // The turn count is handed to the merge through a lambda that always returns it, and a program
    // with no counted turn cannot be tested.
    const qint32 n = HelixTurns(pass);
    ASSERT_GT(n, 0);
    QString merged;
    Refusal why;
    // The same golden program serves as both pass 1 and pass 2.
    ASSERT_TRUE(MergeTwoPasses(merged, pass, pass, job, [n] { return n; }, &why)) << why.text.toStdString();

    const std::vector<Point> alone = Simulate(pass, g.controller);
    const std::vector<Point> both = Simulate(merged, g.controller);
    const DropCounts drop = MergeDropCounts(g.controller, false);
    // The merged run keeps pass 1's points minus those dropped from its end, then pass 2's points
    // after those dropped from its start. With 40 points alone, fromPass1End 3 and fromPass2Start
    // 5: kept is 35, so the merged run must have 37 + 35 = 72 points.
    const size_t kept = alone.size() - drop.fromPass2Start;
    ASSERT_EQ(both.size(), alone.size() - drop.fromPass1End + kept);
    // The last kept points of the merged run must match pass 2's own points from fromPass2Start
    // on, one to one.
    for (size_t i = 0; i < kept; ++i) {
        EXPECT_TRUE(Near(both[both.size() - kept + i], alone[drop.fromPass2Start + i]))
            << "line " << i << ": " << ToString(both[both.size() - kept + i]) << " instead of "
            << ToString(alone[drop.fromPass2Start + i]);
    }
}

TEST_P(GeneratedPrograms, ChamferPathReturnsToItsStart)
{
    const Golden& g = GetParam();
    const QString program = ReadGolden(g.file);
    ChamferJob job;
    job.controllerIndex = g.controller;
    job.climb = true;
    job.D2 = 12;
    job.Dc = 24;
    job.L1 = 25;
    job.gap = 0.5;
    job.Di = 20;
    job.fz = 0.1;
    job.z = 3;
    job.spindleSpeed = 3978.87;
    job.approach = 30;
    QString text = program;
    Refusal why;
    const bool added = Conversational(g.controller) ? AddHeidenhainChamfer(text, job, g.controller == 4, nullptr, &why)
                                                    : AddIsoChamfer(text, job, nullptr, &why);
    ASSERT_TRUE(added) << why.text.toStdString();

    // The marker line is the tool line, the path follows the first depth move.
    const QStringList lines = LinesOf(program);
    // Conversational programs mark the tool line with R0, controllers 2 and 6 with D10, and all
    // the others with H10.
    const QString marker = Conversational(g.controller) ? QStringLiteral("R0")
        : g.controller == 2 || g.controller == 6     ? QStringLiteral("D10")
                                                     : QStringLiteral("H10");
    int at = 0;
    while (at < lines.size() && !lines[at].contains(marker))
        ++at;
    // The line after the marker is the depth move, so the path starts two lines past the marker.
    // Line indices are used as point indices, so with[at - 1] is the position after the depth
    // move.
    at += 2;
    const int pathLines = Conversational(g.controller) ? 8 : 5;
    const std::vector<Point> without = Simulate(program, g.controller);
    const std::vector<Point> with = Simulate(text, g.controller);
    // ISO chamfer paths add 5 points and conversational ones add 8. The last path point must equal
    // the point before the path, and every later point is shifted by exactly pathLines.
    ASSERT_EQ(with.size(), without.size() + pathLines);
    EXPECT_TRUE(Near(with[at + pathLines - 1], with[at - 1]));
    for (size_t k = at; k < without.size(); ++k)
        EXPECT_TRUE(Near(with[k + pathLines], without[k])) << "line " << k;
}

// Eight goldens cover controller indices 0 to 6, with two ISO programs, metric and inch, for index
// 0. Only indices 3 and 4 run as continuous paths.
INSTANTIATE_TEST_SUITE_P(Golden, GeneratedPrograms,
                         ::testing::Values(Golden{"internal-iso-metric-rh-conventional-interrupted.nc", 0, false},
                                           Golden{"internal-iso-inch-rh-climb-interrupted.nc", 0, false},
                                           Golden{"ctl-mazatrol.nc", 1, false}, Golden{"ctl-siemens.nc", 2, false},
                                           Golden{"conv-metric-rh-conventional-continuous-comma.nc", 3, true},
                                           Golden{"ctl-heidenhain-vertical.nc", 4, true},
                                           Golden{"ctl-mitsubishi.nc", 5, false},
                                           Golden{"ctl-sinumeric840d.nc", 6, false}));
