// The lines of an appointment's text that its fields do not hold, and how they go on.
#include "agenda/carried_lines.h"

#include "agenda/css_colors.h"
#include "agenda/ical_component.h"
#include "agenda/icalendar_alarm.h"
#include "agenda/icalendar_names.h"
#include "agenda/icalendar_parts.h"
#include "agenda/kept_rule.h"

#include <libical/ical.h>

#include <QSet>
#include <optional>

namespace velmo {
namespace {

// The text properties the writer writes, whose parameters (LANGUAGE, ALTREP) it has no field for.
bool IsWrittenText(QByteArrayView name)
{
    return name == "SUMMARY" || name == "LOCATION" || name == "DESCRIPTION";
}

bool HasParameters(QByteArrayView unfolded)
{
    const qsizetype semicolon = unfolded.indexOf(';');
    return semicolon >= 0 && semicolon < unfolded.indexOf(':');
}

// The value of an unfolded property line as libical writes it, or nothing when it cannot read it.
std::optional<QByteArray> ValueOfLine(QByteArrayView unfolded)
{
    const TICalComponent calendar = ParseICalendar("BEGIN:VCALENDAR\r\n" + unfolded.toByteArray() + "\r\nEND:VCALENDAR\r\n");
    icalproperty* property = calendar ? icalcomponent_get_first_property(calendar.get(), ICAL_ANY_PROPERTY) : nullptr;
    if (!property || icalcomponent_count_errors(calendar.get()) > 0)
        return std::nullopt;
    return QByteArray(icalproperty_get_value_as_string(property));
}

// Whether libical's reading of an event holds nothing to carry: every property one the writer
// writes, read without error, a text one without parameters, no DURATION, a COLOR only beside our
// own label; no component but alarms. Most events are so, and this spares them a second reading of
// their lines.
bool NothingToCarry(icalcomponent* parsed)
{
    // Looked for first: libical's walk through the properties is one per component.
    const bool ownLabel = FirstXProperty(parsed, LabelColorPropertyName) != nullptr;
    for (icalproperty* property = icalcomponent_get_first_property(parsed, ICAL_ANY_PROPERTY); property;
         property = icalcomponent_get_next_property(parsed, ICAL_ANY_PROPERTY)) {
        switch (icalproperty_isa(property)) {
        case ICAL_SUMMARY_PROPERTY:
        case ICAL_LOCATION_PROPERTY:
        case ICAL_DESCRIPTION_PROPERTY:
            if (icalproperty_count_parameters(property) > 0)
                return false;
            break;
        case ICAL_UID_PROPERTY:
        case ICAL_DTSTAMP_PROPERTY:
        case ICAL_DTSTART_PROPERTY:
        case ICAL_DTEND_PROPERTY:
        case ICAL_RRULE_PROPERTY:
        case ICAL_RDATE_PROPERTY:
        case ICAL_EXRULE_PROPERTY:
        case ICAL_EXDATE_PROPERTY:
        case ICAL_RECURRENCEID_PROPERTY:
        case ICAL_SEQUENCE_PROPERTY:
        case ICAL_LASTMODIFIED_PROPERTY:
        case ICAL_TRANSP_PROPERTY:
            break;
        case ICAL_COLOR_PROPERTY:
            if (!ownLabel)
                return false; // another program's colour
            break;
        case ICAL_X_PROPERTY:
            if (!IsWrittenEventProperty(QByteArrayView(icalproperty_get_x_name(property))))
                return false;
            break;
        default:
            return false;
        }
    }
    for (icalcomponent* inner = icalcomponent_get_first_component(parsed, ICAL_ANY_COMPONENT); inner;
         inner = icalcomponent_get_next_component(parsed, ICAL_ANY_COMPONENT))
        if (icalcomponent_isa(inner) != ICAL_VALARM_COMPONENT)
            return false;
    return true;
}

// Whether the event's DTEND is where its DTSTART and that DURATION line end, on the clocks of the
// start (the writer gives an end from the fields; a file of another program gave a length): its
// DTEND is then taken out for the line. A DURATION the event holds itself stays as written.
bool TakesThePlaceOfTheEnd(icalcomponent* event, QByteArrayView durationLine)
{
    icalproperty* start = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
    icalproperty* end = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY);
    const TICalComponent calendar = ParseICalendar("BEGIN:VCALENDAR\r\n" + durationLine.toByteArray() + "\r\nEND:VCALENDAR\r\n");
    icalproperty* length = calendar ? icalcomponent_get_first_property(calendar.get(), ICAL_DURATION_PROPERTY) : nullptr;
    if (!start || !end || !length || icalcomponent_count_errors(calendar.get()) > 0)
        return false;
    const auto tzid = [](icalproperty* property) {
        icalparameter* parameter = icalproperty_get_first_parameter(property, ICAL_TZID_PARAMETER);
        return parameter ? QByteArray(icalparameter_get_tzid(parameter)) : QByteArray();
    };
    const icaltimetype from = icalproperty_get_dtstart(start);
    const icaltimetype to = icalproperty_get_dtend(end);
    if (tzid(start) != tzid(end) || from.is_date != to.is_date || icaltime_is_utc(from) != icaltime_is_utc(to))
        return false;
    if (icaltime_compare(icaltime_add(from, icalproperty_get_duration(length)), to) != 0)
        return false;
    icalcomponent_remove_property(event, end);
    icalproperty_free(end);
    return true;
}

// Whether two colours name the same alarm choice: another program's colour stays while the
// choice it gave stays.
bool SameAlarmChoice(const QByteArray& color, const QByteArray& other)
{
    const std::optional<TRgb> first = CssColor(QString::fromUtf8(color));
    const std::optional<TRgb> second = CssColor(QString::fromUtf8(other));
    return first && second && LabelColorNearestColor(*first) == LabelColorNearestColor(*second);
}

} // namespace

