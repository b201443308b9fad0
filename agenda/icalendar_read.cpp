// The agenda read from an iCalendar text, ours or another calendar's, through libical.
#include "agenda/agenda_storage.h"
#include "agenda/css_colors.h"
#include "agenda/ical_component.h"
#include "agenda/icalendar_alarm.h"
#include "agenda/icalendar_file.h"
#include "agenda/icalendar_names.h"
#include "agenda/icalendar_recurrence.h"
#include "agenda/icalendar_zones.h"
#include "common/errors/error.h"

namespace velmo {

namespace {

// Far more nesting than a calendar has (VCALENDAR, VEVENT, VALARM): libical walks its
// components recursively, and some hundred thousand levels would overflow the stack.
constexpr int MaxNesting = 16;

[[noreturn]] void Unreadable(const char* what)
{
    throw EVelmoError(TErrorCode::CalendarUnreadable, {what});
}

// Whether a content line starting with `head` opens (1) or closes (-1) a component.
int NestingStep(const char* head, int size)
{
    const auto is = [&](const char* name, int length) {
        return size > length && qstrnicmp(head, name, length) == 0 && (head[length] == ':' || head[length] == ';');
    };
    return is("BEGIN", 5) ? 1 : is("END", 3) ? -1 : 0;
}

// The deepest nesting of components in the text, its folded lines joined as libical joins them.
int Nesting(QByteArrayView text)
{
    char head[6];
    int size = 0;
    int depth = 0;
    int deepest = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        if (c != '\n') {
            if (size < int(sizeof head))
                head[size++] = c;
            continue;
        }
        if (i + 1 < text.size() && (text[i + 1] == ' ' || text[i + 1] == '\t')) {
            ++i; // a folded line goes on after its first blank
            continue;
        }
        depth = std::max(depth + NestingStep(head, size), 0);
        deepest = std::max(deepest, depth);
        size = 0;
    }
    depth += NestingStep(head, size);
    return std::max(deepest, depth);
}

QList<icalcomponent*> Calendars(icalcomponent* root)
{
    if (icalcomponent_isa(root) == ICAL_VCALENDAR_COMPONENT)
        return {root};
    QList<icalcomponent*> calendars;
    for (icalcomponent* calendar = icalcomponent_get_first_component(root, ICAL_VCALENDAR_COMPONENT); calendar;
         calendar = icalcomponent_get_next_component(root, ICAL_VCALENDAR_COMPONENT))
        calendars.append(calendar);
    return calendars;
}

QString Text(icalcomponent* component, icalproperty_kind kind)
{
    return PropertyText(icalcomponent_get_first_property(component, kind));
}

TAvailability StateOf(icalcomponent* event)
{
    const QString busyStatus = PropertyText(FirstXProperty(event, BusyStatusPropertyName)).trimmed();
    for (const TBusyStatus& known : BusyStatuses)
        if (busyStatus.compare(QLatin1StringView(known.Text), Qt::CaseInsensitive) == 0)
            return known.State;
    if (icalvalue* transp = FirstValue(event, ICAL_TRANSP_PROPERTY, ICAL_TRANSP_VALUE))
        return icalvalue_get_transp(transp) == ICAL_TRANSP_TRANSPARENT ? TAvailability::Free : TAvailability::Busy;
    icalvalue* status = FirstValue(event, ICAL_STATUS_PROPERTY, ICAL_STATUS_VALUE);
    return status && icalvalue_get_status(status) == ICAL_STATUS_TENTATIVE ? TAvailability::Tentative
                                                                           : TAvailability::Busy;
}

// The moment of the first VALARM's reminder, or an invalid time.
QDateTime FirstAlarmMoment(icalcomponent* event, const TAppointment& item, TICalTimeReader& times)
{
    for (icalcomponent* alarm = icalcomponent_get_first_component(event, ICAL_VALARM_COMPONENT); alarm;
         alarm = icalcomponent_get_next_component(event, ICAL_VALARM_COMPONENT)) {
        icalproperty* trigger = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (icalvalue* duration = ValueOfKind(trigger, ICAL_DURATION_VALUE)) {
            icalparameter* related = icalproperty_get_first_parameter(trigger, ICAL_RELATED_PARAMETER);
            const bool fromEnd = related && icalparameter_get_related(related) == ICAL_RELATED_END;
            return (fromEnd ? item.End : item.Start).addSecs(icaldurationtype_as_int(icalvalue_get_duration(duration)));
        }
        const QDateTime moment = times.Read(trigger).Time;
        if (moment.isValid())
            return moment;
    }
    return QDateTime();
}

// Our own colour, else the nearest label to the first reminder, else to the colour.
std::optional<TRgb> LabelOf(icalcomponent* event, const TAppointment& item, TICalTimeReader& times)
{
    const QString own = PropertyText(FirstXProperty(event, LabelColorPropertyName));
    if (own.trimmed().startsWith(u'#'))
        if (const std::optional<TRgb> color = CssColor(own))
            return color;
    const QDateTime alarm = FirstAlarmMoment(event, item, times);
    if (alarm.isValid())
        return LabelColorNearestAlarm(item, alarm);
    if (const std::optional<TRgb> color = CssColor(Text(event, ICAL_COLOR_PROPERTY)))
        return LabelColorNearestColor(*color);
    return std::nullopt;
}

QDateTime EndOf(icalcomponent* event, const TAppointment& item, TICalTimeReader& times)
{
    const TICalTimeReader::TMoment end = times.Read(icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY));
    if (end.Time.isValid())
        return end.Time;
    if (icalvalue* duration = FirstValue(event, ICAL_DURATION_PROPERTY, ICAL_DURATION_VALUE)) {
        const icaldurationtype length = icalvalue_get_duration(duration);
        if (!item.AllDay)
            return item.Start.addSecs(icaldurationtype_as_int(length));
        return item.Start.addDays(qMax(1, icaldurationtype_as_int(length) / 86400));
    }
    return item.AllDay ? item.Start.addDays(1) : item.Start;
}

