// The agenda read from an iCalendar text, ours or another calendar's: each event through libical,
// everything else kept as it was.
#include "agenda/alarm_moments.h"
#include "agenda/carried_lines.h"
#include "agenda/css_colors.h"
#include "agenda/ical_component.h"
#include "agenda/icalendar_alarm.h"
#include "agenda/icalendar_file.h"
#include "agenda/icalendar_names.h"
#include "agenda/icalendar_parts.h"
#include "agenda/icalendar_reminders.h"
#include "agenda/icalendar_zones.h"
#include "agenda/kept_rule.h"
#include "common/errors/error.h"

#include <QUuid>
#include <algorithm>
#include <map>
#include <vector>

namespace velmo {

namespace {

// Far more nesting than a component of a calendar has (VEVENT, VALARM): libical walks its
// components recursively, and some hundred thousand levels would overflow the stack.
constexpr int MaxNesting = 16;

// Why an event is kept unread.
constexpr char StartUnreadable[] = "date de début illisible";
constexpr char Malformed[] = "composant mal formé";
constexpr char DuplicateOccurrence[] = "occurrence en double";
constexpr char OutOfYears[] = "date hors des années 1 à 9999";

[[noreturn]] void Unreadable(const char* what)
{
    throw EVelmoError(TErrorCode::CalendarUnreadable, {what});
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

// Our own colour, else the nearest label to the reminder that rings first, else to the colour.
std::optional<TRgb> LabelOf(icalcomponent* event, const TAppointment& item)
{
    const QString own = PropertyText(FirstXProperty(event, LabelColorPropertyName));
    if (own.trimmed().startsWith(u'#'))
        if (const std::optional<TRgb> color = CssColor(own))
            return color;
    if (const std::optional<QDateTime> alarm = FirstReminderMoment(item))
        return LabelColorNearestAlarm(item, *alarm);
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
        // A date excludes that day's occurrence of a series with times, and a time of a day (in its
        // own zone) that day's occurrence of a series of days.
        if (exception.IsDate && !item.AllDay)
            exceptions.append(QDateTime(exception.Time.date(), item.Start.time(), item.Start.timeZone()));
        else if (!exception.IsDate && item.AllDay)
            exceptions.append(QDateTime(exception.Time.date(), QTime(0, 0), item.Start.timeZone()));
        else
            exceptions.append(exception.Time);
    }
    return exceptions;
}

// The event's recurrence lines (RRULE, RDATE, EXRULE), unfolded, as the file gives them: libical
// keeps only what it can read, and in its own words.
QList<QByteArray> RecurrenceLines(icalcomponent* event, QByteArrayView bytes)
{
    QList<QByteArray> lines;
    if (!icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY) &&
        !icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY) &&
        !icalcomponent_get_first_property(event, ICAL_EXRULE_PROPERTY) &&
        !icalcomponent_get_first_property(event, ICAL_XLICERROR_PROPERTY))
        return lines;
    for (const TOwnLine& line : OwnPropertyLines(bytes))
        if (IsRecurrenceLineName(line.Name))
            lines.append(line.Unfolded);
    return lines;
}

// Whether the writer can give each instant of the appointment a form a file holds. Its end always
// can: as a duration when no DTEND holds it.
bool InstantsWritable(const TAppointment& item)
{
    if (item.AllDay)
        return !item.IsOverride() || IsWritableTime(item.RecurrenceId);
    return IsWritableTime(item.Start) && (!item.IsOverride() || IsWritableTime(item.RecurrenceId)) &&
           std::all_of(item.Exceptions.cbegin(), item.Exceptions.cend(), IsWritableTime);
}

