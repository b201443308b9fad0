// The agenda written as an iCalendar text: each appointment changed through libical, the others
// and the parts kept as they were.
#include "agenda/carried_lines.h"
#include "agenda/css_colors.h"
#include "agenda/ical_component.h"
#include "agenda/icalendar_alarm.h"
#include "agenda/icalendar_file.h"
#include "agenda/icalendar_names.h"
#include "agenda/icalendar_parts.h"
#include "agenda/icalendar_recurrence.h"
#include "agenda/icalendar_reminders.h"
#include "agenda/icalendar_zones.h"
#include "astro/calendar.h"

#include <QHash>
#include <QSet>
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

// The length of an appointment whose end no DTEND can hold (a day after 9999-12-31): whole days
// for an all-day appointment.
icaldurationtype LengthOf(const TAppointment& item)
{
    icaldurationtype length = icaldurationtype_null_duration();
    if (item.AllDay) {
        length.days = uint(item.Start.date().daysTo(item.End.date()));
        return length;
    }
    const qint64 seconds = item.Start.secsTo(item.End);
    length.days = uint(seconds / SecondsPerDay);
    length.hours = uint(seconds % SecondsPerDay / 3600);
    length.minutes = uint(seconds % 3600 / 60);
    length.seconds = uint(seconds % 60);
    return length;
}

bool EndWritable(const TAppointment& item)
{
    return item.AllDay ? IsFileYear(item.End.date().year()) : IsWritableTime(item.End);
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
    add(zones.Property(ICAL_DTSTART_PROPERTY, item.Start, item.AllDay, item.Floating));
    if (EndWritable(item))
        add(zones.Property(ICAL_DTEND_PROPERTY, item.End, item.AllDay, item.Floating));
    else
        add(icalproperty_new_duration(LengthOf(item)));
    // Recurrence lines kept as the file gave them are written as they were (WithOwnLines).
    if (item.IsRecurring() && item.Recurrence.KeptLines.isEmpty())
        add(icalproperty_new_rrule(ICalRecurrence(item.Recurrence, item.Start, item.AllDay)));
    for (const QDateTime& exception : item.Exceptions)
        add(zones.Property(ICAL_EXDATE_PROPERTY, exception.toTimeZone(item.Start.timeZone()), item.AllDay,
                           item.Floating));
    if (item.IsOverride())
        add(zones.Property(ICAL_RECURRENCEID_PROPERTY, item.RecurrenceId, seriesAllDay, item.Floating));
    if (item.Sequence > 0)
        add(icalproperty_new_sequence(item.Sequence));
    if (item.LastModified.isValid())
        add(NewTimeProperty(ICAL_LASTMODIFIED_PROPERTY, UtcICalTime(item.LastModified)));
    add(icalproperty_new_transp(item.State == TAvailability::Free ? ICAL_TRANSP_TRANSPARENT : ICAL_TRANSP_OPAQUE));
    for (const TBusyStatus& status : BusyStatuses)
        if (status.State == item.State)
            add(NewXProperty(BusyStatusPropertyName, QString::fromLatin1(status.Text)));
    if (item.LabelColor) {
        add(NewXProperty(LabelColorPropertyName, ColorText(*item.LabelColor)));
        AddText(event, icalproperty_new_color, NearestCssColorName(*item.LabelColor));
    }
    // Reminders are written as the file gave them (WithReminders), in place of the label's alarm.
    if (const std::optional<qint64> offset = AlarmOffsetSeconds(item); offset && item.Reminders.isEmpty())
        icalcomponent_add_component(event, AlarmOf(item, *offset));
    return event;
}

constexpr char CalendarStart[] = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Velmo//Agenda//FR\r\nCALSCALE:GREGORIAN\r\n";
constexpr char CalendarEnd[] = "END:VCALENDAR\r\n";

// Kept bytes as a whole line: the end of a text that had no line end gets one.
QByteArray WholeLines(const QByteArray& bytes)
{
    return bytes.endsWith('\n') ? bytes : bytes + "\r\n";
}

