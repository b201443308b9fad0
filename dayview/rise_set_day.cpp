#include "dayview/rise_set_day.h"

#include "astro/errors.h"

namespace velmo {

TRiseSet RiseSetOfDay(TBody body, TRiseSetEvent event, TDateTime day, double latitude, double longitudeWest,
                      double offsetDays)
{
    TRiseSet result;
    try {
        result.instant = RiseSetTime(body, event, day, latitude, longitudeWest) + offsetDays;
    } catch (const E_NoRiseSet&) {
        result.instant.reset();
    }
    return result;
}

} // namespace velmo