// recurrenceLines: the event's recurrence lines (RecurrenceLines); bytes: its exact text.
std::optional<TAppointment> EventItem(icalcomponent* event, const QList<QByteArray>& recurrenceLines, QByteArrayView bytes,
                                      TICalTimeReader& times)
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
    item.Floating = start.Floating;
    item.Start = start.Time;
    item.End = std::max(EndOf(event, item, times), item.Start);
    item.State = StateOf(event);
    item.RecurrenceId = times.Read(icalcomponent_get_first_property(event, ICAL_RECURRENCEID_PROPERTY)).Time;
    if (item.Uid.isEmpty())
        item.RecurrenceId = QDateTime(); // the caller names it
    if (!item.IsOverride()) {
        item.Recurrence = RecurrenceOfLines(recurrenceLines, item.Start, item.AllDay);
        item.Exceptions = ExceptionsOf(event, item, times);
    }
    item.Reminders = RemindersOf(event, bytes, times);
    item.LabelColor = LabelOf(event, item);
    if (IsLabelAlarm(event, item.Reminders, item))
        item.Reminders.clear();
    if (icalvalue* sequence = FirstValue(event, ICAL_SEQUENCE_PROPERTY, ICAL_INTEGER_VALUE))
        item.Sequence = std::max(0, icalvalue_get_integer(sequence));
    const QDateTime modified = times.Read(icalcomponent_get_first_property(event, ICAL_LASTMODIFIED_PROPERTY)).Time;
    if (modified.isValid())
        item.LastModified = ChangeTime(modified);
    return item;
}

// The component of that kind that the part's readable text holds, or nullptr when libical cannot
// read it.
TICalComponent Parsed(const TICalendarPart& part, QByteArrayView readable, icalcomponent_kind kind)
{
    if (!part.Closed || part.Depth > MaxNesting)
        return nullptr;
    TICalComponent component = ParseICalendar(readable);
    if (component && icalcomponent_isa(component.get()) != kind)
        component.reset();
    return component;
}

// A name for an event that has none, or whose name another one took: the same for the same text,
// so that each reading of the file names it alike.
QString DerivedUid(const QByteArray& bytes, const QHash<QString, TAppointmentText>& taken)
{
    for (int n = 0;; ++n) {
        const QString uid =
            QUuid::createUuidV5(QUuid(), bytes + QByteArray::number(n)).toString(QUuid::WithoutBraces) + QStringLiteral("@velmo");
        if (!taken.contains(AppointmentKey(uid, QDateTime())))
            return uid;
    }
}

// The VTIMEZONEs of each calendar of the text, which its events' TZIDs name.
class TFileZones {
public:
    explicit TFileZones(const QTimeZone& zone) : zone_(zone) {}
    void Add(int calendar, TICalComponent vtimezone)
    {
        icalcomponent_add_component(CalendarOf(calendar), vtimezone.release());
    }
    TICalTimeReader& Reader(int calendar)
    {
        auto reader = readers_.find(calendar);
        if (reader == readers_.end())
            reader = readers_.try_emplace(calendar, CalendarOf(calendar), zone_).first;
        return reader->second;
    }

private:
    icalcomponent* CalendarOf(int calendar)
    {
        TICalComponent& holder = calendars_[calendar];
        if (!holder)
            holder.reset(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
        return holder.get();
    }

    QTimeZone zone_;
    std::map<int, TICalComponent> calendars_;
    std::map<int, TICalTimeReader> readers_;
};

void ReadEvent(const TICalendarPart& part, TICalTimeReader& times, TAgendaContent& content)
{
    const auto keep = [&](const char* reason) {
        content.Kept.Blocks.append(part.Bytes);
        content.Kept.UnreadReasons.append(QString::fromUtf8(reason));
    };
    const TReadableComponent readable = ReadableComponent(part.Bytes);
    const QByteArrayView readableText = readable.ReadFrom(part.Bytes);
    const TICalComponent event = Parsed(part, readableText, ICAL_VEVENT_COMPONENT);
    if (!event)
        return keep(Malformed);
    std::optional<TAppointment> item =
        EventItem(event.get(), RecurrenceLines(event.get(), readableText), part.Bytes, times);
    if (!item)
        return keep(StartUnreadable);
    if (!InstantsWritable(*item))
        return keep(OutOfYears);
    TAppointmentText text{part.Bytes, CarriedLinesOf(readableText, event.get())};
    for (const TOwnLine& held : readable.HeldOwnLines) {
        text.CarriedLines.append(WithCrLf(held.Bytes));
        content.Kept.HeldProperties.append({held.Name, item->Caption});
    }
    // An event written back as it was must keep its name: one named here is written anew.
    if (item->Uid.isEmpty() || content.Texts.contains(AppointmentKey(*item))) {
        if (item->IsOverride())
            return keep(DuplicateOccurrence);
        item->Uid = DerivedUid(part.Bytes, content.Texts);
        text.Source.clear();
    }
    content.Texts.insert(AppointmentKey(*item), std::move(text));
    content.Appointments.append(std::move(*item));
}

// An occurrence of a series of days changed alone names its day, whatever time of it the file
// gives (some programs write the day's midnight in their zone): it replaces the series' date of
// that day, in the series' zone.
void OnTheDaysOfTheirSeries(TAgendaContent& content)
{
    QHash<QString, QTimeZone> daySeries;
    for (const TAppointment& item : content.Appointments)
        if (!item.IsOverride() && item.AllDay)
            daySeries.insert(item.Uid, item.Start.timeZone());
    for (TAppointment& item : content.Appointments) {
        const auto series = daySeries.constFind(item.Uid);
        if (!item.IsOverride() || series == daySeries.cend())
            continue;
        const QDateTime day(item.RecurrenceId.date(), QTime(0, 0), *series);
        const QString key = AppointmentKey(item);
        const QString dayKey = AppointmentKey(item.Uid, day);
        if (!day.isValid() || day == item.RecurrenceId || content.Texts.contains(dayKey))
            continue;
        content.Texts.insert(dayKey, content.Texts.take(key));
        item.RecurrenceId = day;
    }
}

bool IsWrittenCalendarProperty(const QByteArray& name)
{
    return name == "VERSION" || name == "PRODID" || name == "CALSCALE";
}

} // namespace