// An unfolded content line folded as libical folds its own: at most 75 octets a line, the next
// ones beginning with a blank, no character cut between two lines.
QByteArray FoldedLine(QByteArrayView line)
{
    constexpr qsizetype MaxOctets = 75;
    QByteArray folded;
    qsizetype lineOctets = 0;
    for (qsizetype i = 0; i < line.size();) {
        qsizetype next = i + 1;
        while (next < line.size() && (uchar(line[next]) & 0xC0) == 0x80)
            ++next;
        if (lineOctets + (next - i) > MaxOctets) {
            folded += "\r\n ";
            lineOctets = 1;
        }
        folded += line.sliced(i, next - i);
        lineOctets += next - i;
        i = next;
    }
    return folded + "\r\n";
}

// The event's text with the item's kept recurrence lines and the lines its text carries, before
// the event's alarm.
QByteArray WithOwnLines(icalcomponent* event, const TAppointment& item, const QList<QByteArray>& carried)
{
    const QList<QByteArray>& kept = item.Recurrence.KeptLines;
    if (carried.isEmpty() && kept.isEmpty())
        return ICalText(event);
    QByteArray lines;
    for (const QByteArray& line : kept)
        lines += FoldedLine(line);
    lines += CarryOn(event, carried);
    QByteArray text = ICalText(event);
    const qsizetype alarm = text.indexOf("\r\nBEGIN:VALARM\r\n");
    text.insert(alarm >= 0 ? alarm + 2 : text.lastIndexOf("END:VEVENT"), lines);
    return text;
}

} // namespace

TICalendarText WriteICalendarContent(const TAgendaContent& content, const TAgendaContent* agenda)
{
    const QList<TAppointment>& appointments = content.Appointments;
    QHash<QString, bool> seriesAllDay;
    for (const TAppointment& item : (agenda ? agenda : &content)->Appointments)
        if (!item.IsOverride())
            seriesAllDay.insert(item.Uid, item.AllDay);
    const icaltimetype stamp = icaltime_current_time_with_zone(icaltimezone_get_utc_timezone());
    TICalZoneWriter zones;
    TICalendarText written;
    QList<QByteArray> events;
    events.reserve(appointments.size());
    QList<const TAppointment*> asTheyWere;
    for (const TAppointment& item : appointments) {
        const QString key = AppointmentKey(item);
        const auto text = content.Texts.constFind(key);
        if (text != content.Texts.cend() && !text->Source.isEmpty()) {
            events.append(WholeLines(text->Source));
            asTheyWere.append(&item);
        } else {
            const TICalComponent event(EventOf(item, seriesAllDay.value(item.Uid, item.AllDay), stamp, zones));
            events.append(
                WithReminders(WithOwnLines(event.get(), item,
                                           text != content.Texts.cend() ? text->CarriedLines : QList<QByteArray>()),
                              item));
        }
        written.Sources.insert(key, events.last());
    }
    for (const TAppointment* item : asTheyWere) {
        zones.Reach(item->Start);
        zones.Reach(item->RecurrenceId);
    }
    // The times of the blocks kept are not read: a zone one of them names is written whole.
    for (const TKeptZone& zone : content.Kept.Zones)
        for (const QByteArray& block : content.Kept.Blocks)
            if (block.contains("TZID=" + zone.Tzid) || block.contains("TZID=\"" + zone.Tzid)) {
                zones.KeepWhole(zone.Tzid);
                break;
            }

    QByteArray& text = written.Text;
    text = CalendarStart;
    for (const QByteArray& line : content.Kept.CalendarLines)
        text += WholeLines(line);
    QSet<QByteArray> tzids;
    for (const TICalComponent& vtimezone : zones.TimeZones()) {
        if (icalproperty* tzid = icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY))
            tzids.insert(QByteArray(icalproperty_get_tzid(tzid)));
        text += ICalText(vtimezone.get());
    }
    for (const TKeptZone& zone : content.Kept.Zones)
        if (!tzids.contains(zone.Tzid)) {
            tzids.insert(zone.Tzid);
            text += WholeLines(zone.Bytes);
        }
    for (const QByteArray& event : events)
        text += event;
    for (const QByteArray& block : content.Kept.Blocks)
        text += WholeLines(block);
    text += CalendarEnd;
    return written;
}

QByteArray WriteICalendar(const QList<TAppointment>& appointments)
{
    TAgendaContent content;
    content.Appointments = appointments;
    return WriteICalendarContent(content).Text;
}

} // namespace velmo
