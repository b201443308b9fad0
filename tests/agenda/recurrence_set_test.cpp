// The dates of a series as the storage lists them, against two other readers of the same events:
// libical's own expansion of an event (icalcomponent_foreach_recurrence) and recurring-ical-events
// (Python), for the rules of data/recurrence_sets.ics; then what neither gives (periods of their
// own, COUNT with a start the rule does not give, rules of dates left out) and the bounds of a
// search, and ranges asked for in any order.
#include "agenda/agenda_storage.h"
#include "agenda/icalendar_file.h"
#include "agenda/kept_rule.h"
#include "agenda/recurrence_set.h"
#include "agenda/wall_clock.h"
#include "common/file_bytes.h"
#include "support/qstring_printer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QStringList>
#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");
const QString SetsFile = QStringLiteral(VELMO_SOURCE_DIR "/tests/agenda/data/recurrence_sets.ics");
const QDateTime WindowFrom(QDate(2026, 6, 1), QTime(0, 0), QTimeZone::utc());
const QDateTime WindowTo(QDate(2031, 1, 1), QTime(0, 0), QTimeZone::utc());

// What each reader does not read as RFC 5545 says, by UID (neither reads an EXRULE so: libical's
// expansion stops looking through one at its first date before the occurrence, recurring-ical-events
// leaves it out).
const QMap<QString, const char*> NotForLibical = {
    {QStringLiteral("dates-a-l-heure-de-paris"), "its expansion takes an RDATE's TZID for UTC"},
};
const QMap<QString, const char*> NotForPython = {
    {QStringLiteral("deux-regles"), "it reads one RRULE only"},
};

// A date as both sides print it: the day of an all-day date, else the second since 1970.
QString DateText(const QDateTime& start, bool allDay)
{
    return allDay ? start.date().toString(Qt::ISODate) : QString::number(start.toSecsSinceEpoch());
}

// The starts of each event in the window, by UID, as recurring-ical-events gives them; an event it
// cannot read has none (null).
const char* const ReadWithPython = R"(
import datetime, json, sys
import icalendar, recurring_ical_events
calendar = icalendar.Calendar.from_ical(open(sys.argv[1], "rb").read())
utc = datetime.timezone.utc
begin, end = (datetime.datetime.fromtimestamp(int(a), utc) for a in sys.argv[2:4])
starts = {}
for event in calendar.walk("VEVENT"):
    alone = icalendar.Calendar()
    alone.add_component(event)
    try:
        starts[str(event["UID"])] = [
            str(int(r["DTSTART"].dt.timestamp())) if isinstance(r["DTSTART"].dt, datetime.datetime)
            else r["DTSTART"].dt.isoformat()
            for r in recurring_ical_events.of(alone).between(begin, end)]
    except Exception:
        starts[str(event["UID"])] = None
print(json.dumps(starts))
)";

QJsonObject StartsSeenByPython()
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"), QString::fromLatin1(ReadWithPython), SetsFile,
                  QString::number(WindowFrom.toSecsSinceEpoch()), QString::number(WindowTo.toSecsSinceEpoch())});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        ADD_FAILURE() << "/usr/bin/python3 with recurring-ical-events (tools/setup-debian.sh installs "
                         "python3-recurring-ical-events) could not read the calendar: "
                      << python.errorString().toStdString() << '\n'
                      << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

struct TLibicalEvent {
    QStringList Starts; // in order, each once (libical gives a date of two rules twice)
    bool StartGiven;    // whether the first RRULE gives the event's start itself
    bool Counted;       // whether its first RRULE has a COUNT
};

void CollectStart(icalcomponent* event, icaltime_span* span, void* data)
{
    const bool allDay = icalcomponent_get_dtstart(event).is_date;
    const QDateTime start = QDateTime::fromSecsSinceEpoch(span->start, QTimeZone::utc());
    static_cast<QStringList*>(data)->append(allDay ? start.date().toString(Qt::ISODate) : QString::number(span->start));
}

