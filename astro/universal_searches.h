#pragma once
// The searches of phases, solar terms, seasons and eclipses in universal time: each takes and
// returns universal instants and runs the dynamical-time search between two conversions.
#include "astro/eclipses.h"

namespace velmo {

TDateTime FindPreviousPhaseUT(int phase, TDateTime date);
TDateTime FindNextPhaseUT(int phase, TDateTime date);
TDateTime SeasonStartUT(int year, int season);
TDateTime MajorTermOnOrAfterUT(TDateTime date);
TDateTime MajorTermBeforeUT(TDateTime date);
TEclipseKind FindNextEclipseUT(TDateTime& date, bool sun);

} // namespace velmo
