#include "app/cli/almanac_format.h"

#include <cmath>
#include <cstdio>

namespace velmo {
namespace {

std::string DayText(long long day)
{
    int year = 0, month = 0, dayOfMonth = 0;
    DecodeCivilDate(static_cast<TDateTime>(day), year, month, dayOfMonth);
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, dayOfMonth);
    return text;
}

} // namespace

std::string FormatIsoDay(TDateTime date) { return DayText(static_cast<long long>(std::floor(date))); }

TDaySecond SplitAtSecond(TDateTime instant)
{
    const long long seconds = std::llround(instant * SecondsPerDay);
    TDaySecond split{seconds / SecondsPerDay, seconds % SecondsPerDay};
    if (split.second < 0) {
        split.second += SecondsPerDay;
        --split.day;
    }
    return split;
}

std::string FormatIsoInstant(TDateTime instant)
{
    const TDaySecond split = SplitAtSecond(instant);
    char time[64];
    std::snprintf(time, sizeof time, "T%02lld:%02lld:%02lldZ", split.second / 3600, split.second % 3600 / 60,
                  split.second % 60);
    return DayText(split.day) + time;
}

} // namespace velmo
