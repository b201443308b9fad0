#include "dayview/rise_set_day.h"

#include "app/time_formats.h"
#include "astro/errors.h"

namespace velmo {

TRiseSet RiseSetOfDay(TBody body, TRiseSetEvent event, TDateTime day, double latitude, double longitudeWest,
                      double offsetDays)
{
    TRiseSet result;
    try {
        result.instant = RiseSetTime(body, event, day, latitude, longitudeWest) + offsetDays;
    } catch (const E_NoRiseSet&) {
        // No crossing that day: no instant.
    }
    return result;
}

QString RiseSetText(const TRiseSet& event, TRiseSetEvent kind, bool utc)
{
    if (event.instant)
        return FormatClockTime(*event.instant, utc);
    switch (event.state) {
    case TSkyState::AlwaysUp:
        return QStringLiteral("Soleil toujours levé");
    case TSkyState::AlwaysDown:
        return QStringLiteral("Soleil toujours couché");
    case TSkyState::RisesAndSets:
        break;
    }
    return kind == TRiseSetEvent::Rise ? QStringLiteral("Pas de lever") : QStringLiteral("Pas de coucher");
}

} // namespace velmo
