#pragma once
// One rising or setting of a day as the almanac shows it: the instant, or what the body does
// instead. The one result type of the almanac tab and the command line.
#include "astro/rise_set.h"

#include <QString>

#include <optional>

namespace velmo {

// What a body does on a day without that rising or setting.
enum class TSkyState {
    RisesAndSets, // it does cross the horizon, just not in that direction that day
    AlwaysUp,     // the sun of a polar day (ComputeSunDay)
    AlwaysDown,   // the sun of a polar night
};

struct TRiseSet {
    std::optional<TDateTime> instant; // universal time plus the display offset; none: no such event
    TSkyState state = TSkyState::RisesAndSets;
};

// The rising or setting of the body on the day (latitude north positive, longitude WEST positive,
// degrees), its instant shifted by offsetDays; none, in the state RisesAndSets, when the
// computation finds no crossing (E_NoRiseSet).
TRiseSet RiseSetOfDay(TBody body, TRiseSetEvent event, TDateTime day, double latitude, double longitudeWest,
                      double offsetDays);

// The field of a rising or setting: the clock time, "Soleil toujours levé", "Soleil toujours
// couché", or "Pas de lever" / "Pas de coucher".
QString RiseSetText(const TRiseSet& event, TRiseSetEvent kind, bool utc);

} // namespace velmo
