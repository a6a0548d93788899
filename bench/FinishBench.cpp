// Finish without dialogs for two straight jobs: M16 x 1.5 internal in two passes for Fanuc, and a
// 1/2-13 UN external thread in inch mode for the vertical Heidenhain; and for a conical job, 1/2-14
// NPT internal for Fanuc; and M16 x 1.5 with a coolant-through cutter and the chamfer path. Goal:
// under 2 ms each.
#include "generate/finish/FinishRoad.h"
#include "tests/finish/FinishJobs.h"

#include "core/JobState.h"
#include "model/clsThread.h"
#include "model/clsTooling.h"

#include <benchmark/benchmark.h>


namespace {

void RunFinish(benchmark::State& state, bool metricTwoPasses)
{
    zq::test::FinishEnvironment env;
    if (!env.ok()) {
        state.SkipWithError("the shipped catalogue is not built");
        return;
    }
    zq::FinishOptions options;
    if (metricTwoPasses) {
        zq::test::SetMetricInternalM16Job(2);
        options.twoPasses = true;
    } else {
        zq::test::SetInchExternalUNJob();
    }
    for (auto _ : state) {
        env.notifier.messages.clear();
        const zq::FinishResult result = zq::FinishWizard(env.view, options);
        if (result.outcome != zq::FinishOutcome::Shown) {
            state.SkipWithError("Finish stopped");
            return;
        }
        benchmark::DoNotOptimize(result.program.size());
    }
}

void BM_FinishMetricInternalTwoPassesFanuc(benchmark::State& state)
{
    RunFinish(state, true);
}
void BM_FinishInchExternalHeidenhainVertical(benchmark::State& state)
{
    RunFinish(state, false);
}

// 1/2-14 NPT internal, taper 1:16, with the M16 job's operation data and the taper-pipe holder
// the tool search offers (ZQN-160-11 with its 14 NPT insert: two cycles over the thread).
void BM_FinishConicalNptInternalFanuc(benchmark::State& state)
{
    zq::test::FinishEnvironment env;
    if (!env.ok()) {
        state.SkipWithError("the shipped catalogue is not built");
        return;
    }
    zq::test::SetMetricInternalM16Job(1);
    zq::Job().TaperValue = 32;
    zq::clsThread& thread = zq::ThreadData();
    thread.SetStandard(QStringLiteral("NPT"));
    thread.SetPitch(QStringLiteral("14"));
    thread.SetPitchUM(QStringLiteral("tpi"));
    thread.SetNTS(QStringLiteral("1/2"));
    zq::clsTooling& tooling = zq::ToolingData();
    tooling.SetHolder(QStringLiteral("ZQN-160-11"));
    tooling.SetInsert(QStringLiteral("ZI11-14NPT"));
    tooling.SetD2(16);
    tooling.SetL1(40);
    tooling.SetLe(9.071);
    tooling.SetShankDiameter(16);
    zq::FinishOptions options;
    options.incremental = true;
    for (auto _ : state) {
        const zq::FinishResult result = zq::FinishWizard(env.view, options);
        if (result.outcome != zq::FinishOutcome::Shown) {
            state.SkipWithError("Finish refused the conical job");
            return;
        }
        benchmark::DoNotOptimize(result.program.size());
    }
}

// M16 x 1.5 in two passes with a coolant-through cutter and the chamfer path: the holder family
// decides the pass diameter, the cutting length and the inserts that cut, and is read from the
// catalogue once per Finish.
void BM_FinishCoolantToolTwoPassesChamfer(benchmark::State& state)
{
    zq::test::FinishEnvironment env;
    if (!env.ok()) {
        state.SkipWithError("the shipped catalogue is not built");
        return;
    }
    zq::test::SetMetricInternalM16Job(2);
    zq::clsTooling& tooling = zq::ToolingData();
    tooling.SetHolder(QStringLiteral("WPKM100-1.5ISO"));
    tooling.SetInsert(QStringLiteral("W1.5ISO15K"));
    tooling.SetD2(10);
    tooling.SetL1(27);
    tooling.SetLe(18);
    tooling.SetNumberOfInserts(3);
    tooling.SetEffectiveInserts(3);
    tooling.SetShankDiameter(12);
    tooling.SetWPKPathType(QStringLiteral("With Chamfer"));
    tooling.SetChamferLargeDiameter(15.5);
    tooling.SetChamferGap(0.01);
    zq::FinishOptions options;
    options.twoPasses = true;
    for (auto _ : state) {
        env.notifier.messages.clear();
        const zq::FinishResult result = zq::FinishWizard(env.view, options);
        if (result.outcome != zq::FinishOutcome::Shown) {
            state.SkipWithError("Finish stopped");
            return;
        }
        benchmark::DoNotOptimize(result.program.size());
    }
}

BENCHMARK(BM_FinishMetricInternalTwoPassesFanuc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishCoolantToolTwoPassesChamfer)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishInchExternalHeidenhainVertical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishConicalNptInternalFanuc)->Unit(benchmark::kMicrosecond);

} // namespace