QMap<QString, TLibicalEvent> StartsSeenByLibical(const QByteArray& text)
{
    QMap<QString, TLibicalEvent> events;
    icalcomponent* calendar = icalparser_parse_string(text.constData());
    const icaltimetype from =
        icaltime_from_timet_with_zone(WindowFrom.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    const icaltimetype to =
        icaltime_from_timet_with_zone(WindowTo.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT)) {
        TLibicalEvent& seen = events[QString::fromUtf8(icalcomponent_get_uid(event))];
        icalcomponent_foreach_recurrence(event, from, to, CollectStart, &seen.Starts);
        std::sort(seen.Starts.begin(), seen.Starts.end(), [](const QString& a, const QString& b) {
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        });
        seen.Starts.erase(std::unique(seen.Starts.begin(), seen.Starts.end()), seen.Starts.end());
        icalproperty* rule = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY);
        seen.Counted = rule && icalproperty_get_rrule(rule).count > 0;
        const icaltimetype start = icalcomponent_get_dtstart(event);
        const icalrecurrencetype recurrence = rule ? icalproperty_get_rrule(rule) : icalrecurrencetype();
        icalrecur_iterator* iterator = rule ? icalrecur_iterator_new(recurrence, start) : nullptr;
        seen.StartGiven = !iterator || icaltime_compare(icalrecur_iterator_next(iterator), start) == 0;
        icalrecur_iterator_free(iterator);
    }
    icalcomponent_free(calendar);
    return events;
}

// Every event of the file: the storage lists the dates of the other readers. A start that the rule
// does not give is the first date of the set all the same, and the first of its COUNT (RFC 5545):
// libical's expansion leaves it out, recurring-ical-events gives it beside the COUNT.
TEST(RecurrenceSet, TheDatesAreThoseOfLibicalAndOfRecurringIcalEvents)
{
    const QByteArray text = ReadFileBytes(SetsFile);
    const QList<TAppointment> events = ReadICalendar(text, Paris);
    ASSERT_EQ(events.size(), 24);
    const QMap<QString, TLibicalEvent> libical = StartsSeenByLibical(text);
    const QJsonObject python = StartsSeenByPython();
    ASSERT_FALSE(python.isEmpty());
    const TAgendaStorage storage(Paris);
    for (const TAppointment& event : events) {
        const std::string uid = event.Uid.toStdString();
        ASSERT_TRUE(event.IsRecurring()) << uid;
        QStringList ours;
        for (const QDateTime& start : storage.SeriesStarts(event, WindowFrom, WindowTo))
            ours.append(DateText(start, event.AllDay));
        ASSERT_FALSE(ours.isEmpty()) << uid;

        TLibicalEvent seen = libical.value(event.Uid);
        if (!seen.StartGiven) {
            seen.Starts.prepend(DateText(event.Start, event.AllDay));
            if (seen.Counted)
                seen.Starts.removeLast();
        }
        if (!NotForLibical.contains(event.Uid)) {
            EXPECT_EQ(ours, seen.Starts) << uid << " (libical)";
        }

        if (NotForPython.contains(event.Uid))
            continue;
        QStringList theirs;
        for (const QJsonValue& start : python.value(event.Uid).toArray())
            theirs.append(start.toString());
        if (!seen.StartGiven && seen.Counted)
            theirs.removeLast();
        EXPECT_EQ(ours, theirs) << uid << " (recurring-ical-events)";
    }
}

// Lines as the file gives them, from a start on Monday 4 January 2027 at 10:00 in Paris: the dates
// the storage lists from a week before it, each "start → end" on the clocks of Paris.
QStringList ListedOccurrences(const QList<QByteArray>& lines, bool allDay = false)
{
    TAppointment series;
    series.Uid = QStringLiteral("s");
    series.AllDay = allDay;
    series.Start = allDay ? QDate(2027, 1, 4).startOfDay(Paris) : QDateTime(QDate(2027, 1, 4), QTime(10, 0), Paris);
    series.End = allDay ? series.Start.addDays(1) : series.Start.addSecs(3600);
    series.Recurrence = RecurrenceOfLines(lines, series.Start, allDay);
    TAgendaStorage storage(Paris);
    storage.Assign({series});
    QStringList listed;
    for (const TOccurrence& occurrence : storage.Occurrences(series.Start.addDays(-7), series.Start.addYears(1)))
        listed.append(occurrence.Item.Start.toString(QStringLiteral("MM-dd HH:mm")) + QStringLiteral(" → ") +
                      occurrence.Item.End.toString(QStringLiteral("MM-dd HH:mm")));
    return listed;
}