TAgendaContent ReadICalendarContent(const QByteArray& text, const QTimeZone& zone)
{
    QByteArrayView body = text;
    if (body.startsWith("\xEF\xBB\xBF"))
        body = body.sliced(3);
    if (body.trimmed().isEmpty())
        Unreadable("le texte est vide");
    const TICalendarParts split = SplitICalendar(body);
    if (split.Calendars == 0)
        Unreadable(split.Parts.isEmpty() ? "ce n'est pas un texte iCalendar" : "il ne contient aucun calendrier (VCALENDAR)");

    TAgendaContent content;
    // The zones first, which the events before them may name too; a VTIMEZONE not read is a block.
    TFileZones zones(zone);
    std::vector<bool> isZone(split.Parts.size());
    for (qsizetype i = 0; i < split.Parts.size(); ++i) {
        const TICalendarPart& part = split.Parts[i];
        if (part.Kind != TICalendarPartKind::Component || part.Name != "VTIMEZONE")
            continue;
        const TReadableComponent readable = ReadableComponent(part.Bytes);
        TICalComponent vtimezone = Parsed(part, readable.ReadFrom(part.Bytes), ICAL_VTIMEZONE_COMPONENT);
        icalproperty* tzid = vtimezone ? icalcomponent_get_first_property(vtimezone.get(), ICAL_TZID_PROPERTY) : nullptr;
        if (!tzid || !icalproperty_get_tzid(tzid))
            continue;
        content.Kept.Zones.append({QByteArray(icalproperty_get_tzid(tzid)), part.Bytes});
        zones.Add(part.Calendar, std::move(vtimezone));
        isZone[i] = true;
    }
    for (qsizetype i = 0; i < split.Parts.size(); ++i) {
        const TICalendarPart& part = split.Parts[i];
        if (part.Kind == TICalendarPartKind::Property) {
            if (!IsWrittenCalendarProperty(part.Name))
                content.Kept.CalendarLines.append(part.Bytes);
        } else if (part.Name == "VEVENT") {
            ReadEvent(part, zones.Reader(part.Calendar), content);
        } else if (!isZone[i]) {
            content.Kept.Blocks.append(part.Bytes);
        }
    }
    OnTheDaysOfTheirSeries(content);
    return content;
}

QList<TAppointment> ReadICalendar(const QByteArray& text, const QTimeZone& zone)
{
    return ReadICalendarContent(text, zone).Appointments;
}

} // namespace velmo
