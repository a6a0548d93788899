// Every coordinate of a program goes through the pattern formatter: keep it cheap.
#include "core/VbNumbers.h"

#include <benchmark/benchmark.h>

static void BM_FormatCoordinate(benchmark::State& state)
{
    double v = -123.4567;
    for (auto _ : state) {
        benchmark::DoNotOptimize(zq::FormatNumber(v, u"#####0.000", u"."));
        v += 0.001;
    }
}
BENCHMARK(BM_FormatCoordinate);

static void BM_Val(benchmark::State& state)
{
    const QString text = QStringLiteral(" 12.5e1 mm");
    for (auto _ : state)
        benchmark::DoNotOptimize(zq::Val(text));
}
BENCHMARK(BM_Val);