// What no second reader gives as RFC 5545 says, or at all.
TEST(RecurrenceSet, PeriodsCountsAndRulesOfDatesLeftOut)
{
    const struct {
        const char* what;
        QList<QByteArray> lines;
        bool allDay;
        QStringList listed;
    } cases[] = {
        {"an RDATE's period is that occurrence's own length; a duration too",
         {"RRULE:FREQ=WEEKLY;COUNT=2", "RDATE;VALUE=PERIOD:20270105T130000Z/20270105T170000Z,20270106T080000Z/PT30M"},
         false,
         {"01-04 10:00 → 01-04 11:00", "01-05 14:00 → 01-05 18:00", "01-06 09:00 → 01-06 09:30",
          "01-11 10:00 → 01-11 11:00"}},
        {"a period on a date of the rule gives it its length",
         {"RRULE:FREQ=DAILY;COUNT=2", "RDATE;VALUE=PERIOD:20270105T090000Z/PT3H"},
         false,
         {"01-04 10:00 → 01-04 11:00", "01-05 10:00 → 01-05 13:00"}},
        {"an RDATE may come before the start",
         {"RDATE:20270102T090000Z"},
         false,
         {"01-02 10:00 → 01-02 11:00", "01-04 10:00 → 01-04 11:00"}},
        {"a date beside a series with times is its midnight",
         {"RDATE;VALUE=DATE:20270110"},
         false,
         {"01-04 10:00 → 01-04 11:00", "01-10 00:00 → 01-10 01:00"}},
        {"a date as UNTIL of a series with times ends at the midnight that begins it",
         {"RRULE:FREQ=DAILY;UNTIL=20270106"},
         false,
         {"01-04 10:00 → 01-04 11:00", "01-05 10:00 → 01-05 11:00"}},
        {"UNTIL of an all-day series ends with its day, even as a time",
         {"RRULE:FREQ=DAILY;UNTIL=20270106T000000Z"},
         true,
         {"01-04 00:00 → 01-05 00:00", "01-05 00:00 → 01-06 00:00", "01-06 00:00 → 01-07 00:00"}},
        {"the start counts in each rule's COUNT, given by the rule or not",
         {"RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=2", "RRULE:FREQ=MONTHLY;BYMONTHDAY=15;COUNT=3"},
         false,
         {"01-04 10:00 → 01-04 11:00", "01-11 10:00 → 01-11 11:00", "01-15 10:00 → 01-15 11:00",
          "02-15 10:00 → 02-15 11:00"}},
        {"a rule of dates left out",
         {"RRULE:FREQ=DAILY;COUNT=8", "EXRULE:FREQ=WEEKLY;BYDAY=SA,SU"},
         false,
         {"01-04 10:00 → 01-04 11:00", "01-05 10:00 → 01-05 11:00", "01-06 10:00 → 01-06 11:00",
          "01-07 10:00 → 01-07 11:00", "01-08 10:00 → 01-08 11:00", "01-11 10:00 → 01-11 11:00"}},
        {"a rule of dates left out takes the start too when it gives it",
         {"RRULE:FREQ=DAILY;COUNT=4", "EXRULE:FREQ=DAILY;INTERVAL=2;COUNT=2"},
         false,
         {"01-05 10:00 → 01-05 11:00", "01-07 10:00 → 01-07 11:00"}},
        {"a rule libical cannot read gives no date; the start stays",
         {"RRULE:FREQ=WEEKLY;INTERVAL=40000", "RDATE:garbage"},
         false,
         {"01-04 10:00 → 01-04 11:00"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ListedOccurrences(c.lines, c.allDay), c.listed) << c.what;
}

// A search never looks through more than its bounds, however the rule is made: one that never
// matches, every second, or with sixty dates in every minute.
TEST(RecurrenceSet, NoSearchGoesPastItsBounds)
{
    const QDateTime start(QDate(2027, 1, 4), QTime(10, 0), Paris);
    const qint64 first = WallMSecs(start, Paris);
    const struct {
        const char* rule;
        std::size_t dates;
    } cases[] = {
        {"RRULE:FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=30", 1},
        {"RRULE:FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30", 1},
        {"RRULE:FREQ=HOURLY;BYMONTH=2;BYMONTHDAY=30;COUNT=5", 1},
        {"RRULE:FREQ=SECONDLY", std::size_t(MaxScannedPeriods)},
        {"RRULE:FREQ=MINUTELY;BYSECOND=0,1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,19,20,21,22,23,24,25,26,27,28,29,"
         "30,31,32,33,34,35,36,37,38,39,40,41,42,43,44,45,46,47,48,49,50,51,52,53,54,55,56,57,58,59",
         std::size_t(MaxWalkedDates)},
    };
    for (const auto& c : cases) {
        const TRecurrenceSet set({c.rule}, start, false);
        EXPECT_EQ(set.DatesIn(first, first + 400LL * MSecsPerDay).size(), c.dates) << c.rule;
    }
}

// The storage searches the ranges it is asked for and keeps what it found: whatever the order of
// the weeks, they hold the dates of the whole range.
TEST(RecurrenceSet, AnyWeekInAnyOrderHoldsTheDatesOfTheWholeRange)
{
    const QList<QList<QByteArray>> sets = {
        {"RRULE:FREQ=HOURLY;INTERVAL=5"},
        {"RRULE:FREQ=MONTHLY;BYDAY=2TU,-1FR;COUNT=40"},
        {"RRULE:FREQ=WEEKLY;BYDAY=SA;COUNT=30", "RRULE:FREQ=DAILY;INTERVAL=9",
         "RDATE:20270301T120000Z,20270302T120000Z", "EXRULE:FREQ=MONTHLY;BYMONTHDAY=1,2,3"},
    };
    const QDate mondays[] = {QDate(2027, 3, 1),   QDate(2027, 2, 22), QDate(2027, 11, 29), QDate(2027, 3, 8),
                             QDate(2026, 12, 28), QDate(2029, 6, 4),  QDate(2027, 3, 1)};
    for (const QList<QByteArray>& lines : sets) {
        TAppointment series;
        series.Uid = QStringLiteral("s");
        series.Start = QDateTime(QDate(2027, 1, 4), QTime(10, 0), Paris);
        series.End = series.Start.addSecs(1800);
        series.Recurrence = RecurrenceOfLines(lines, series.Start, false);
        const QList<QDateTime> all = TAgendaStorage(Paris).SeriesStarts(series, series.Start, series.Start.addYears(3));
        ASSERT_GT(all.size(), 10) << lines.join(' ').toStdString();
        const TAgendaStorage storage(Paris);
        for (const QDate& monday : mondays) {
            const QDateTime from = monday.startOfDay(Paris);
            const QDateTime to = from.addDays(7);
            QList<QDateTime> expected;
            std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                         [&](const QDateTime& start) { return start >= from && start < to; });
            EXPECT_EQ(storage.SeriesStarts(series, from, to), expected)
                << lines.join(' ').toStdString() << ' ' << monday.toString(Qt::ISODate).toStdString();
        }
    }
}

// libical's start from within the series gives a rule by weeks of the year a date it has not: the
// dates from the middle of the series are those of the series from its start.
TEST(RecurrenceSet, ARuleByWeeksOfTheYearAskedFromItsMiddle)
{
    for (const QByteArray& line : {QByteArray("RRULE:FREQ=YEARLY;BYWEEKNO=1;BYDAY=MO"),
                                   QByteArray("RRULE:FREQ=YEARLY;BYWEEKNO=1,52;BYDAY=MO,FR")}) {
        TAppointment series;
        series.Uid = QStringLiteral("s");
        series.Start = QDateTime(QDate(2027, 1, 4), QTime(10, 0), Paris);
        series.End = series.Start.addSecs(1800);
        series.Recurrence = RecurrenceOfLines({line}, series.Start, false);
        const QDateTime from(QDate(2030, 6, 1), QTime(0, 0), Paris);
        const QDateTime to = from.addYears(1);
        QList<QDateTime> expected;
        for (const QDateTime& start : TAgendaStorage(Paris).SeriesStarts(series, series.Start, to))
            if (start >= from)
                expected.append(start);
        ASSERT_FALSE(expected.isEmpty());
        EXPECT_EQ(TAgendaStorage(Paris).SeriesStarts(series, from, to), expected) << line.toStdString();
    }
}

} // namespace
} // namespace velmo
