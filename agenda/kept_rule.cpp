// Rules kept as the file gave them: whether the fields express them, and how they move with their
// series.
#include "agenda/kept_rule.h"

#include "agenda/icalendar_recurrence.h"
#include "agenda/icalendar_zones.h"

#include <QList>
#include <algorithm>
#include <libical/ical.h>

namespace velmo {

namespace {

constexpr char PlainRuleStart[] = "RRULE:";
// Qt's order, Monday first.
constexpr const char* DayNames[] = {"MO", "TU", "WE", "TH", "FR", "SA", "SU"};

// Where the value begins: after the first colon that no quoted parameter value holds.
qsizetype ValueStart(const QByteArray& line)
{
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == ':' && !quoted)
            return i + 1;
    }
    return line.size();
}

QList<QByteArray> SortedParts(const QByteArray& value)
{
    QList<QByteArray> parts = value.split(';');
    std::sort(parts.begin(), parts.end());
    return parts;
}

// The value the builder writes for the fields; empty for no recurrence.
QByteArray BuiltValue(const TRecurrence& recurrence, const QDateTime& start, bool allDay)
{
    icalrecurrencetype rule = ICalRecurrence(recurrence, start, allDay);
    char* text = icalrecurrencetype_as_string_r(&rule);
    const QByteArray value(text ? text : "");
    icalmemory_free_buffer(text);
    return value;
}

bool BuilderWrites(const TRecurrence& recurrence, const QByteArray& line, const QDateTime& start, bool allDay)
{
    if (recurrence.Kind == TRecurrenceKind::None || !line.startsWith(PlainRuleStart))
        return false;
    return SortedParts(line.sliced(qstrlen(PlainRuleStart))) == SortedParts(BuiltValue(recurrence, start, allDay));
}

QByteArray DateText(const QDate& date)
{
    return QString::asprintf("%04d%02d%02d", date.year(), date.month(), date.day()).toLatin1();
}

QByteArray TimeText(const QDateTime& time)
{
    const QTime clock = time.time();
    return DateText(time.date()) +
           QString::asprintf("T%02d%02d%02d", clock.hour(), clock.minute(), clock.second()).toLatin1();
}

// An UNTIL value moved; left as it is when it is no date libical reads, or would leave the years
// a file holds.
QByteArray MovedUntil(const QByteArray& value, const QDateTime& start, int days, qint64 seconds, int dayShift)
{
    const icaltimetype until = icaltime_from_string(value.constData());
    const QDate date = DateOf(until);
    if (icaltime_is_null_time(until) || !date.isValid() || until.second > 59)
        return value;
    if (until.is_date) {
        const QDate moved = date.addDays(dayShift);
        return IsFileYear(moved.year()) ? DateText(moved) : value;
    }
    const bool utc = icaltime_is_utc(until);
    const QDateTime given = utc ? QDateTime(date, TimeOfDay(until), QTimeZone::utc()).toTimeZone(start.timeZone())
                                : QDateTime(date, TimeOfDay(until), start.timeZone());
    QDateTime moved = given.addDays(days).addSecs(seconds);
    if (utc)
        moved = moved.toUTC();
    if (!moved.isValid() || !IsFileYear(moved.date().year()))
        return value;
    return TimeText(moved) + (utc ? "Z" : "");
}

// A BYDAY list with each day of the week moved, its position kept: "2SA,-1SU" a day later is
// "2SU,-1MO".
QByteArray MovedDays(const QByteArray& value, int dayShift)
{
    QList<QByteArray> days = value.split(',');
    for (QByteArray& day : days) {
        const QByteArray name = day.right(2).toUpper();
        for (int i = 0; i < 7; ++i)
            if (name == DayNames[i]) {
                day = day.chopped(2) + DayNames[((i + dayShift) % 7 + 7) % 7];
                break;
            }
    }
    return days.join(',');
}

} // namespace

TRecurrence RecurrenceOfRuleLine(const QByteArray& line, const QDateTime& start, bool allDay)
{
    const icalrecurrencetype rule = icalrecurrencetype_from_string(RuleLineValue(line).constData());
    TRecurrence recurrence = RecurrenceOfICal(rule, start);
    if (!BuilderWrites(recurrence, line, start, allDay))
        recurrence.KeptRule = line;
    return recurrence;
}

QByteArray RuleLineValue(const QByteArray& line)
{
    return line.sliced(ValueStart(line));
}

QByteArray MovedRuleLine(const QByteArray& line, const QDateTime& start, int days, qint64 seconds)
{
    const int dayShift = int(start.date().daysTo(start.addDays(days).addSecs(seconds).date()));
    const qsizetype valueStart = ValueStart(line);
    QList<QByteArray> parts = line.sliced(valueStart).split(';');
    for (QByteArray& part : parts) {
        const qsizetype equals = part.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = part.first(equals).toUpper();
        const QByteArray value = part.sliced(equals + 1);
        if (name == "UNTIL")
            part = part.first(equals + 1) + MovedUntil(value, start, days, seconds, dayShift);
        else if (name == "BYDAY")
            part = part.first(equals + 1) + MovedDays(value, dayShift);
    }
    return line.first(valueStart) + parts.join(';');
}

} // namespace velmo
