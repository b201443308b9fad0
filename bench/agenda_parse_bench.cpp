// Reading an iCalendar text costs time in proportion to its size, whatever its lines: a file whose
// one line holds 1, 2, 4 or 8 MB of notes (a broken or hostile file), against the floor of finding
// its line ends; the longest line that is read, in six shapes; and an ordinary 40 MB agenda against
// libical's own parse of the same text.
#include <benchmark/benchmark.h>

#include "agenda/icalendar_file.h"
#include "agenda/icalendar_parts.h"
#include "bench_agenda.h"

#include <QCoreApplication>
#include <QTimeZone>
#include <cstring>
#include <libical/ical.h>

using namespace velmo;

namespace {

const QTimeZone Paris("Europe/Paris");

// A calendar whose one event has notes of `megabytes` MB on a single line.
QByteArray SingleLineCalendar(int megabytes)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\nUID:long@bench\r\n"
           "DTSTART:20270104T100000Z\r\nDTEND:20270104T110000Z\r\nSUMMARY:Notes sans fin\r\nDESCRIPTION:" +
           QByteArray(megabytes << 20, 'a') + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// A calendar whose one event has the longest property line that is read, in one of six shapes.
QByteArray LargestReadLineCalendar(int shape)
{
    const qsizetype room = MaxPropertyBytes - 64;
    QByteArray line;
    switch (shape) {
    case 0: // notes on one line
        line = "DESCRIPTION:" + QByteArray(room, 'a');
        break;
    case 1: // categories, a value list
        line = "CATEGORIES:" + QByteArray("a,").repeated(room / 2);
        break;
    case 2: // the most parameters of one name, then a value
        line = "X-PARAMETERS" + QByteArray(";P=1").repeated(MaxPropertyParameters) + ':' +
               QByteArray(room - 4 * MaxPropertyParameters, 'a');
        break;
    case 4: // a rule with the most days a rule part may list
        line = "RRULE:FREQ=WEEKLY;BYDAY=" + QByteArray("MO,").repeated(room / 3 - 10) + "MO";
        break;
    case 5: // a rule of many parts
        line = "RRULE:FREQ=DAILY" + QByteArray(";BYHOUR=1").repeated(room / 9 - 4);
        break;
    default: { // notes folded every 75 bytes, as writers do
        const QByteArray notes = "DESCRIPTION:" + QByteArray(room, 'a');
        for (qsizetype at = 0; at < notes.size(); at += 74)
            line += (at ? "\r\n " : "") + notes.mid(at, 74);
    }
    }
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//bench//EN\r\nBEGIN:VEVENT\r\nUID:long@bench\r\n"
           "DTSTART:20270104T100000Z\r\nDTEND:20270104T110000Z\r\nSUMMARY:Ligne la plus longue\r\n" +
           line + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
}

// Some 40 MB of ordinary appointments, as the agenda writes them.
const QByteArray& OrdinaryCalendar()
{
    static const QByteArray text = WriteICalendar(BenchAgenda(Paris, 100000));
    return text;
}

void SetBytes(benchmark::State& state, qsizetype size)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * size);
    state.counters["MB"] = double(size) / (1 << 20);
}

void BM_ReadSingleLine(benchmark::State& state)
{
    const QByteArray text = SingleLineCalendar(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadICalendarContent(text, Paris));
    SetBytes(state, text.size());
}
BENCHMARK(BM_ReadSingleLine)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond);

// libical reads the largest line it is given; 0 notes, 1 categories, 2 parameters, 3 folded notes,
// 4 a rule's long list of days, 5 a rule of many parts.
void BM_ReadLargestReadLine(benchmark::State& state)
{
    const QByteArray text = LargestReadLineCalendar(int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadICalendarContent(text, Paris));
    SetBytes(state, text.size());
}
BENCHMARK(BM_ReadLargestReadLine)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

// The floor: one pass over the text for its line ends.
void BM_FloorLineEnds(benchmark::State& state)
{
    const QByteArray text = SingleLineCalendar(int(state.range(0)));
    for (auto _ : state) {
        qsizetype lines = 0;
        for (const char* at = text.constData(); (at = static_cast<const char*>(std::memchr(at, '\n', text.constEnd() - at)));
             ++at)
            ++lines;
        benchmark::DoNotOptimize(lines);
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_FloorLineEnds)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond);

void BM_ReadOrdinaryAgenda(benchmark::State& state)
{
    const QByteArray& text = OrdinaryCalendar();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadICalendarContent(text, Paris));
    SetBytes(state, text.size());
}
BENCHMARK(BM_ReadOrdinaryAgenda)->Unit(benchmark::kMillisecond)->Iterations(3);

// The peer: libical parsing the same text into its components, nothing more.
void BM_LibicalParseOrdinaryAgenda(benchmark::State& state)
{
    const QByteArray& text = OrdinaryCalendar();
    for (auto _ : state) {
        icalcomponent* calendar = icalparser_parse_string(text.constData());
        benchmark::DoNotOptimize(calendar);
        icalcomponent_free(calendar);
    }
    SetBytes(state, text.size());
}
BENCHMARK(BM_LibicalParseOrdinaryAgenda)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
