#pragma once
// A civil date as "y-m-d" without leading zeros, for readable expectations and failure messages.
#include "astro/calendar.h"

#include <string>

namespace velmo {

inline std::string CivilText(TDateTime date)
{
    int y = 0, m = 0, d = 0;
    DecodeCivilDate(date, y, m, d);
    return std::to_string(y) + "-" + std::to_string(m) + "-" + std::to_string(d);
}

} // namespace velmo
