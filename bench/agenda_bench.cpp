// Speed of the agenda's storage with 2,000 appointments, a tenth recurring: the occurrences of one
// week (of the fields' rules, and of the same rules kept as lines), and writing and reading
// "scheduler.dat".
#include <benchmark/benchmark.h>

#include "agenda/agenda_file.h"
#include "agenda/agenda_storage.h"
#include "agenda/icalendar_recurrence.h"
#include "agenda/kept_rule.h"
#include "bench_agenda.h"

#include <QCoreApplication>
#include <QTemporaryDir>

using namespace velmo;

namespace {

const QTimeZone Paris("Europe/Paris");

void BM_WeekOccurrences(benchmark::State& state)
{
    TAgendaStorage storage(Paris);
    storage.Assign(BenchAgenda(Paris));
    QDateTime monday = QDate(2026, 3, 2).startOfDay(Paris);
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.Occurrences(monday, monday.addDays(7)));
        monday = monday.addDays(7);
    }
}
BENCHMARK(BM_WeekOccurrences)->Unit(benchmark::kMillisecond);

// The same agenda with each rule kept as another program wrote it (WKST=MO, which the builder
// leaves out): the exact search of kept lines instead of the fields' rules.
void BM_WeekOccurrencesOfKeptRules(benchmark::State& state)
{
    QList<TAppointment> agenda = BenchAgenda(Paris);
    for (TAppointment& item : agenda) {
        if (!item.IsRecurring())
            continue;
        icalrecurrencetype rule = ICalRecurrence(item.Recurrence, item.Start, item.AllDay);
        char* text = icalrecurrencetype_as_string_r(&rule);
        item.Recurrence = RecurrenceOfLines({"RRULE:" + QByteArray(text) + ";WKST=MO"}, item.Start, item.AllDay);
        icalmemory_free_buffer(text);
    }
    TAgendaStorage storage(Paris);
    storage.Assign(agenda);
    QDateTime monday = QDate(2026, 3, 2).startOfDay(Paris);
    for (auto _ : state) {
        benchmark::DoNotOptimize(storage.Occurrences(monday, monday.addDays(7)));
        monday = monday.addDays(7);
    }
}
BENCHMARK(BM_WeekOccurrencesOfKeptRules)->Unit(benchmark::kMillisecond);

void BM_SaveAgenda(benchmark::State& state)
{
    QTemporaryDir dir;
    const QList<TAppointment> agenda = BenchAgenda(Paris);
    for (auto _ : state)
        SaveAgendaFile(dir.filePath(QStringLiteral("scheduler.dat")), agenda);
}
BENCHMARK(BM_SaveAgenda)->Unit(benchmark::kMillisecond);

void BM_LoadAgenda(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("scheduler.dat"));
    SaveAgendaFile(path, BenchAgenda(Paris));
    for (auto _ : state)
        benchmark::DoNotOptimize(LoadAgendaFile(path, Paris));
}
BENCHMARK(BM_LoadAgenda)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
