#include "dayview/moon_day.h"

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

} // namespace velmo
