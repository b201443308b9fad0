// The agenda written as an iCalendar text, through libical.
#include "agenda/css_colors.h"
#include "agenda/ical_component.h"
#include "agenda/icalendar_alarm.h"
#include "agenda/icalendar_file.h"
#include "agenda/icalendar_names.h"
#include "agenda/icalendar_recurrence.h"
#include "agenda/icalendar_zones.h"

#include <QHash>
#include <vector>

namespace velmo {

namespace {

QString ColorText(TRgb color)
{
    // The mask keeps the low 24 bits, since higher ones would lengthen the text; the zero padding
    // keeps six digits, so 0xFF00A0FF gives #00A0FF.
    return QStringLiteral("#%1").arg(color & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

void AddText(icalcomponent* event, icalproperty* (*make)(const char*), const QString& text)
{
    // The temporary UTF-8 bytes live until the end of this statement, which is long enough because
    // libical's constructors copy the string.
    icalcomponent_add_property(event, make(text.toUtf8().constData()));
}

icalcomponent* AlarmOf(const TAppointment& item, qint64 offsetSeconds)
{
    icalcomponent* alarm = icalcomponent_new(ICAL_VALARM_COMPONENT);
    icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
    // The offset is relative to the start and negative before it: -900 is written as -PT15M.
    icalproperty* trigger = icalproperty_new_trigger(icaltriggertype_from_int(int(offsetSeconds)));
    icalproperty_add_parameter(trigger, icalparameter_new_related(ICAL_RELATED_START));
    icalcomponent_add_property(alarm, trigger);
    // iCalendar requires a description in a DISPLAY alarm, so the caption serves as one.
    AddText(alarm, icalproperty_new_description, item.Caption);
    return alarm;
}

// seriesAllDay: whether the series that an overridden occurrence replaces a date of is all-day,
// which its RECURRENCE-ID must follow.
icalcomponent* EventOf(const TAppointment& item, bool seriesAllDay, const icaltimetype& stamp, TICalZoneWriter& zones)
{
    icalcomponent* event = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    const auto add = [event](icalproperty* property) { icalcomponent_add_property(event, property); };
    AddText(event, icalproperty_new_uid, item.Uid);
    add(icalproperty_new_dtstamp(stamp));
    AddText(event, icalproperty_new_summary, item.Caption);
    if (!item.Location.isEmpty())
        AddText(event, icalproperty_new_location, item.Location);
    if (!item.Message.isEmpty())
        AddText(event, icalproperty_new_description, item.Message);
    add(zones.Property(icalproperty_new_dtstart, item.Start, item.AllDay));
    add(zones.Property(icalproperty_new_dtend, item.End, item.AllDay));
    if (item.IsRecurring())
        add(icalproperty_new_rrule(ICalRecurrence(item.Recurrence, item.Start, item.AllDay)));
    // Property takes the TZID, or the day of an all-day item, from the zone of the time it is
    // given. Converting each exception to the start's zone makes it name the occurrence in the
    // same terms as DTSTART.
    for (const QDateTime& exception : item.Exceptions)
        add(zones.Property(icalproperty_new_exdate, exception.toTimeZone(item.Start.timeZone()), item.AllDay));
    if (item.IsOverride())
        add(zones.Property(icalproperty_new_recurrenceid, item.RecurrenceId, seriesAllDay));
    add(icalproperty_new_transp(item.State == TAvailability::Free ? ICAL_TRANSP_TRANSPARENT : ICAL_TRANSP_OPAQUE));
    // TRANSP has only two values, free or not, so the exact state goes into an extra property that
    // can tell the busy states apart.
    for (const TBusyStatus& status : BusyStatuses)
        if (status.State == item.State)
            add(NewXProperty(BusyStatusPropertyName, QString::fromLatin1(status.Text)));
    if (item.LabelColor) {
        // COLOR takes a CSS colour name and can only approximate, so the exact value is kept in a
        // property of its own.
        add(NewXProperty(LabelColorPropertyName, ColorText(*item.LabelColor)));
        AddText(event, icalproperty_new_color, NearestCssColorName(*item.LabelColor));
    }
    if (const std::optional<qint64> offset = AlarmOffsetSeconds(item))
        icalcomponent_add_component(event, AlarmOf(item, *offset));
    return event;
}

} // namespace

QByteArray WriteICalendar(const QList<TAppointment>& appointments)
{
    TICalComponent calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Velmo//Agenda//FR"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));

    // Overrides may come before their series in the list, so the series are gathered in a first
    // pass. An override whose series is absent falls back on its own AllDay below.
    QHash<QString, bool> seriesAllDay;
    for (const TAppointment& item : appointments)
        if (!item.IsOverride())
            seriesAllDay.insert(item.Uid, item.AllDay);
    const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    TICalZoneWriter zones;
    std::vector<TICalComponent> events;
    // With the room reserved, emplace_back does not reallocate, so each raw component passes
    // straight to its owner.
    events.reserve(appointments.size());
    for (const TAppointment& item : appointments)
        events.emplace_back(EventOf(item, seriesAllDay.value(item.Uid, item.AllDay), stamp, zones));

    // The zones are known only once every event has been built, yet their VTIMEZONEs should
    // precede the events in the text. That is why the events wait in a list and join the calendar
    // last.
    zones.AddTimeZones(calendar.get());
    for (TICalComponent& event : events)
        icalcomponent_add_component(calendar.get(), event.release());
    // The _r variant returns a buffer that the caller must free; the QByteArray holds its own
    // copy.
    char* text = icalcomponent_as_ical_string_r(calendar.get());
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

} // namespace velmo
