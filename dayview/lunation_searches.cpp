#include "dayview/lunation_searches.h"

#include "astro/phases.h"
#include "astro/universal_searches.h"

namespace velmo {

namespace {

constexpr double SearchStepDays = 28;
constexpr double WeekDays = 7;

} // namespace

TLunationPhases CurrentLunationPhases(TDateTime day, double offsetDays)
{
    TLunationPhases phases;
    phases.newMoon = FindPreviousPhaseUT(mpNew, day + WeekDays) + offsetDays;
    phases.firstQuarter = FindNextPhaseUT(mpFirstQuarter, phases.newMoon) + offsetDays;
    phases.fullMoon = FindNextPhaseUT(mpFull, phases.newMoon) + offsetDays;
    phases.lastQuarter = FindNextPhaseUT(mpLastQuarter, phases.newMoon) + offsetDays;
    return phases;
}

TEclipseFound NextEclipseAround(TDateTime day, bool sun)
{
    TEclipseFound found;
    found.instant = day - SearchStepDays;
    found.kind = FindNextEclipseUT(found.instant, sun);
    while (found.kind == ekNone) {
        found.instant += SearchStepDays;
        found.kind = FindNextEclipseUT(found.instant, sun);
    }
    return found;
}

} // namespace velmo
