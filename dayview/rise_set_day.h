#pragma once
// The rising and setting of the Sun or the Moon on one day as the almanac shows them: the
// instants, or what the body does instead. The one result type of the almanac tab and the command
// line.
#include "astro/rise_set.h"

#include <QString>

#include <optional>
#include <vector>

namespace velmo {

// What a body does on a day without a rising or a setting.
enum class TSkyState {
    RisesAndSets, // it does cross its standard altitude, just not in that direction that day
    AlwaysUp,     // it stays above all day: polar day for the Sun
    AlwaysDown,   // it stays below all day: polar night for the Sun
};

struct TRiseSet {
    std::optional<TDateTime> Instant; // the first of the day; none: no such event that day
    std::optional<TDateTime> Again;   // a second one the same day, as the Moon may do far north
    TSkyState State = TSkyState::RisesAndSets;
};

struct TBodyDay {
    TRiseSet Rise;
    TRiseSet Set;
    std::vector<THorizonCrossing> Crossings; // every rising and setting of the day, in time order
    double TimeUp = 0; // days spent above the standard altitude within the day
};

// The rising and setting of the body during the day that begins at `day` 0 h on a clock
// offsetDays ahead of universal time (0 for the universal day), instants on that clock. Latitude
// north positive, longitude WEST positive, degrees.
TBodyDay ComputeBodyDay(TBody body, TDateTime day, double latitude, double longitudeWest, double offsetDays);

// The field of a rising or setting: the clock time ("hh:mm:ss · 2ᵉ lever hh:mm" when the body does it
// twice that day), "Soleil toujours levé", "Soleil toujours couché", "Lune toujours levée", "Lune
// toujours couchée", or "Pas de lever" / "Pas de coucher".
QString RiseSetText(const TRiseSet& event, TBody body, TRiseSetEvent kind, bool utc);
// "Deuxième lever à hh:mm:ss" (or "coucher") when the body does it twice that day, else empty.
QString SecondRiseSetText(const TRiseSet& event, TRiseSetEvent kind, bool utc);

} // namespace velmo
