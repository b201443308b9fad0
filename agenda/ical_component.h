#pragma once
// Owners of what libical allocates, and the checked reading of property values: a hostile file
// can give a property a value of another type (SUMMARY;VALUE=INTEGER), whose getter would read
// the wrong member of libical's union.
#include <QByteArray>
#include <QByteArrayView>
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <libical/ical.h>
#include <memory>

namespace velmo {

struct TICalComponentFree {
    void operator()(icalcomponent* component) const { icalcomponent_free(component); }
};
using TICalComponent = std::unique_ptr<icalcomponent, TICalComponentFree>;

// The component of an iCalendar text (up to a NUL byte, as libical reads a string), parsed by
// libical, or nullptr. It costs time in proportion to the text's length: libical's own reader of a
// string looks for the end of a line afresh for every 80 bytes of it, in the square of its length.
TICalComponent ParseICalendar(QByteArrayView text);
// The component as libical writes it, folded, each line ending with CR LF.
QByteArray ICalText(icalcomponent* component);
// Whether libical reads one unfolded content line as a property without error.
bool ICalReadsProperty(QByteArrayView unfolded);

// The value of the property when it has that type, else nullptr (also for a null property).
icalvalue* ValueOfKind(icalproperty* property, icalvalue_kind kind);
// The value of the component's first property of that kind when it has that type, else nullptr.
icalvalue* FirstValue(icalcomponent* component, icalproperty_kind property, icalvalue_kind kind);
// The text of a TEXT or X value, unescaped; empty for any other.
QString PropertyText(icalproperty* property);
// The first X- property of that name (any case), or nullptr.
icalproperty* FirstXProperty(icalcomponent* component, const char* name);
// The date and time as a floating libical time (no zone).
icaltimetype FloatingICalTime(const QDate& date, const QTime& time);
// The instant as a libical time in UTC, to the second.
icaltimetype UtcICalTime(const QDateTime& time);
// The day as a libical date.
icaltimetype ICalDate(const QDate& date);
// A new property of that kind holding the DATE or DATE-TIME. libical builds no such value from a
// time past the year 3000 (and no DTSTART of 0001-01-01), but reads each one from its text: the
// value of such a time is made from its text.
icalproperty* NewTimeProperty(icalproperty_kind kind, const icaltimetype& time);
// A new X- property with that name and text.
icalproperty* NewXProperty(const char* name, const QString& text);

} // namespace velmo
