// The agenda tab opening a 40 MB "scheduler.dat" (100,000 appointments): how long the start-up step
// takes, and the longest time the window's thread went without serving its timers and repaints
// meanwhile ("reading_freeze_ms"), against the same file read on the window's thread itself; and
// the longest such time in the repaint of the views that follows ("first_paint_ms").
#include <benchmark/benchmark.h>

#include "agenda/agenda_file.h"
#include "agenda/ui/agenda_page.h"
#include "app/ini.h"
#include "app/shell/app_state.h"
#include "bench_agenda.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

using namespace velmo;

namespace {

// A folder with the agenda's file, written once.
struct TAgendaFolder {
    TAgendaFolder()
    {
        SaveAgendaFile(Dir.filePath(QStringLiteral("scheduler.dat")), BenchAgenda(QTimeZone::systemTimeZone(), 100000));
    }
    QTemporaryDir Dir;
};

const TAgendaFolder& Folder()
{
    static const TAgendaFolder folder;
    return folder;
}

// The longest gaps between two ticks of a 5 ms timer of the window's thread: while `work` runs, and
// in the 300 ms after it (the repaint of what it changed).
struct TFreezes {
    qint64 During = 0;
    qint64 After = 0;
};

template <class TWork>
TFreezes LongestFreezes(TWork work)
{
    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longest = std::max(longest, clock.elapsed() - last);
        last = clock.elapsed();
    });
    ticks.start(5);
    clock.start();
    work();
    TFreezes freezes;
    freezes.During = std::max(longest, clock.elapsed() - last);
    longest = 0;
    last = clock.elapsed();
    QEventLoop after;
    QTimer::singleShot(300, &after, &QEventLoop::quit);
    after.exec();
    freezes.After = std::max(longest, clock.elapsed() - last);
    return freezes;
}

void BM_AgendaTabOpensLargeAgenda(benchmark::State& state)
{
    const QString folder = Folder().Dir.path() + u'/';
    TFreezes longest;
    for (auto _ : state) {
        AppState app;
        app.ProgramFolder = folder;
        app.Settings = std::make_unique<TIni>(folder + QStringLiteral("velmo.ini"));
        auto page = std::make_unique<TAgendaPage>(app);
        page->resize(1100, 760);
        page->show();
        QApplication::processEvents();
        const TFreezes freezes = LongestFreezes([&] { page->LoadAgendaSettings(); });
        longest.During = std::max(longest.During, freezes.During);
        longest.After = std::max(longest.After, freezes.After);
        state.PauseTiming(); // the page's end is not the opening
        page.reset();
        state.ResumeTiming();
    }
    state.counters["reading_freeze_ms"] = double(longest.During);
    state.counters["first_paint_ms"] = double(longest.After);
}
BENCHMARK(BM_AgendaTabOpensLargeAgenda)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reading alone on the window's thread, as a start-up step that waits for nothing.
void BM_ReadLargeAgendaOnTheWindowsThread(benchmark::State& state)
{
    const QString path = Folder().Dir.filePath(QStringLiteral("scheduler.dat"));
    qint64 longest = 0;
    for (auto _ : state) {
        const TFreezes freezes =
            LongestFreezes([&] { benchmark::DoNotOptimize(ReadAgendaFile(path, QTimeZone::systemTimeZone())); });
        longest = std::max(longest, freezes.During);
    }
    state.counters["reading_freeze_ms"] = double(longest);
}
BENCHMARK(BM_ReadLargeAgendaOnTheWindowsThread)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
