// Finish without dialogs for two straight jobs: M16 x 1.5 internal in two passes for Fanuc, and a
// 1/2-13 UN external thread in inch mode for the vertical Heidenhain; and for a conical job, 1/2-14
// NPT internal for Fanuc (reported as skipped while Finish refuses conical threads). Goal: under
// 2 ms each.
#include "generate/finish/FinishRoad.h"
#include "tests/finish/FinishJobs.h"

#include "core/JobState.h"
#include "model/clsThread.h"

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

// 1/2-14 NPT internal, taper 1:16, on the M16 job's tool and operation data.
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
    zq::FinishOptions options;
    options.incremental = true;
    for (auto _ : state) {
        const zq::FinishResult result = zq::FinishWizard(env.view, options);
        if (result.outcome != zq::FinishOutcome::Shown) {
            state.SkipWithError("pending: Finish does not program conical threads yet");
            return;
        }
        benchmark::DoNotOptimize(result.program.size());
    }
}

BENCHMARK(BM_FinishMetricInternalTwoPassesFanuc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishInchExternalHeidenhainVertical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishConicalNptInternalFanuc)->Unit(benchmark::kMicrosecond);

} // namespace
