// Taper jobs through Finish with the program transformations: each converted pass replayed beside
// its absolute twin, and each merged program's pass 2 replayed beside pass 2 on its own (it must
// start where pass 2 starts and go on through the same points). 1/2 NPT, both sides, hands and
// methods, every controller, metric and inch, one cycle (one turn), two cycles in one loop (two
// turns) and two loops.
#include "tests/finish/FinishJobs.h"
#include "tests/transform/PositionSimulator.h"

#include "core/JobState.h"
#include "generate/finish/FinishRoad.h"
#include "model/clsOperation.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"
#include "transform/Chamfer.h"
#include "transform/MergeTwoPasses.h"
#include "transform/ProgramLines.h"

#include <gtest/gtest.h>

#include <sstream>

namespace zq::test {
namespace {

const char* const kControllers[] = {"Fanuc",      "Mazatrol",   "Siemens",      "Heidenhain",
                                    "Heidenhain-Vertical", "Mitsubishi", "Sinumeric840D"};

struct TaperJob {
    bool internal;
    int controller;
    const char* hand;
    const char* method;
    bool inch;
    int kind;  // 1 one cycle, 2 two cycles in one loop, 3 two loops
};

std::string Name(const TaperJob& j)
{
    std::ostringstream out;
    out << (j.internal ? "internal " : "external ") << kControllers[j.controller] << " " << j.hand << " " << j.method
        << (j.inch ? " inch" : " metric") << " kind " << j.kind;
    return out.str();
}

std::vector<TaperJob> Grid()
{
    std::vector<TaperJob> jobs;
    for (bool internal : {true, false})
        for (int controller = 0; controller < 7; ++controller)
            for (const char* hand : {"R", "L"})
                for (const char* method : {"Climb", "Conventional"})
                    for (bool inch : {false, true})
                        for (int kind : {1, 2, 3})
                            jobs.push_back({internal, controller, hand, method, inch, kind});
    return jobs;
}

void SetTaperJob(const TaperJob& j, bool incremental)
{
    JobState& job = Job();
    job.MeasurementUnits = j.inch ? kInch : kMetric;
    job.ToolingUnits = job.MeasurementUnits;
    job.PathType = j.kind == 3 ? kPathInterrupted : kPathContinues;  // two loops need whole steps of Le
    job.TaperValue = 32;
    SetController(QString::fromLatin1(kControllers[j.controller]), j.controller);
    clsThread& thread = ThreadData();
    thread.SetEI(QString::fromLatin1(j.internal ? "I" : "E"));
    thread.SetRL(QString::fromLatin1(j.hand));
    thread.SetStandard(QStringLiteral("NPT"));
    thread.SetPitch(QStringLiteral("14"));
    thread.SetPitchUM(QStringLiteral("tpi"));
    thread.SetNTS(QStringLiteral("1/2"));
    const double length = thread.Length();
    const double pitch = thread.PitchMM();
    clsTooling& tooling = ToolingData();
    tooling.SetHolder(QString());
    tooling.SetWPKPathType(QString());
    tooling.SetD2(12);
    tooling.SetL1(40);
    tooling.SetLe(j.kind == 1 ? length + 1 : j.kind == 2 ? length - pitch / 2 : (length + pitch) / 2 + 0.1);
    tooling.SetNumberOfInserts(3);
    tooling.SetEffectiveInserts(3);
    tooling.SetShankDiameter(16);
    clsOperation& operation = OperationData();
    operation.SetMethod(QString::fromLatin1(j.method));
    operation.SetV_CuttingSpeed(150);
    operation.SetF_FeedPerTooth(j.inch ? 0.004 : 0.1);
    operation.SetApproach(30);
    operation.SetZr_ZAxisRetraction(j.inch ? 0.2 : 5);
    job.RadialPasses = 2;
    operation.SetFirstPassPercentage(70);
    operation.SetCoordinatesType(incremental ? 1 : 0);
}

std::vector<Point> Replay(const QString& program, int controller)
{
    if (controller == 3 || controller == 4)
        return SimulateConversational(program, controller == 4);
    return SimulateIso(program);
}

QStringList Lines(const QString& program)
{
    QStringList lines = program.split(QStringLiteral("\r\n"));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

class TaperFinishTransformTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(env.ok()) << "the shipped catalogue is not built"; }

