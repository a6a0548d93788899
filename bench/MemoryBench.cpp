// The resident memory after one Finish: the process's resident set (VmRSS) once the shipped
// catalogue is open and one job - M16 x 1.5 internal in two passes for Fanuc - has been finished.
// Reported as the counters "rss_MiB" (after Finish) and "rss_before_MiB" (catalogue open, before).
#include "bench/BenchSupport.h"
#include "generate/finish/FinishRoad.h"
#include "tests/finish/FinishJobs.h"

#include <benchmark/benchmark.h>

namespace {

using zq::bench::ResidentMiB;

void BM_ResidentMemoryAfterOneFinish(benchmark::State& state)
{
    zq::test::FinishEnvironment env;
    if (!env.ok()) {
        state.SkipWithError("the shipped catalogue is not built");
        return;
    }
    zq::test::SetMetricInternalM16Job(2);
    const double before = ResidentMiB();
    double after = 0.0;
    for (auto _ : state) {
        const zq::FinishResult result = zq::FinishWizard(env.view);
        if (result.outcome != zq::FinishOutcome::Shown) {
            state.SkipWithError("Finish stopped");
            return;
        }
        after = ResidentMiB();
    }
    state.counters["rss_before_MiB"] = before;
    state.counters["rss_MiB"] = after;
}

// One Finish is what is measured, so one iteration.
BENCHMARK(BM_ResidentMemoryAfterOneFinish)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
