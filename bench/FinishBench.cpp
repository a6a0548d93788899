// Finish without dialogs for two straight jobs: M16 x 1.5 internal in two passes for Fanuc, and a
// 1/2-13 UN external thread in inch mode for the vertical Heidenhain; and for a conical job, 1/2-14
// NPT internal for Fanuc (reported as skipped while Finish refuses conical threads). Goal: under
// 2 ms each.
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
    if (metricTwoPasses) {
        zq::test::SetMetricInternalM16Job(2);
    } else {
        zq::test::SetInchExternalUNJob();
    }
    for (auto _ : state) {
        env.notifier.messages.clear();
        const zq::FinishResult result = zq::FinishWizard(env.view);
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
    zq::test::SetNptInternalJob();
    for (auto _ : state) {
        const zq::FinishResult result = zq::FinishWizard(env.view);
        if (result.outcome != zq::FinishOutcome::Shown) {
            state.SkipWithError("Finish refused the conical job");
            return;
        }
        benchmark::DoNotOptimize(result.program.size());
    }
}

// An "OTHER CONICAL" internal thread cut from the bottom up (Do 30, Di 28, pitch 1.5, length 7)
// with a taper all but flat: the flattest the typed-taper guard lets through, whose entry-arc fit
// at the thread's bottom starts furthest out, and one beyond it, refused before any fit. Goal:
// under a second each, whatever the taper.
void RunFlatTaper(benchmark::State& state, double taper)
{
    zq::test::FinishEnvironment env;
    if (!env.ok()) {
        state.SkipWithError("the shipped catalogue is not built");
        return;
    }
    zq::test::SetMetricInternalM16Job(1);
    zq::Job().TaperValue = taper;
    zq::clsThread& thread = zq::ThreadData();
    thread.SetStandard(QStringLiteral("OTHER CONICAL"));
    thread.SetPitch(QStringLiteral("1.5"));
    thread.SetMajorDia(30);
    thread.SetMinorDia(28);
    // The standard's change cleared the length; the tool's 2 Le - P allows 7.5, so the job
    // reaches the entry-arc fit instead of stopping at the first checks.
    thread.SetLength(7);
    for (auto _ : state) {
        env.notifier.messages.clear();
        const zq::FinishResult result = zq::FinishWizard(env.view);
        benchmark::DoNotOptimize(result.program.size());
    }
}

void BM_FinishFlattestTaperLetThrough(benchmark::State& state)
{
    RunFlatTaper(state, (7 + 3 * 1.5) / (5.0e5 - 15) * 1.0001);
}
void BM_FinishTaperTooSmallRefused(benchmark::State& state)
{
    RunFlatTaper(state, 1e-12);
}

BENCHMARK(BM_FinishMetricInternalTwoPassesFanuc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishInchExternalHeidenhainVertical)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishConicalNptInternalFanuc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FinishFlattestTaperLetThrough)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FinishTaperTooSmallRefused)->Unit(benchmark::kMicrosecond);

} // namespace
