#include "dayview/moon_day.h"

#include "app/time_formats.h"
#include "astro/lunar.h"

namespace velmo {

TMoonDay ComputeMoonDay(TDateTime day, double latitude, double longitudeWest, double offsetDays)
{
    TMoonDay moon;
    moon.rise = RiseSetOfDay(TBody::Moon, TRiseSetEvent::Rise, day, latitude, longitudeWest, offsetDays);
    moon.set = RiseSetOfDay(TBody::Moon, TRiseSetEvent::Set, day, latitude, longitudeWest, offsetDays);
    moon.illuminatedFraction = IlluminatedFraction(day);
    moon.phase = PhaseAt(day);
    moon.phases = CurrentLunationPhases(day, offsetDays);
    moon.eclipse = NextEclipseAround(day, false);
    return moon;
}

QString MoonEventText(const TRiseSet& event, bool rise, bool utc)
{
    if (event.instant)
        return FormatClockTime(*event.instant, utc);
    return rise ? QStringLiteral("Pas de lever") : QStringLiteral("Pas de coucher");
}

} // namespace velmo
