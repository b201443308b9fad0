// libical's own reading of the corpus' calendars: the occurrences it expands, and each component
// as canonical lines.
#include "agenda/corpus_libical.h"
#include "agenda/corpus_files.h"
#include "agenda/ical_component.h"

#include <QMultiHash>
#include <QTimeZone>
#include <algorithm>
#include <libical/ical.h>

namespace velmo::testing {

namespace {

icaltimezone* Utc()
{
    return icaltimezone_get_utc_timezone();
}

// The zone a time property names by its TZID: the calendar's VTIMEZONE, else libical's own.
icaltimezone* ZoneOf(icalproperty* property, icalcomponent* calendar)
{
    icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    const char* tzid = parameter ? icalparameter_get_tzid(parameter) : nullptr;
    if (!tzid)
        return nullptr;
    icaltimezone* zone = calendar ? icalcomponent_get_timezone(calendar, tzid) : nullptr;
    if (!zone)
        zone = icaltimezone_get_builtin_timezone_from_tzid(tzid);
    return zone ? zone : icaltimezone_get_builtin_timezone(tzid);
}

QString InstantText(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc())
        .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

// A time as the corpus writes it: a date, a floating wall time, or an instant in UTC (in `zone`,
// else in its own).
QString TimeText(const icaltimetype& time, const icaltimezone* zone)
{
    if (icaltime_is_null_time(time))
        return QStringLiteral("-");
    if (time.is_date)
        return QDate(time.year, time.month, time.day).toString(Qt::ISODate);
    if (icaltime_is_utc(time) || !zone)
        zone = time.zone;
    if (!zone)
        return QDateTime(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second))
                   .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) +
               QStringLiteral(" floating");
    return InstantText(icaltime_as_timet_with_zone(time, zone));
}

// libical counts a date or a floating time as if it were in UTC: the same count here, so that the
// occurrences of a series and the RECURRENCE-IDs that name them compare.
enum class TTimeKind { Date, Floating, Instant };

TTimeKind KindOf(const icaltimetype& time)
{
    return time.is_date ? TTimeKind::Date : time.zone ? TTimeKind::Instant : TTimeKind::Floating;
}

qint64 Seconds(const icaltimetype& time, const icaltimezone* zone)
{
    const icaltimezone* in = time.is_date ? Utc() : (icaltime_is_utc(time) || !zone) ? time.zone : zone;
    return icaltime_as_timet_with_zone(time, in ? in : Utc());
}

QString SecondsText(qint64 seconds, TTimeKind kind)
{
    const QDateTime utc = QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
    switch (kind) {
    case TTimeKind::Date:
        return utc.date().toString(Qt::ISODate);
    case TTimeKind::Floating:
        return utc.toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")) + QStringLiteral(" floating");
    case TTimeKind::Instant:
        break;
    }
    return InstantText(seconds);
}

QString Summary(icalcomponent* event)
{
    return OccurrenceField(PropertyText(icalcomponent_get_first_property(event, ICAL_SUMMARY_PROPERTY)));
}

struct TSpan {
    qint64 Start;
    qint64 End;
};

void CollectSpan(icalcomponent*, icaltime_span* span, void* data)
{
    static_cast<QList<TSpan>*>(data)->append({qint64(span->start), qint64(span->end)});
}

// An overridden occurrence: the original start it names.
struct TOverride {
    icaltimetype RecurrenceId;
    const icaltimezone* Zone;
    icalcomponent* Event;

    // As its series counts: the occurrence of an all-day series is named by its day.
    qint64 Names(TTimeKind kind) const
    {
        icaltimetype id = RecurrenceId;
        id.is_date = id.is_date || kind == TTimeKind::Date;
        return Seconds(id, Zone);
    }
};

bool Overlaps(qint64 start, qint64 end, qint64 from, qint64 to)
{
    return start == end ? start >= from && start < to : start < to && end > from;
}

QList<icalcomponent*> Calendars(icalcomponent* root)
{
    QList<icalcomponent*> calendars;
    if (!root)
        return calendars;
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        return {root};
    for (icalcomponent* c = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); c;
         c = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        calendars << c;
    return calendars;
}

