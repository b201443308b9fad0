// Speed of the postal codes: reading and ordering the shipped table at start (target: well under
// the 50 ms that start-up may give the contacts tab), and the lookup run by each key typed in the
// postal-code field.
#include <benchmark/benchmark.h>

#include "common/text_file.h"
#include "contacts/insee.h"

#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

using namespace velmo;

namespace {

QString ShippedTable()
{
    return QFileInfo(QStringLiteral(__FILE__)).absolutePath() + QStringLiteral("/../data/cp.dat");
}

// The shipped file, already in order: what every start reads.
void BM_LoadShippedTable(benchmark::State& state)
{
    for (auto _ : state) {
        const TInsee insee(ShippedTable());
        benchmark::DoNotOptimize(insee.Entries.size());
    }
}
BENCHMARK(BM_LoadShippedTable)->Unit(benchmark::kMillisecond);

// The same lines shuffled: what a table out of order costs, sorted whole.
void BM_LoadShuffledTable(benchmark::State& state)
{
    QStringList lines = TInsee(ShippedTable()).Entries;
    std::shuffle(lines.begin(), lines.end(), std::mt19937(12345));
    const QTemporaryDir dir;
    const QString shuffled = dir.filePath(QStringLiteral("cp.dat"));
    WriteTextLines(shuffled, lines);
    for (auto _ : state) {
        const TInsee insee(shuffled);
        benchmark::DoNotOptimize(insee.Entries.size());
    }
}
BENCHMARK(BM_LoadShuffledTable)->Unit(benchmark::kMillisecond);

// Each prefix of a code as it is typed, from one digit to five: five lookups.
void BM_LookupCode(benchmark::State& state)
{
    const TInsee insee(ShippedTable());
    const QStringList typed{QStringLiteral("3"), "35", "350", "3500", "35000"};
    QStringList communes;
    for (auto _ : state)
        for (const QString& prefix : typed) {
            QString code = prefix;
            insee.LookupCode(code, communes);
            benchmark::DoNotOptimize(code);
        }
}
BENCHMARK(BM_LookupCode)->Unit(benchmark::kMicrosecond);

// A name held by fewer than 40 lines: the whole table is read.
void BM_FindByName(benchmark::State& state)
{
    const TInsee insee(ShippedTable());
    for (auto _ : state)
        benchmark::DoNotOptimize(insee.FindByName(QStringLiteral("bourg en bresse")));
}
BENCHMARK(BM_FindByName)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
