// The entry of an external thread, read back as moves and compensated the way the controls start
// their radius compensation (square to the first compensated move): no rapid move may bring the
// tool's edge nearer to the axis than the stock. Both dialects, every member, both path types and
// tools from narrow to far wider than the thread.
#include "core/JobState.h"
#include "generate/straight/StraightBlocks.h"
#include "tests/interp/HeidenhainReader.h"
#include "tests/interp/ProgramChecks.h"

#include "tests/support/TestEnvironment.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <tuple>

using namespace zq;
using namespace zq::interp;

namespace {

struct EntryJob {
    double major, minor, pitch, d2;
};

StraightInputs Inputs(const EntryJob& job, const char* method, const char* rl, bool continuous)
{
    StraightInputs in;
    in.EI = QStringLiteral("E");
    in.MajorDia = job.major;
    in.MinorDia = job.minor;
    in.PitchMM = job.pitch;
    in.Length = 20;
    in.D2 = job.d2;
    in.Le = 30;
    double clearance = (job.major - job.minor) * 0.8 / 2;
    in.CL_Clearance = clearance > 1 ? 1 : clearance;
    in.Method = QString::fromLatin1(method);
    in.RL = QString::fromLatin1(rl);
    in.CYCLES = 2;
    in.N_SpindleSpeed = 1000;
    in.F2_FeedAtToolCentre = 143;
    in.F2_ApproachFeedAtToolCenter = 29;
    in.Zr_ZAxisRetraction = 5;
    in.PathType = continuous ? kPathContinues : kPathInterrupted;
    in.IsHeidenhain = true;
    return in;
}

// The reader leaves the compensation to the caller: RR / RL switch it on for their own line and
// the lines after, R0 switches it off.
void MarkCompensation(const QString& program, std::vector<Move>& moves)
{
    const QStringList lines = QString(program).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
    std::vector<int> side(lines.size() + 2, 0);
    int now = 0;
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QStringList words = lines[n].split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (words.contains(QStringLiteral("RR")))
            now = -1;
        else if (words.contains(QStringLiteral("RL")))
            now = 1;
        else if (words.contains(QStringLiteral("R0")))
            now = 0;
        side[n + 1] = now;
    }
    for (Move& m : moves)
        m.side = side[m.line];
}

const EntryJob kJobs[] = {
    {20, 15.5, 4, 40},     // trapezoidal 20 x 4 with a 40 mm shell mill
    {20, 15.5, 4, 10},
    {20, 18.16, 1.5, 12},  // the worked job
    {12.7, 10.16, 1.954, 25},
    {6, 4.9, 1, 4},
};

} // namespace

class ExternalEntryStock : public ::testing::TestWithParam<std::tuple<int, const char*, const char*, bool>> {};

TEST_P(ExternalEntryStock, NoRapidPutsTheToolIntoTheStock)
{
    test::ScopedDecimalSeparator point(QStringLiteral("."));
    const auto& [jobIndex, method, rl, continuous] = GetParam();
    const EntryJob& job = kJobs[jobIndex];
    const StraightInputs in = Inputs(job, method, rl, continuous);
    const StraightGeometry g = ComputeStraightGeometry(in);
    ASSERT_EQ(g.Check, StraightCheck::Passed);
    ProgramLines lines;
    ASSERT_TRUE(WriteStraightBlock(in, g, lines));
    const QString program = lines.Take();

    ConversationalResult read = ReadHeidenhain(program, false);
    ASSERT_TRUE(read.ok) << read.error.toStdString();
    MarkCompensation(program, read.moves);

    ThreadSetting thread;
    thread.internal = false;
    thread.pitch = job.pitch;
    thread.materialRadius = job.major / 2;
    thread.length = in.Length;
    thread.toolRadius = job.d2 / 2;
    thread.toolCuttingLength = in.Le;
    std::vector<Fault> faults;
    const std::vector<Move> centre = ToolCentrePath(read.moves, thread.toolRadius, &faults);
    faults = [&] {
        std::vector<Fault> all = faults;
        for (const Fault& f : CheckRapids(centre, thread, Precision{}))
            all.push_back(f);
        return all;
    }();
    EXPECT_TRUE(faults.empty()) << ToString(faults) << program.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    EveryMember, ExternalEntryStock,
    ::testing::Combine(::testing::Values(0, 1, 2, 3, 4), ::testing::Values("Conventional", "Climb"),
                       ::testing::Values("R", "L"), ::testing::Bool()),
    [](const ::testing::TestParamInfo<ExternalEntryStock::ParamType>& info) {
        const auto& p = info.param;
        return "Job" + std::to_string(std::get<0>(p)) + std::get<1>(p) + std::get<2>(p)
               + (std::get<3>(p) ? "Continuous" : "Interrupted");
    });
