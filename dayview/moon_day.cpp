#include "dayview/moon_day.h"

#include "astro/delta_t.h"
#include "astro/lunar.h"

namespace velmo {

TMoonDay ComputeMoonDay(TDateTime day, double latitude, double longitudeWest, double offsetDays)
{
    TMoonDay moon;
    moon.sky = ComputeBodyDay(TBody::Moon, day, latitude, longitudeWest, offsetDays);
    const TDateTime dynamical = DynamicalTime(day);
    moon.illuminatedFraction = IlluminatedFraction(dynamical);
    moon.phase = PhaseAt(dynamical);
    moon.phases = CurrentLunationPhases(day, offsetDays);
    moon.eclipse = NextEclipseAround(day, false);
    return moon;
}

} // namespace velmo