QList<icalcomponent*> Events(icalcomponent* calendar)
{
    QList<icalcomponent*> events;
    for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); c;
         c = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
        events << c;
    return events;
}

// The occurrences of one calendar's VEVENTs, by the rules above.
QStringList CalendarOccurrences(icalcomponent* calendar, qint64 from, qint64 to)
{
    QMultiHash<QString, TOverride> overrides;
    QList<icalcomponent*> masters;
    for (icalcomponent* event : Events(calendar)) {
        if (icalproperty* id = icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY))
            overrides.insert(QString::fromUtf8(icalcomponent_get_uid(event)),
                             {icalproperty_get_recurrenceid(id), ZoneOf(id, calendar), event});
        else
            masters << event;
    }
    QStringList lines;
    // A week around the window: libical's own test of an overlap differs at its edges.
    const icaltimetype limitFrom = icaltime_from_timet_with_zone(time_t(from - 7 * 86400), 0, Utc());
    const icaltimetype limitTo = icaltime_from_timet_with_zone(time_t(to + 7 * 86400), 0, Utc());
    for (icalcomponent* master : masters) {
        const QString uid = QString::fromUtf8(icalcomponent_get_uid(master));
        const TTimeKind kind = KindOf(icalcomponent_get_dtstart(master));
        QList<TSpan> spans;
        icalcomponent_foreach_recurrence(master, limitFrom, limitTo, CollectSpan, &spans);
        const QList<TOverride> own = overrides.values(uid);
        for (const TSpan& span : std::as_const(spans)) {
            const bool replaced =
                std::any_of(own.cbegin(), own.cend(), [&](const TOverride& o) { return o.Names(kind) == span.Start; });
            if (!replaced && Overlaps(span.Start, span.End, from, to))
                lines << uid + u'\t' + SecondsText(span.Start, kind) + u'\t' + SecondsText(span.End, kind) + u'\t' +
                             Summary(master);
        }
    }
    for (const TOverride& o : std::as_const(overrides)) {
        const icaltimetype start = icalcomponent_get_dtstart(o.Event);
        const icaltimetype end = icalcomponent_get_dtend(o.Event);
        if (Overlaps(Seconds(start, start.zone), Seconds(end, end.zone), from, to))
            lines << QString::fromUtf8(icalcomponent_get_uid(o.Event)) + u'\t' + TimeText(start, start.zone) + u'\t' +
                         TimeText(end, end.zone) + u'\t' + Summary(o.Event);
    }
    return lines;
}

// Properties whose change is the writer's own, and libical's note on a line it could not read
// (an empty "LOCATION:"), which is no line of the file.
bool Ignored(const QString& name)
{
    return name == QStringLiteral("DTSTAMP") || name == QStringLiteral("LAST-MODIFIED") ||
           name == QStringLiteral("SEQUENCE") || name == QStringLiteral("X-LIC-ERROR");
}

bool IsTime(icalvalue_kind kind)
{
    return kind == ICAL_DATE_VALUE || kind == ICAL_DATETIME_VALUE || kind == ICAL_DATETIMEDATE_VALUE ||
           kind == ICAL_DATETIMEPERIOD_VALUE || kind == ICAL_PERIOD_VALUE;
}

QString PeriodText(const icalperiodtype& period, const icaltimezone* zone)
{
    const QString start = TimeText(period.start, zone);
    return start + u'/' +
           (icaltime_is_null_time(period.end) ? QString::fromUtf8(icaldurationtype_as_ical_string(period.duration))
                                              : TimeText(period.end, zone));
}