bool IsWrittenEventProperty(QByteArrayView name)
{
    static const QSet<QByteArray> written = {
        "UID", "DTSTAMP", "SUMMARY", "LOCATION", "DESCRIPTION", "DTSTART", "DTEND", "DURATION",
        "RRULE", "RDATE", "EXRULE", "EXDATE", "RECURRENCE-ID", "SEQUENCE", "LAST-MODIFIED", "TRANSP",
        "COLOR", BusyStatusPropertyName, LabelColorPropertyName,
    };
    return written.contains(name.toByteArray());
}

QList<QByteArray> CarriedLinesOf(QByteArrayView event, icalcomponent* parsed)
{
    QList<QByteArray> carried;
    if (NothingToCarry(parsed))
        return carried;
    const bool someUnread = icalcomponent_get_first_property(parsed, ICAL_XLICERROR_PROPERTY) != nullptr;
    const bool ownLabel = FirstXProperty(parsed, LabelColorPropertyName) != nullptr;
    for (const TOwnLine& line : OwnPropertyLines(event)) {
        // The base of a text a session could not save is the reader's, not the appointment's.
        if (line.Name == BasePropertyName)
            continue;
        const bool keep = !IsWrittenEventProperty(line.Name) || (IsWrittenText(line.Name) && HasParameters(line.Unfolded)) ||
                          line.Name == "DURATION" || (line.Name == "COLOR" && !ownLabel) ||
                          (someUnread && !IsRecurrenceLineName(line.Name) && !ICalReadsProperty(line.Unfolded));
        if (keep)
            carried.append(WithCrLf(line.Bytes));
    }
    for (const TInnerComponent& inner : InnerComponents(event))
        if (inner.Name != "VALARM")
            carried.append(WithCrLf(inner.Bytes));
    return carried;
}

QByteArray CarryOn(icalcomponent* event, const QList<QByteArray>& carried)
{
    QByteArray lines;
    for (const QByteArray& line : carried) {
        TContentLines content(line);
        if (!content.Next())
            continue;
        const QByteArray name = ContentLineName(content.Unfolded());
        if (name == "DURATION") {
            if (TakesThePlaceOfTheEnd(event, content.Unfolded()))
                lines += line;
            continue;
        }
        icalproperty* written = nullptr;
        for (icalproperty* property = icalcomponent_get_first_property(event, ICAL_ANY_PROPERTY); property && !written;
             property = icalcomponent_get_next_property(event, ICAL_ANY_PROPERTY))
            if (QByteArray(icalproperty_get_property_name(property)).toUpper() == name)
                written = property;
        // A property too large to be read has no field: it goes on while no field takes its place.
        const bool held = TooLargeToRead(content.Unfolded());
        if (!written) {
            if (held || !IsWrittenEventProperty(name))
                lines += line;
            continue;
        }
        const std::optional<QByteArray> value = held ? std::nullopt : ValueOfLine(content.Unfolded());
        const QByteArray writtenValue(icalproperty_get_value_as_string(written));
        if (!value || (*value != writtenValue && !(name == "COLOR" && SameAlarmChoice(*value, writtenValue))))
            continue;
        icalcomponent_remove_property(event, written);
        icalproperty_free(written);
        lines += line;
    }
    return lines;
}

} // namespace velmo
