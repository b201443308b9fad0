// Checked access to libical's properties.
#include "agenda/ical_component.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>

namespace velmo {

namespace {

// The text libical asks for in pieces: at most what its buffer holds, never past a line's end.
struct TTextSource {
    const char* At;
    const char* End;
};

char* NextPiece(char* out, size_t room, void* data)
{
    auto* source = static_cast<TTextSource*>(data);
    if (source->At >= source->End || room < 2)
        return nullptr;
    const size_t most = std::min<size_t>(room - 1, size_t(source->End - source->At));
    const auto* lineFeed = static_cast<const char*>(std::memchr(source->At, '\n', most));
    const size_t taken = lineFeed ? size_t(lineFeed - source->At) + 1 : most;
    std::memcpy(out, source->At, taken);
    out[taken] = '\0';
    source->At += taken;
    return out;
}

} // namespace

TICalComponent ParseICalendar(QByteArrayView text)
{
    const char* end = static_cast<const char*>(std::memchr(text.data(), '\0', size_t(text.size())));
    TTextSource source{text.data(), end ? end : text.data() + text.size()};
    icalparser* parser = icalparser_new();
    icalparser_set_gen_data(parser, &source);
    // As libical's own reading of a string: a malformed line is marked in the component, not fatal.
    const icalerrorstate state = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    TICalComponent component(icalparser_parse(parser, NextPiece));
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, state);
    icalparser_free(parser);
    return component;
}

QByteArray ICalText(icalcomponent* component)
{
    char* text = icalcomponent_as_ical_string_r(component);
    QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}

bool ICalReadsProperty(QByteArrayView unfolded)
{
    // What icalproperty_new_from_string does, through the reader above.
    const QByteArray text = "BEGIN:VCALENDAR\r\n" + unfolded.toByteArray() + "\r\nEND:VCALENDAR\r\n";
    const TICalComponent calendar = ParseICalendar(text);
    return calendar && icalcomponent_get_first_property(calendar.get(), ICAL_ANY_PROPERTY) &&
           icalcomponent_count_errors(calendar.get()) == 0;
}

icalvalue* ValueOfKind(icalproperty* property, icalvalue_kind kind)
{
    icalvalue* value = property ? icalproperty_get_value(property) : nullptr;
    return value && icalvalue_isa(value) == kind ? value : nullptr;
}

icalvalue* FirstValue(icalcomponent* component, icalproperty_kind property, icalvalue_kind kind)
{
    return ValueOfKind(icalcomponent_get_first_property(component, property), kind);
}

QString PropertyText(icalproperty* property)
{
    if (icalvalue* text = ValueOfKind(property, ICAL_TEXT_VALUE))
        return QString::fromUtf8(icalvalue_get_text(text));
    if (icalvalue* x = ValueOfKind(property, ICAL_X_VALUE))
        return QString::fromUtf8(icalvalue_get_x(x));
    return QString();
}

icalproperty* FirstXProperty(icalcomponent* component, const char* name)
{
    for (icalproperty* property = icalcomponent_get_first_property(component, ICAL_X_PROPERTY); property;
         property = icalcomponent_get_next_property(component, ICAL_X_PROPERTY)) {
        const char* found = icalproperty_get_x_name(property);
        if (found && qstricmp(found, name) == 0)
            return property;
    }
    return nullptr;
}

icalproperty* NewTimeProperty(icalproperty_kind kind, const icaltimetype& time)
{
    icalproperty* property = icalproperty_new(kind);
    // The years libical builds itself, as the agenda's times nearly always are: no text to make.
    if (time.year > 1 && time.year <= 3000) {
        icalproperty_set_value(property, time.is_date ? icalvalue_new_date(time) : icalvalue_new_datetime(time));
        return property;
    }
    char* text = icaltime_as_ical_string_r(time);
    icalproperty_set_value(property,
                           icalvalue_new_from_string(time.is_date ? ICAL_DATE_VALUE : ICAL_DATETIME_VALUE, text));
    icalmemory_free_buffer(text);
    return property;
}

icalproperty* NewXProperty(const char* name, const QString& text)
{
    icalproperty* property = icalproperty_new_x(text.toUtf8().constData());
    icalproperty_set_x_name(property, name);
    return property;
}

icaltimetype FloatingICalTime(const QDate& date, const QTime& time)
{
    icaltimetype value = icaltime_null_time();
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    value.hour = time.hour();
    value.minute = time.minute();
    value.second = time.second();
    return value;
}

icaltimetype UtcICalTime(const QDateTime& time)
{
    const QDateTime utc = time.toUTC();
    icaltimetype value = FloatingICalTime(utc.date(), utc.time());
    value.zone = icaltimezone_get_utc_timezone();
    return value;
}

icaltimetype ICalDate(const QDate& date)
{
    icaltimetype value = icaltime_null_date();
    value.year = date.year();
    value.month = date.month();
    value.day = date.day();
    return value;
}

} // namespace velmo