    bool Pass(const TaperJob& j, bool incremental, bool firstPass, PassProgram& pass)
    {
        SetTaperJob(j, incremental);
        return GeneratePass(pass, firstPass, FinishJobValues());
    }

    FinishEnvironment env;
};

TEST_F(TaperFinishTransformTest, EveryConvertedPassReachesTheSamePointsAsItsAbsoluteTwin)
{
    int compared = 0;
    for (const TaperJob& j : Grid()) {
        SCOPED_TRACE(Name(j));
        PassProgram absolute;
        PassProgram incremental;
        ASSERT_TRUE(Pass(j, false, false, absolute)) << env.notifier.messages.value(0).text.toStdString();
        ASSERT_TRUE(Pass(j, true, false, incremental));
        ASSERT_EQ(absolute.cycles, j.kind == 1 ? 1 : 2);
        const std::vector<Point> a = Replay(absolute.program, j.controller);
        const std::vector<Point> b = Replay(incremental.program, j.controller);
        // The vertical conversion gives a text that already ends with CR LF one more, empty, line.
        ASSERT_EQ(a.size() + (j.controller == 4 ? 1 : 0), b.size());
        const QStringList lines = Lines(incremental.program);
        bool positioning = false;
        for (size_t k = 0; k < a.size(); ++k) {
            if ((j.controller == 3 || j.controller == 4) && !positioning
                && lines.value(static_cast<int>(k)).contains(QLatin1String("M3"))) {
                positioning = true;  // ends at the safety height
                continue;
            }
            ASSERT_TRUE(Near(a[k], b[k], 1e-3)) << "line " << k << " " << lines.value(static_cast<int>(k)).toStdString()
                                               << ": absolute " << ToString(a[k]) << ", incremental "
                                               << ToString(b[k]) << "\n" << incremental.program.toStdString();
        }
        ++compared;
    }
    EXPECT_EQ(compared, 2 * 7 * 2 * 2 * 2 * 3);
}

// In the merged program pass 2 goes on from its first kept line: from there on the tool must pass
// through the points pass 2 passes through on its own.
TEST_F(TaperFinishTransformTest, EveryMergedPassTwoStartsWherePassTwoStartsOnItsOwn)
{
    int compared = 0;
    for (bool incremental : {true, false}) {
        for (const TaperJob& j : Grid()) {
            SCOPED_TRACE(Name(j) + (incremental ? " incremental" : " absolute"));
            PassProgram pass1;
            PassProgram pass2;
            ASSERT_TRUE(Pass(j, incremental, true, pass1));
            ASSERT_TRUE(Pass(j, incremental, false, pass2));
            QString merged;
            ASSERT_TRUE(MergeTwoPasses(merged, pass1.program, pass2.program, MergeJobOf(ReadRecordValues()),
                                       [n = pass1.cycles] { return n; }))
                << env.notifier.messages.value(0).text.toStdString();
            const DropCounts drop = MergeDropCounts(MergeJobOf(ReadRecordValues()));
            const QStringList second = Lines(pass2.program);
            const QStringList all = Lines(merged);
            const int tail = static_cast<int>(second.size()) - drop.fromPass2Start;
            const int start = static_cast<int>(all.size()) - tail;  // pass 2's first kept line
            const std::vector<Point> own = Replay(pass2.program, j.controller);
            const std::vector<Point> joined = Replay(merged, j.controller);
            // An absolute external program reaches pass 2's start height at the retract X, by the
            // side of pass 2's compensation point, and goes on to that point from there.
            const bool aside = !incremental && !j.internal;
            for (int i = 0; i < tail; ++i) {
                Point a = own[static_cast<size_t>(drop.fromPass2Start + i)];
                const Point& b = joined[static_cast<size_t>(start + i)];
                if (aside && i == 0) {
                    const double height = j.controller == 3 ? a.y : a.z;
                    a = b;
                    (j.controller == 3 ? a.y : a.z) = height;
                }
                if (!Near(a, b, 1e-3)) {
                    ADD_FAILURE() << "pass 2 line " << drop.fromPass2Start + i << " "
                                  << second.value(drop.fromPass2Start + i).toStdString() << ": on its own "
                                  << ToString(a) << ", merged " << ToString(b) << "\n" << merged.toStdString();
                    break;
                }
            }
            ++compared;
        }
    }
    EXPECT_EQ(compared, 2 * 2 * 7 * 2 * 2 * 2 * 3);
}

// The chamfer path in a taper program, absolute or converted, one pass or two merged: it plunges
// from the height the tool really stands at to the chamfer depth, and the program after it passes
// through the same points as the program without it.
TEST_F(TaperFinishTransformTest, ChamferPathStartsAtTheRealHeightAndLeavesTheProgramAsItWas)
{
    int compared = 0;
    for (bool incremental : {true, false}) {
        for (bool twoPasses : {false, true}) {
            for (const TaperJob& j : Grid()) {
                if (!j.internal)
                    continue;
                SCOPED_TRACE(Name(j) + (incremental ? " incremental" : " absolute") + (twoPasses ? " two passes" : ""));
                QString program;
                PassProgram pass1;
                ASSERT_TRUE(Pass(j, incremental, true, pass1));
                if (twoPasses) {
                    PassProgram pass2;
                    ASSERT_TRUE(Pass(j, incremental, false, pass2));
                    ASSERT_TRUE(MergeTwoPasses(program, pass1.program, pass2.program, MergeJobOf(ReadRecordValues()),
                                               [n = pass1.cycles] { return n; }));
                } else {
                    program = pass1.program;
                }
                clsTooling& tooling = ToolingData();
                tooling.SetChamferLargeDiameter(20);
                tooling.SetChamferGap(0.2);
                QString chamfered = program;
                ChamferValues values;
                JobValues job = ReadJobValues();
                ReadCatalogueFacts(job);
                job.controllerIndex = j.controller;
                ASSERT_TRUE(AddChamfer(chamfered, job, &values))
                    << env.notifier.messages.value(0).text.toStdString();
                const QStringList plain = Lines(program);
                const QStringList with = Lines(chamfered);
                int P = -1;  // the first line of the path
                for (int k = 0; k < with.size() && P < 0; ++k) {
                    if (with[k].trimmed() != plain.value(k).trimmed())  // the split trims every line
                        P = k;
                }
                ASSERT_GT(P, 1);
                // Right after the program's first move down the tool axis, the one after the tool
                // or spindle line.
                const char* marker = j.controller == 3 || j.controller == 4 ? "M3"
                    : j.controller == 2 || j.controller == 6                ? "D10"
                                                                            : "H10";
                EXPECT_TRUE(with[P - 2].contains(QLatin1String(marker))) << with[P - 2].toStdString();
                const int added = static_cast<int>(with.size() - plain.size());
                ASSERT_TRUE(added == 5 || added == 6 || added == 8) << added;
                const std::vector<Point> a = Replay(program, j.controller);
                const std::vector<Point> b = Replay(chamfered, j.controller);
                // The plunge reaches the chamfer depth below the top face, whatever the start.
                const double unit = j.inch ? 25.4 : 1.0;
                const double depth = -(20.0 / 2 + tooling.L1() - ThreadData().MinorDia() / 2 + 0.2) / unit;
                const Point& plunged = b[static_cast<size_t>(P)];
                EXPECT_NEAR(j.controller == 3 ? plunged.y : plunged.z, depth, 1e-3) << chamfered.toStdString();
                // (The split drops the empty last line the vertical conversion leaves.)
                for (int k = P - 1; k < static_cast<int>(a.size()) && k + added < static_cast<int>(b.size()); ++k) {
                    const Point& before = a[static_cast<size_t>(k)];
                    const Point& after = b[static_cast<size_t>(k == P - 1 ? k : k + added)];
                    if (!Near(before, after, 1e-3)) {
                        ADD_FAILURE() << "line " << k << " " << plain.value(k).toStdString() << ": without "
                                      << ToString(before) << ", with the chamfer " << ToString(after) << "\n"
                                      << chamfered.toStdString();
                        break;
                    }
                }
                ++compared;
            }
        }
    }
    EXPECT_EQ(compared, 2 * 2 * 7 * 2 * 2 * 2 * 3);
}

} // namespace
} // namespace zq::test
