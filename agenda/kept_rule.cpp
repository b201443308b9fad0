// Rules kept as the file gave them: whether the fields express them.
#include "agenda/kept_rule.h"

#include "agenda/icalendar_recurrence.h"

#include <QList>
#include <algorithm>
#include <libical/ical.h>

namespace velmo {

namespace {

constexpr char PlainRuleStart[] = "RRULE:";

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

} // namespace velmo
