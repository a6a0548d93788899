// The speed goals of the Finish road: M16 x 1.5 internal for Fanuc in one and in two passes (under
// 0.15 ms and 0.3 ms), and one coordinate through the program's number rule (under 200 ns).
// Run with --benchmark_filter to pick one; callgrind counts instructions of the same loops.
#include "core/VbNumbers.h"
#include "generate/finish/FinishRoad.h"
#include "tests/finish/FinishJobs.h"

#include <benchmark/benchmark.h>


namespace {

void BM_FinishM16InternalFanuc(benchmark::State& state)
{
    zq::test::FinishEnvironment env;
    if (!env.ok()) {
        state.SkipWithError("the shipped catalogue is not built");
        return;
    }
    const int passes = static_cast<int>(state.range(0));
    zq::test::SetMetricInternalM16Job(passes);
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
BENCHMARK(BM_FinishM16InternalFanuc)->ArgName("passes")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

// One coordinate of a program, with the pattern and separator the writers pass.
void BM_FormatOneCoordinate(benchmark::State& state)
{
    double v = -123.4567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zq::FormatNumber(v, u"0.0000", u"."));
        v += 0.0013;
    }
}
BENCHMARK(BM_FormatOneCoordinate);

} // namespace
