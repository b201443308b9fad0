#pragma once
// Solar and lunar eclipses from the mean lunation (Meeus, chapter 54).
#include "astro/calendar.h"
#include <cstdint>

namespace velmo {

enum TEclipseKind : std::uint8_t {
    ekNone,
    ekPartial,      // partial eclipse of the Sun or of the Moon
    ekNonCentral,   // total or annular eclipse of the Sun whose axis misses the Earth
    ekAnnular,
    ekAnnularTotal, // hybrid eclipse of the Sun
    ekTotal,        // total eclipse of the Sun or of the Moon
    ekPenumbral     // the Moon in the penumbra only
};

// body: true for the Sun (new moon), false for the Moon (full moon). Both take and return
// dynamical time; universal_searches.h has the search in universal time.
TEclipseKind EclipseAtLunation(TDateTime& date, bool sun);
TEclipseKind FindNextEclipse(TDateTime& date, bool sun);

} // namespace velmo
