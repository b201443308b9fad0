#pragma once
// Dates and universal instants of the almanac as text, in the civil calendar (Julian before the
// 1582 reform).
#include "astro/calendar.h"

#include <string>

namespace velmo {

// An instant rounded to the nearest second: its whole day and the second of that day.
struct TDaySecond {
    long long day = 0;
    long long second = 0; // 0 .. 86399
};
TDaySecond SplitAtSecond(TDateTime instant);

// "YYYY-MM-DD" of the day holding the date.
std::string FormatIsoDay(TDateTime date);
// "YYYY-MM-DDTHH:MM:SSZ", rounded to the nearest second.
std::string FormatIsoInstant(TDateTime instant);

} // namespace velmo
