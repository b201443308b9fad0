// Times in iCalendar form: their zones written as VTIMEZONEs, and read back.
#include "agenda/icalendar_zones.h"

#include "agenda/agenda_clock.h"
#include "agenda/ical_component.h"

#include <algorithm>

namespace velmo {

namespace {

// libical ends its BY lists with this marker, so finding it in first place means that the rule
// gives no such part.
bool IsEmptyList(const short* list)
{
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

// Whether libical may expand the observances of this VTIMEZONE: it does so over the years, which
// a rule repeating every minute, or a rule of another type than its own, would make endless or
// unsafe. Real zones change their offsets yearly.
bool IsExpandableTimeZone(icalcomponent* vtimezone)
{
    // Each RRULE of each observance is checked, and one unsuitable rule rejects the whole zone.
    // FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU passes; FREQ=MINUTELY, or a yearly rule with BYMINUTE, does
    // not. Observances without an RRULE pass.
    for (icalcomponent* observance = icalcomponent_get_first_component(vtimezone, ICAL_ANY_COMPONENT); observance;
         observance = icalcomponent_get_next_component(vtimezone, ICAL_ANY_COMPONENT))
        for (icalproperty* rule = icalcomponent_get_first_property(observance, ICAL_RRULE_PROPERTY); rule;
             rule = icalcomponent_get_next_property(observance, ICAL_RRULE_PROPERTY)) {
            icalvalue* value = ValueOfKind(rule, ICAL_RECUR_VALUE);
            if (!value)
                return false;
            const icalrecurrencetype recurrence = icalvalue_get_recur(value);
            if (recurrence.freq != ICAL_YEARLY_RECURRENCE || !IsEmptyList(recurrence.by_hour) ||
                !IsEmptyList(recurrence.by_minute) || !IsEmptyList(recurrence.by_second))
                return false;
        }
    return true;
}

// libical's zone of that id when it has a VTIMEZONE for it, else nullptr (libical answers UTC with
// a zone of no VTIMEZONE).
icaltimezone* WrittenZone(const QByteArray& id)
{
    icaltimezone* zone = id.isEmpty() ? nullptr : icaltimezone_get_builtin_timezone(id.constData());
    return zone && icaltimezone_get_component(zone) ? zone : nullptr;
}

// The expandable VTIMEZONE of the calendar for that TZID, or nullptr.
icaltimezone* FileZone(icalcomponent* calendar, const QByteArray& tzid)
{
    icaltimezone* file = icalcomponent_get_timezone(calendar, tzid.constData());
    icalcomponent* vtimezone = file ? icaltimezone_get_component(file) : nullptr;
    return vtimezone && IsExpandableTimeZone(vtimezone) ? file : nullptr;
}

// The zone of Qt's of that id, or of that Windows zone name: invalid for neither.
QTimeZone NamedZone(const QByteArray& tzid)
{
    const QTimeZone zone(tzid);
    if (zone.isValid())
        return zone;
    const QByteArray iana = QTimeZone::windowsIdToDefaultIanaId(tzid);
    return iana.isEmpty() ? QTimeZone() : QTimeZone(iana);
}

// The years that matter for a zone first found on `date`: from the year before the earlier of that
// date and today to ten years after the later, over which a series that begins there and the
// months the user looks at lie; a date far from today counts as half a century away.
TZoneYears YearsAround(const QDate& date)
{
    constexpr int FarthestYears = 50;
    const int today = AgendaToday().year();
    const int year = std::clamp(date.year(), today - FarthestYears, today + FarthestYears);
    return {std::min(year, today) - 1, std::max(year, today) + 10};
}

} // namespace

QDate DateOf(const icaltimetype& time)
{
    return QDate(time.year, time.month, time.day);
}

QTime TimeOfDay(const icaltimetype& time)
{
    if (time.is_date)
        return QTime(0, 0);
    return QTime(time.hour, time.minute, qMin(time.second, 59)); // a leap second is the second before
}

bool IsFileYear(int year)
{
    return year >= 1 && year <= 9999;
}

bool IsWritableTime(const QDateTime& time)
{
    if (!time.isValid())
        return false;
    return IsFileYear(time.toUTC().date().year()) ||
           (IsFileYear(time.date().year()) && WrittenZone(time.timeZone().id()));
}

icalproperty* TICalZoneWriter::Property(icalproperty_kind kind, const QDateTime& time, bool date, bool floating)
{
    if (date)
        return NewTimeProperty(kind, ICalDate(time.date()));
    if (!IsFileYear(time.date().year()))
        return NewTimeProperty(kind, UtcICalTime(time));
    if (floating)
        return NewTimeProperty(kind, FloatingICalTime(time.date(), time.time()));
    const QByteArray id = time.timeZone().id();
    auto [use, added] = uses_.try_emplace(id, TUse{nullptr, time});
    if (added) {
        use->second.Zone = WrittenZone(id);
        order_.push_back(id);
    } else if (time < use->second.Earliest) {
        use->second.Earliest = time;
    }
    if (!use->second.Zone)
        return NewTimeProperty(kind, UtcICalTime(time));
    icalproperty* property = NewTimeProperty(kind, FloatingICalTime(time.date(), time.time()));
    icalproperty_add_parameter(property, icalparameter_new_tzid(id.constData()));
    return property;
}

void TICalZoneWriter::Reach(const QDateTime& time)
{
    const auto use = uses_.find(time.timeZone().id());
    if (use != uses_.end() && time.isValid() && time < use->second.Earliest)
        use->second.Earliest = time;
}

std::vector<TICalComponent> TICalZoneWriter::TimeZones() const
{
    std::vector<TICalComponent> vtimezones;
    for (const QByteArray& id : order_) {
        const TUse& use = uses_.at(id);
        if (!use.Zone)
            continue;
        icalcomponent* vtimezone = icalcomponent_new_clone(icaltimezone_get_component(use.Zone));
        if (icalproperty* tzid = icalcomponent_get_first_property(vtimezone, ICAL_TZID_PROPERTY))
            icalproperty_set_tzid(tzid, id.constData());
        if (!whole_.contains(id)) {
            // A time of the year 1 in a zone ahead of UTC is in the year before in UTC.
            const QDate yearStart(std::clamp(use.Earliest.toUTC().date().year(), 1, 3000), 1, 1);
            icaltimezone_truncate_vtimezone(vtimezone, UtcICalTime(QDateTime(yearStart, QTime(0, 0), QTimeZone::utc())),
                                            icaltime_null_time(), 0);
        }
        vtimezones.emplace_back(vtimezone);
    }
    return vtimezones;
}

TICalTimeReader::TICalTimeReader(icalcomponent* calendar, const QTimeZone& zone) : calendar_(calendar), zone_(zone) {}

TICalTimeReader::TMoment TICalTimeReader::Read(icalproperty* property)
{
    icalvalue* value = property ? icalproperty_get_value(property) : nullptr;
    if (!value)
        return {};
    icaltimetype time;
    switch (icalvalue_isa(value)) {
    case ICAL_DATETIME_VALUE:
        time = icalvalue_get_datetime(value);
        break;
    case ICAL_DATE_VALUE:
        time = icalvalue_get_date(value);
        break;
    case ICAL_DATETIMEDATE_VALUE:
        time = icalvalue_get_datetimedate(value);
        break;
    default:
        return {};
    }
    icalparameter* tzid = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
    return At(time, tzid ? QByteArray(icalparameter_get_tzid(tzid)) : QByteArray());
}

TICalTimeReader::TMoment TICalTimeReader::At(const icaltimetype& time, const QByteArray& tzid)
{
    const QDate date = DateOf(time);
    const QTime clock = TimeOfDay(time);
    if (!date.isValid() || !clock.isValid())
        return {};
    if (time.is_date)
        return {QDateTime(date, clock, zone_), true};
    if (icaltime_is_utc(time))
        return {QDateTime(date, clock, QTimeZone::utc()), false};
    if (tzid.isEmpty())
        return {QDateTime(date, clock, zone_), false, true};
    const TSource& source = SourceOf(tzid, date);
    if (source.Qt.isValid())
        return {QDateTime(date, clock, source.Qt), false};
    if (!source.File)
        return {QDateTime(date, clock, zone_), false};
    // No zone of Qt's keeps these rules: the instant is libical's, in UTC. The user's zone would
    // lend a series its own changes of summer time, which the file's zone does not share; UTC
    // claims none, and is the form the writer gives such a time back in.
    icaltimetype utc = time;
    utc.zone = nullptr;
    icaltimezone_convert_time(&utc, source.File, icaltimezone_get_utc_timezone());
    const QDate utcDate = DateOf(utc);
    if (!utcDate.isValid())
        return {};
    return {QDateTime(utcDate, TimeOfDay(utc), QTimeZone::utc()), false};
}

const TICalTimeReader::TSource& TICalTimeReader::SourceOf(const QByteArray& tzid, const QDate& date)
{
    if (auto known = sources_.find(tzid); known != sources_.end())
        return known->second;
    TSource source;
    // The file's own rules first: a name Qt accepts may stand for other rules ("Eastern" is UTC).
    if (icaltimezone* file = FileZone(calendar_, tzid)) {
        source.Qt = equivalents_.Of(file, tzid, YearsAround(date));
        if (!source.Qt.isValid())
            source.File = file;
    } else {
        source.Qt = NamedZone(tzid);
    }
    return sources_.emplace(tzid, source).first->second;
}

} // namespace velmo
