#pragma once
// Rising and setting of the Sun and the Moon: the instants when the body's upper limb touches the
// horizon through 34' of refraction, seen from the observer at sea level on the Earth's ellipsoid,
// each body at its own distance (its parallax and semidiameter of the moment). Latitude north
// positive, longitude WEST positive, in degrees; instants in universal time (UT), the positions
// taken at their dynamical time. Within 0.56 minute of the US Naval Observatory's tables at every
// latitude up to 89 degrees, and 0.81 at the poles. No range is enforced: the places are those of
// the solar and lunar theories.
#include "astro/calendar.h"

#include <vector>

namespace velmo {

enum class TBody { Sun, Moon };
enum class TRiseSetEvent { Rise, Set };

struct THorizonCrossing {
    TDateTime Instant = 0;                     // UT
    TRiseSetEvent Event = TRiseSetEvent::Rise; // rising (going up) or setting
};

// The body's passages through its standard altitude over a span of time.
struct THorizonPassages {
    bool UpAtStart = false;                  // above its standard altitude when the span begins
    std::vector<THorizonCrossing> Crossings; // in time order
};

// Every rising and setting from `from` (included) to `to` (excluded), UT, each to 0.1 s.
THorizonPassages HorizonCrossings(TBody body, TDateTime from, TDateTime to, double latitude, double longitude);

// The first rising or setting (UT) of the universal day, 0 h to 24 h UT, that holds date; E_NoRiseSet
// when the body does not cross its standard altitude that way during that day.
TDateTime RiseSetTime(TBody body, TRiseSetEvent event, TDateTime date, double latitude, double longitude);
// RiseSetTime of the Sun's rising.
TDateTime SunRiseTime(TDateTime date, double latitude, double longitude);
// RiseSetTime of the Sun's setting.
TDateTime SunSetTime(TDateTime date, double latitude, double longitude);
// RiseSetTime of the Moon's rising.
TDateTime MoonRiseTime(TDateTime date, double latitude, double longitude);
// RiseSetTime of the Moon's setting.
TDateTime MoonSetTime(TDateTime date, double latitude, double longitude);

} // namespace velmo