QString ValueText(icalproperty* property, icalcomponent* calendar)
{
    const icalvalue* value = icalproperty_get_value(property);
    if (!value)
        return {};
    const icaltimezone* zone = ZoneOf(property, calendar);
    switch (icalvalue_isa(value)) {
    case ICAL_DATE_VALUE:
    case ICAL_DATETIME_VALUE:
    case ICAL_DATETIMEDATE_VALUE:
        return TimeText(icalvalue_get_datetimedate(value), zone);
    case ICAL_DATETIMEPERIOD_VALUE: {
        const icaldatetimeperiodtype both = icalvalue_get_datetimeperiod(value);
        return icalperiodtype_is_null_period(both.period) ? TimeText(both.time, zone) : PeriodText(both.period, zone);
    }
    case ICAL_PERIOD_VALUE:
        return PeriodText(icalvalue_get_period(value), zone);
    default:
        break;
    }
    return QString::fromUtf8(icalvalue_as_ical_string(value));
}

QString PropertyLine(icalproperty* property, icalcomponent* calendar)
{
    const icalvalue* value = icalproperty_get_value(property);
    const bool time = value && IsTime(icalvalue_isa(value));
    const bool trigger = icalproperty_isa(property) == ICAL_TRIGGER_PROPERTY;
    QStringList parameters;
    for (icalparameter* p = icalproperty_get_first_parameter(property, ICAL_ANY_PARAMETER); p;
         p = icalproperty_get_next_parameter(property, ICAL_ANY_PARAMETER)) {
        const icalparameter_kind kind = icalparameter_isa(p);
        if (time && (kind == ICAL_TZID_PARAMETER || kind == ICAL_VALUE_PARAMETER))
            continue;
        // A trigger's value says its type, and RELATED=START is what a trigger without it means.
        if (trigger && (kind == ICAL_VALUE_PARAMETER ||
                        (kind == ICAL_RELATED_PARAMETER && icalparameter_get_related(p) == ICAL_RELATED_START)))
            continue;
        char* text = icalparameter_as_ical_string_r(p);
        parameters << QString::fromUtf8(text);
        icalmemory_free_buffer(text);
    }
    parameters.sort();
    QString line = QString::fromUtf8(icalproperty_get_property_name(property));
    for (const QString& parameter : std::as_const(parameters))
        line += u';' + parameter;
    return line + u':' + ValueText(property, calendar);
}

TCanonicalComponent Canonical(icalcomponent* component, icalcomponent* calendar)
{
    TCanonicalComponent canonical;
    for (icalproperty* p = icalcomponent_get_first_property(component, ICAL_ANY_PROPERTY); p;
         p = icalcomponent_get_next_property(component, ICAL_ANY_PROPERTY)) {
        const QString name = QString::fromUtf8(icalproperty_get_property_name(p));
        if (!Ignored(name))
            canonical.Properties << PropertyLine(p, calendar);
    }
    for (icalcomponent* inner = icalcomponent_get_first_component(component, ICAL_ANY_COMPONENT); inner;
         inner = icalcomponent_get_next_component(component, ICAL_ANY_COMPONENT)) {
        const TCanonicalComponent held = Canonical(inner, calendar);
        const QString kind = QString::fromUtf8(icalcomponent_kind_to_string(icalcomponent_isa(inner)));
        canonical.Components << kind + u'{' + held.Properties.join(QStringLiteral(" | ")) + held.Components.join(u' ') +
                                    u'}';
        if (icalcomponent_isa(inner) == ICAL_VALARM_COMPONENT) {
            icalproperty* trigger = icalcomponent_get_first_property(inner, ICAL_TRIGGER_PROPERTY);
            canonical.Alarms << (trigger ? PropertyLine(trigger, calendar) : QStringLiteral("no TRIGGER"));
        }
    }
    canonical.Properties.sort();
    canonical.Components.sort();
    canonical.Alarms.sort();
    return canonical;
}

QString Key(icalcomponent* component, icalcomponent* calendar)
{
    QString key = QString::fromUtf8(icalcomponent_kind_to_string(icalcomponent_isa(component)));
    if (const char* uid = icalcomponent_get_uid(component))
        key += u' ' + QString::fromUtf8(uid);
    if (icalproperty* id = icalcomponent_get_first_property(component, ICAL_RECURRENCEID_PROPERTY))
        key += u' ' + ValueText(id, calendar);
    return key;
}

