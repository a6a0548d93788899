// The resident memory after one Finish: the process's resident set (VmRSS) once the shipped
// catalogue is open and one job - M16 x 1.5 internal in two passes for Fanuc - has been finished.
// Reported as the counters "rss_MiB" (after Finish) and "rss_before_MiB" (catalogue open, before).
#include "generate/finish/FinishRoad.h"
#include "tests/finish/FinishJobs.h"

#include <QFile>
#include <benchmark/benchmark.h>

namespace {

// VmRSS of /proc/self/status in MiB; 0 when it cannot be read.
double ResidentMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0.0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0.0;
}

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
