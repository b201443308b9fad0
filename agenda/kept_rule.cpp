// Recurrence lines kept as the file gave them: whether the fields express them, and how they move
// with their series.
#include "agenda/kept_rule.h"

#include "agenda/icalendar_parts.h"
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

// A move on the clocks of the start's zone, and the days by which the start's date moved.
struct TMove {
    QTimeZone StartZone;
    int Days;
    qint64 Seconds;
    int DayShift;
};

// A date or a date-time moved; left as it is when it is no date libical reads, or would leave the
// years a file holds. zone: the zone of a date-time that is not in UTC.
QByteArray MovedInstant(const QByteArray& value, const QTimeZone& zone, const TMove& move)
{
    const icaltimetype time = icaltime_from_string(value.constData());
    const QDate date = DateOf(time);
    if (icaltime_is_null_time(time) || !date.isValid() || time.second > 59)
        return value;
    if (time.is_date) {
        const QDate moved = date.addDays(move.DayShift);
        return IsFileYear(moved.year()) ? DateText(moved) : value;
    }
    const bool utc = icaltime_is_utc(time);
    const QDateTime given = QDateTime(date, TimeOfDay(time), utc ? QTimeZone::utc() : zone).toTimeZone(move.StartZone);
    QDateTime moved = given.addDays(move.Days).addSecs(move.Seconds);
    moved = utc ? moved.toUTC() : moved.toTimeZone(zone);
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

// The parts of a rule's value moved: its UNTIL and its BYDAY.
QByteArray MovedRule(const QByteArray& value, const TMove& move)
{
    QList<QByteArray> parts = value.split(';');
    for (QByteArray& part : parts) {
        const qsizetype equals = part.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray name = part.first(equals).toUpper();
        const QByteArray given = part.sliced(equals + 1);
        if (name == "UNTIL")
            part = part.first(equals + 1) + MovedInstant(given, move.StartZone, move);
        else if (name == "BYDAY")
            part = part.first(equals + 1) + MovedDays(given, move.DayShift);
    }
    return parts.join(';');
}

// The dates, date-times and periods of an RDATE moved, in the zone its TZID names (the start's
// zone when Qt does not know it: a file's own name for the zone of its start).
QByteArray MovedDates(const QByteArray& value, const QByteArray& tzid, const TMove& move)
{
    const QTimeZone named = tzid.isEmpty() ? QTimeZone() : QTimeZone(tzid);
    const QTimeZone zone = named.isValid() ? named : move.StartZone;
    QList<QByteArray> dates = value.split(',');
    for (QByteArray& date : dates) {
        const qsizetype slash = date.indexOf('/');
        if (slash < 0) {
            date = MovedInstant(date, zone, move);
            continue;
        }
        const QByteArray end = date.sliced(slash + 1);
        const bool duration = end.startsWith('P') || end.startsWith("+P") || end.startsWith("-P");
        date = MovedInstant(date.first(slash), zone, move) + '/' + (duration ? end : MovedInstant(end, zone, move));
    }
    return dates.join(',');
}

} // namespace

bool IsRecurrenceLineName(QByteArrayView name)
{
    return name == "RRULE" || name == "RDATE" || name == "EXRULE";
}

TRecurrence RecurrenceOfLines(const QList<QByteArray>& lines, const QDateTime& start, bool allDay)
{
    const auto rule = std::find_if(lines.cbegin(), lines.cend(),
                                   [](const QByteArray& line) { return ContentLineName(line) == "RRULE"; });
    TRecurrence recurrence;
    if (rule != lines.cend()) {
        const icalrecurrencetype read = icalrecurrencetype_from_string(RuleLineValue(*rule).constData());
        recurrence = RecurrenceOfICal(read, start);
        icalmemory_free_buffer(read.rscale);
    }
    if (!lines.isEmpty() &&
        (lines.size() > 1 || rule == lines.cend() || !BuilderWrites(recurrence, *rule, start, allDay)))
        recurrence.KeptLines = lines;
    return recurrence;
}

QByteArray RuleLineValue(const QByteArray& line)
{
    return line.sliced(ValueStart(line));
}

QByteArray LineParameter(const QByteArray& line, const QByteArray& name)
{
    const QByteArray head = line.first(std::max<qsizetype>(0, ValueStart(line) - 1));
    QList<QByteArray> parameters;
    bool quoted = false;
    qsizetype from = 0;
    for (qsizetype i = 0; i <= head.size(); ++i) {
        if (i < head.size() && head[i] == '"')
            quoted = !quoted;
        else if (i == head.size() || (head[i] == ';' && !quoted)) {
            parameters.append(head.sliced(from, i - from));
            from = i + 1;
        }
    }
    for (const QByteArray& parameter : parameters) {
        const qsizetype equals = parameter.indexOf('=');
        if (equals > 0 && parameter.first(equals).trimmed().toUpper() == name) {
            QByteArray value = parameter.sliced(equals + 1);
            if (value.size() >= 2 && value.startsWith('"') && value.endsWith('"'))
                value = value.sliced(1, value.size() - 2);
            return value;
        }
    }
    return QByteArray();
}

QByteArray MovedRuleLine(const QByteArray& line, const QDateTime& start, int days, qint64 seconds)
{
    const TMove move{start.timeZone(), days, seconds,
                     int(start.date().daysTo(start.addDays(days).addSecs(seconds).date()))};
    const qsizetype valueStart = ValueStart(line);
    const QByteArray value = line.sliced(valueStart);
    if (ContentLineName(line) == "RDATE")
        return line.first(valueStart) + MovedDates(value, LineParameter(line, "TZID"), move);
    return line.first(valueStart) + MovedRule(value, move);
}

} // namespace velmo