// The component of `list` with that key, the n-th of those of the key.
const TCanonicalComponent* Find(const QList<TCanonicalComponent>& list, const QString& key, int n)
{
    for (const TCanonicalComponent& c : list)
        if (c.Key == key && n-- == 0)
            return &c;
    return nullptr;
}

// Each component of `original` with its match in `written` (nullptr when it has none): the n-th
// of a key with the n-th of the same key.
template <typename TEach>
void ForEachMatch(const QList<TCanonicalComponent>& original, const QList<TCanonicalComponent>& written, TEach each)
{
    QHash<QString, int> seen;
    for (const TCanonicalComponent& c : original)
        each(c, Find(written, c.Key, seen[c.Key]++));
}

// The lines of `original` not in `written`, each line counted as often as it comes.
QStringList Missing(const QStringList& original, QStringList written)
{
    QStringList missing;
    for (const QString& line : original)
        if (!written.removeOne(line))
            missing << line;
    return missing;
}

} // namespace

QStringList LibicalOccurrences(const QByteArray& text, const QDateTime& from, const QDateTime& to)
{
    const TICalComponent root = ParseICalendar(text);
    QStringList lines;
    for (icalcomponent* calendar : Calendars(root.get()))
        lines += CalendarOccurrences(calendar, from.toSecsSinceEpoch(), to.toSecsSinceEpoch());
    lines.sort();
    return lines;
}

QList<TCanonicalComponent> CanonicalCalendar(const QByteArray& text)
{
    const TICalComponent root = ParseICalendar(text);
    QList<TCanonicalComponent> components;
    for (icalcomponent* calendar : Calendars(root.get())) {
        TCanonicalComponent own;
        own.Key = QStringLiteral("VCALENDAR");
        for (icalproperty* p = icalcomponent_get_first_property(calendar, ICAL_ANY_PROPERTY); p;
             p = icalcomponent_get_next_property(calendar, ICAL_ANY_PROPERTY)) {
            const icalproperty_kind kind = icalproperty_isa(p);
            if (kind != ICAL_VERSION_PROPERTY && kind != ICAL_PRODID_PROPERTY && kind != ICAL_CALSCALE_PROPERTY)
                own.Properties << PropertyLine(p, calendar);
        }
        own.Properties.sort();
        components << own;
        for (icalcomponent* c = icalcomponent_get_first_component(calendar, ICAL_ANY_COMPONENT); c;
             c = icalcomponent_get_next_component(calendar, ICAL_ANY_COMPONENT)) {
            if (icalcomponent_isa(c) == ICAL_VTIMEZONE_COMPONENT)
                continue;
            TCanonicalComponent canonical = Canonical(c, calendar);
            canonical.Key = Key(c, calendar);
            components << canonical;
        }
    }
    return components;
}

QStringList NotWrittenBack(const QList<TCanonicalComponent>& original, const QList<TCanonicalComponent>& written)
{
    QStringList lines;
    ForEachMatch(original, written, [&](const TCanonicalComponent& c, const TCanonicalComponent* match) {
        if (!match) {
            lines << c.Key + QStringLiteral(": missing");
            return;
        }
        for (const QString& property : Missing(c.Properties, match->Properties))
            lines << c.Key + QStringLiteral(": ") + property;
        for (const QString& component : Missing(c.Components, match->Components))
            lines << c.Key + QStringLiteral(": ") + component;
    });
    return lines;
}

QStringList AlarmsNotWrittenBack(const QList<TCanonicalComponent>& original, const QList<TCanonicalComponent>& written)
{
    QStringList lines;
    ForEachMatch(original, written, [&](const TCanonicalComponent& c, const TCanonicalComponent* match) {
        const QStringList alarms = match ? match->Alarms : QStringList();
        if (alarms != c.Alarms)
            lines << c.Key + QStringLiteral(": alarms ") + c.Alarms.join(QStringLiteral(", ")) +
                         QStringLiteral(" written as ") +
                         (alarms.isEmpty() ? QStringLiteral("none") : alarms.join(QStringLiteral(", ")));
    });
    return lines;
}

} // namespace velmo::testing
