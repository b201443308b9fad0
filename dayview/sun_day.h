#pragma once
// Sunrise, sunset and day length of one day, including the days of polar day and polar night,
// when the sun neither rises nor sets.
#include "dayview/rise_set_day.h"

namespace velmo {

// Cosine of the sun's hour angle at rising (Meeus, Astronomical Algorithms, ch. 15, standard altitude
// -0°50') from the sun's declination at 0 h of the day, the test the rising and setting times make:
// below -1 the sun stays up all day, above 1 it stays down.
double SunRiseHourAngleCosine(TDateTime day, double latitude);

struct TSunDay {
    TRiseSet rise; // a missing one is AlwaysUp or AlwaysDown by SunRiseHourAngleCosine
    TRiseSet set;
    double length = 0; // days from the rising to the next setting; 1 when the sun stays up, 0 when it stays down
};

// Rising and setting of the day in universal time shifted by offsetHours; a missing rising or
// setting (polar day or night) leaves its instant empty instead of failing.
TSunDay ComputeSunDay(TDateTime day, double latitude, double longitudeWest, int offsetHours);

} // namespace velmo
