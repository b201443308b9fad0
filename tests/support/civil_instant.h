#pragma once
// An instant written as a civil date and a time of day, for the expectations of the almanac tests.
#include "astro/calendar.h"

namespace velmo {

inline TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, double second = 0)
{
    return EncodeCivilDate(year, month, day) + (hour + minute / 60.0 + second / 3600.0) / 24.0;
}

} // namespace velmo
