#pragma once
// Times in iCalendar form and their time zones, kept as the file writes them. Written, a time keeps
// its zone's id as TZID with one VTIMEZONE for that zone, taken from libical's zones, a time in UTC
// stays in UTC and a floating time stays floating. Read, a TZID is the zone of Qt's that agrees with
// the file's own VTIMEZONE for it (equivalent_zone.h), else, without one, the zone of Qt's of that
// id (or of the Windows zone name some programs write).
#include "agenda/equivalent_zone.h"
#include "agenda/ical_component.h"

#include <QByteArray>
#include <QDateTime>
#include <QTimeZone>
#include <libical/ical.h>
#include <map>
#include <set>
#include <vector>

namespace velmo {

// The day and the wall-clock time of a libical time, whatever its zone; invalid when the file
// gives a date or a time that does not exist.
QDate DateOf(const icaltimetype& time);
QTime TimeOfDay(const icaltimetype& time);
// The years an iCalendar date can hold: 0001 to 9999.
bool IsFileYear(int year);
// Whether TICalZoneWriter gives the instant a form a file can hold: its wall-clock time with its
// zone's TZID, or else the time in UTC (see Property).
bool IsWritableTime(const QDateTime& time);

class TICalZoneWriter {
public:
    // A new property of that kind (ICAL_DTSTART_PROPERTY for instance) holding the time: a date
    // when `date` is set; the wall-clock time without a zone when `floating` is; else the
    // wall-clock time with its zone's id as TZID when libical knows that zone, or the time in UTC
    // for a zone it does not know (a zone made of a bare UTC offset, UTC itself) and for a
    // wall-clock time outside the years a file holds (9999-12-31 23:59:59 UTC is already in the
    // year 10000 in Paris).
    icalproperty* Property(icalproperty_kind kind, const QDateTime& time, bool date, bool floating = false);
    // A zone already named by a property is written from the year of that time on too (a time
    // written outside the properties, in an event kept as it was).
    void Reach(const QDateTime& time);
    // A zone that times written outside this writer name too (parts of the file kept as they were,
    // whose own VTIMEZONE this writer's replaces): it is written whole, never cut.
    void KeepWhole(const QByteArray& id) { whole_.insert(id); }
    // One VTIMEZONE for each zone that the properties named, in the order of their first use, each
    // cut to the observances from the start of the year of the earliest time written in it on (the
    // year 3000 at the latest, past which libical writes no observance).
    std::vector<TICalComponent> TimeZones() const;

private:
    struct TUse {
        icaltimezone* Zone; // libical's, or nullptr for a zone written in UTC
        QDateTime Earliest;
    };
    std::map<QByteArray, TUse> uses_;
    std::set<QByteArray> whole_;
    std::vector<QByteArray> order_;
};

class TICalTimeReader {
public:
    // calendar: the VCALENDAR whose VTIMEZONEs the TZIDs may name; zone: the agenda's zone, for
    // floating times and dates.
    TICalTimeReader(icalcomponent* calendar, const QTimeZone& zone);

    struct TMoment {
        QDateTime Time; // invalid when the property holds no readable date or time
        bool IsDate = false;
        bool Floating = false; // a date and time without TZID and not in UTC: in the agenda's zone
    };
    // The DATE or DATE-TIME value of the property with its TZID. A date is 00:00 of that day in the
    // agenda's zone; a time in UTC stays in UTC.
    TMoment Read(icalproperty* property);

private:
    struct TSource {
        QTimeZone Qt;                 // valid when a zone of Qt's stands for the TZID
        icaltimezone* File = nullptr; // else the VTIMEZONE of the file, if any
    };
    // A time with the TZID that qualifies it (empty for none).
    TMoment At(const icaltimetype& time, const QByteArray& tzid);
    // The zone of the TZID, found for the first time on `date` (the years it must agree over begin
    // there), the same for every later time.
    const TSource& SourceOf(const QByteArray& tzid, const QDate& date);

    icalcomponent* calendar_;
    QTimeZone zone_;
    std::map<QByteArray, TSource> sources_;
    TEquivalentZones equivalents_;
};

} // namespace velmo
