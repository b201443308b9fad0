// Time to compute the almanac of one day in Paris (target: at most 2 ms median). The day moves on
// at each iteration, over ten years, so only what is shared between days can be reused.
#include <benchmark/benchmark.h>

#include "dayview/day_almanac.h"

namespace {

void BM_ComputeDayAlmanac(benchmark::State& state)
{
    const velmo::TDateTime first = velmo::EncodeCivilDate(2020, 1, 1);
    int offset = 0;
    for (auto _ : state) {
        const velmo::DayAlmanac almanac = velmo::ComputeDayAlmanac(first + offset, 48.8566, -2.3522);
        benchmark::DoNotOptimize(almanac);
        offset = (offset + 1) % 3653;
    }
}
BENCHMARK(BM_ComputeDayAlmanac)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

BENCHMARK_MAIN();
