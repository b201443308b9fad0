#pragma once
// The zone of Qt's that a calendar's own VTIMEZONE stands for. Calendars name their zones as they
// please ("Canberra, Melbourne, Sydney", "/mozilla.org/20050126_1/Europe/Paris", "Eastern") and
// give the rules beside the name; a series repeats on the clocks of its zone, which must be one Qt
// knows, and a name alone may mislead (Qt reads "Eastern" as a zone at UTC).
#include <QByteArray>
#include <QList>
#include <QTimeZone>
#include <libical/ical.h>
#include <map>

namespace velmo {

// The years over which a zone must agree with a VTIMEZONE, both included.
struct TZoneYears {
    int First;
    int Last;
};

// The zones of Qt's equivalent to the VTIMEZONEs of one reading, each zone of Qt's made once.
class TEquivalentZones {
public:
    // The first zone whose UTC offset is the VTIMEZONE's, as libical reads it, at every change of
    // either over the years (from the VTIMEZONE's first observance when it begins later), and so
    // between the changes too. Tried in this order: the TZID itself, the IANA zones of the TZID as
    // a Windows zone name (its default zone first), the VTIMEZONE's X-LIC-LOCATION, the zones that
    // end the TZID ("…/Europe/Paris") or whose city is among its last words ("… Sydney", the last
    // first), then every zone Qt has (the main zone of an agreeing one's Windows name when it
    // agrees too). When no named zone agrees, a TZID that is exactly a zone's IANA id or Windows
    // name is that zone (its VTIMEZONE cut short or wrong); else a VTIMEZONE of one fixed offset
    // is that offset: of the many zones that have it, any one would give it a name the file never
    // gave. Invalid when no zone agrees.
    QTimeZone Of(icaltimezone* file, const QByteArray& tzid, TZoneYears years);

private:
    // The zone whose IANA id or Windows name the TZID is, exactly; else invalid.
    QTimeZone ExactlyNamed(const QByteArray& tzid);
    const QList<QByteArray>& Available();
    const QTimeZone& Zone(const QByteArray& id);

    QList<QByteArray> available_;
    std::map<QByteArray, QTimeZone> zones_;
};

} // namespace velmo
