// Speed of the agenda tab with its real widgets on the offscreen platform: the week view moved to
// the next week and repainted, with 2,000 appointments of which a tenth recur.
#include <benchmark/benchmark.h>

#include "agenda/ui/agenda_page.h"
#include "agenda/ui/scheduler.h"
#include "app/ini.h"
#include "bench_agenda.h"
#include "common/ui/message_box.h"

#include <QApplication>
#include <QTemporaryDir>

using namespace velmo;

namespace {

void BM_SwitchWeek(benchmark::State& state)
{
    QTemporaryDir dir;
    AppState app;
    app.ProgramFolder = dir.path() + u'/';
    app.Settings = std::make_unique<TIni>(app.ProgramFolder + QStringLiteral("velmo.ini"));
    AgendaPage page(app);
    page.resize(1000, 700);
    page.show();
    page.LoadAgendaSettings();
    page.Storage().Assign(BenchAgenda(page.Storage().Zone()));
    page.Scheduler->StorageChanged();
    page.Scheduler->SetActiveView(TSchedulerViewKind::Week);
    QDate day(2026, 3, 2);
    page.Scheduler->GoToDate(day);
    QApplication::processEvents();
    for (auto _ : state) {
        day = day.addDays(7);
        page.Scheduler->GoToDate(day);
        page.Scheduler->repaint();
    }
}
BENCHMARK(BM_SwitchWeek)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    SetMsgBoxHook([](const QString&, int, const QString&) { return IDCANCEL; });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
