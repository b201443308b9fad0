#pragma once
// Universal and dynamical time. The solar and lunar theories run on dynamical time (TT); clocks,
// sidereal time and everything the almanac shows are in universal time (UT). The two differ by
// Delta T = TT - UT, about a minute today, hours in antiquity and far more in the remote future.
#include "astro/calendar.h"

namespace velmo {

// Delta T in seconds for a decimal year (2024.5 is mid-2024), from the polynomial expressions of
// F. Espenak and J. Meeus (Five Millennium Canon of Solar Eclipses, valid -1999..+3000) and their
// long-term parabola -20 + 32 u^2 outside that span.
double DeltaTSeconds(double decimalYear);

// Delta T at an instant, in days.
double DeltaTDays(TDateTime instant);

// The dynamical time of a universal instant: the time argument of the theories.
TDateTime DynamicalTime(TDateTime universal);

// The universal time of an instant the theories give in dynamical time.
TDateTime UniversalTime(TDateTime dynamical);

} // namespace velmo
