#include "astro/universal_searches.h"

#include "astro/delta_t.h"
#include "astro/phases.h"
#include "astro/seasons.h"

namespace velmo {

TDateTime FindPreviousPhaseUT(int phase, TDateTime date)
{
    return UniversalTime(FindPreviousPhase(phase, DynamicalTime(date)));
}

TDateTime FindNextPhaseUT(int phase, TDateTime date)
{
    return UniversalTime(FindNextPhase(phase, DynamicalTime(date)));
}

TDateTime SeasonStartUT(int year, int season)
{
    const TDateTime start = SeasonStart(year, season);
    return start == 0.0 ? 0.0 : UniversalTime(start);
}

TDateTime MajorTermOnOrAfterUT(TDateTime date) { return UniversalTime(MajorTermOnOrAfter(DynamicalTime(date))); }

TDateTime MajorTermBeforeUT(TDateTime date) { return UniversalTime(MajorTermBefore(DynamicalTime(date))); }

TEclipseKind FindNextEclipseUT(TDateTime& date, bool sun)
{
    TDateTime instant = DynamicalTime(date);
    const TEclipseKind kind = FindNextEclipse(instant, sun);
    date = UniversalTime(instant);
    return kind;
}

} // namespace velmo