QList<QDateTime> ExceptionsOf(icalcomponent* event, const TAppointment& item, TICalTimeReader& times)
{
    QList<QDateTime> exceptions;
    for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); property;
         property = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
        const TICalTimeReader::TMoment exception = times.Read(property);
        if (!exception.Time.isValid())
            continue;
        // A date excludes that day's occurrence of a series with times.
        if (exception.IsDate && !item.AllDay)
            exceptions.append(QDateTime(exception.Time.date(), item.Start.time(), item.Start.timeZone()));
        else
            exceptions.append(exception.Time);
    }
    return exceptions;
}

std::optional<TAppointment> EventItem(icalcomponent* event, TICalTimeReader& times)
{
    const TICalTimeReader::TMoment start = times.Read(icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY));
    if (!start.Time.isValid())
        return std::nullopt;
    TAppointment item;
    item.Uid = Text(event, ICAL_UID_PROPERTY);
    item.Caption = Text(event, ICAL_SUMMARY_PROPERTY);
    item.Location = Text(event, ICAL_LOCATION_PROPERTY);
    item.Message = Text(event, ICAL_DESCRIPTION_PROPERTY);
    item.AllDay = start.IsDate;
    item.Start = start.Time;
    item.End = std::max(EndOf(event, item, times), item.Start);
    item.State = StateOf(event);
    item.RecurrenceId = times.Read(icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)).Time;
    if (item.Uid.isEmpty()) {
        item.Uid = NewAppointmentUid();
        item.RecurrenceId = QDateTime();
    }
    if (!item.IsOverride()) {
        if (icalvalue* rule = FirstValue(event, ICAL_RRULE_PROPERTY, ICAL_RECUR_VALUE))
            item.Recurrence = RecurrenceOfICal(icalvalue_get_recur(rule), item.Start);
        item.Exceptions = ExceptionsOf(event, item, times);
    }
    item.LabelColor = LabelOf(event, item, times);
    return item;
}

} // namespace

QList<TAppointment> ReadICalendar(const QByteArray& text, const QTimeZone& zone)
{
    QByteArray calendarText = text;
    if (calendarText.startsWith("\xEF\xBB\xBF"))
        calendarText.remove(0, 3);
    if (calendarText.trimmed().isEmpty())
        Unreadable("le texte est vide");
    if (Nesting(calendarText) > MaxNesting)
        Unreadable("ses composants sont imbriqués trop profondément");
    const TICalComponent root(icalparser_parse_string(calendarText.constData()));
    if (!root)
        Unreadable("ce n'est pas un texte iCalendar");
    const QList<icalcomponent*> calendars = Calendars(root.get());
    if (calendars.isEmpty())
        Unreadable("il ne contient aucun calendrier (VCALENDAR)");

    QList<TAppointment> appointments;
    for (icalcomponent* calendar : calendars) {
        TICalTimeReader times(calendar, zone);
        for (icalcomponent* event = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT); event;
             event = icalcomponent_get_next_component(calendar, ICAL_VEVENT_COMPONENT))
            if (std::optional<TAppointment> item = EventItem(event, times))
                appointments.append(*item);
    }
    return appointments;
}

} // namespace velmo
