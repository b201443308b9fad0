#pragma once
// Instants of the Moon's phases (Meeus, chapter 49) and searches built on them.
#include "astro/calendar.h"
#include <cstdint>

namespace velmo {

enum TMoonPhase : std::uint8_t {
    mpNew,
    mpWaxingCrescent,
    mpFirstQuarter,
    mpWaxingGibbous,
    mpFull,
    mpWaningGibbous,
    mpLastQuarter,
    mpWaningCrescent
};

// Elements of one phase of a lunation (Meeus, ch. 49). k: lunations since the new moon of
// 6 January 2000, plus the phase's eighths; JDE: Julian ephemeris day (TT) of the mean phase;
// M, Mp, F, Omega: mean anomalies of the Sun and of the Moon, the Moon's argument of latitude and
// the longitude of its ascending node, degrees, not reduced; E: eccentricity factor of the Earth's orbit.
struct TLunationElements {
    double K = 0, JDE = 0, M = 0, Mp = 0, F = 0, Omega = 0, E = 0;
};

// Phases are counted in eighths of a lunation, 0 (mpNew) .. 7 (mpWaningCrescent); every instant is
// dynamical time (TT), universal_searches.h has the searches in universal time. No range is enforced.
// The mean-lunation formula (MainPhaseTime) is within seconds of ELP-2000/82 near 2000 and drifts to
// 6 minutes by 1800; the searches return the exact instants (ExactPhaseTime). In UT these are within
// 0.82 minute of the US Naval Observatory's tables over 1800..2050 (rms 0.35), and within 2.1
// minutes by 2100, where the two predictions of Delta T part.

// Elements of the phase (eighths) of lunation k, the whole number nearest the lunations from
// 1 January 2000 to date (TT): its new moon lies between about 10 days before date and 20 after.
TLunationElements LunationElements(int phase, TDateTime date);
// Instant (TT) of a principal phase (mpNew, mpFirstQuarter, mpFull, mpLastQuarter) of the lunation
// LunationElements picks for date; E_OutOfAlgorithmRange ("Invalid TMoonPhase") for other phases.
TDateTime MainPhaseTime(int phase, TDateTime date);
// Instant (TT) of an intermediate phase (1, 3, 5, 7), when the Moon's age is phase / 8 of a
// lunation, found from date (TT): the instance within about half a lunation of it.
TDateTime IntermediatePhaseTime(int phase, TDateTime date);
// The exact instant (TT) of any phase near `near` (TT), when the Moon's apparent elongation in
// longitude from the Sun (MoonPosition, SunPosition) is phase x 45 degrees: the instance within
// about a week of it.
TDateTime ExactPhaseTime(int phase, TDateTime near);
// MainPhaseTime or IntermediatePhaseTime by the phase; 0.0 for a phase outside 0..7.
TDateTime PhaseTimeNear(int phase, TDateTime date);
// How far MainPhaseTime may be from ExactPhaseTime near date (TT), days: a bound, 1.6 to 2 times the
// drift measured over years 1..9999.
double MeanPhaseErrorDays(TDateTime date);
// The last instance of PhaseTimeNear at or before date (TT): for a principal phase the mean-lunation
// formula's, within MeanPhaseErrorDays of the exact one; E_OutOfAlgorithmRange for a phase outside 0..7.
TDateTime FindPreviousMeanPhase(int phase, TDateTime date);
// The first instance of PhaseTimeNear at or after date (TT), as FindPreviousMeanPhase.
TDateTime FindNextMeanPhase(int phase, TDateTime date);
// The last exact instance of the phase at or before date (TT); E_OutOfAlgorithmRange for a phase
// outside 0..7.
TDateTime FindPreviousPhase(int phase, TDateTime date);
// The first exact instance of the phase at or after date (TT); E_OutOfAlgorithmRange for a phase
// outside 0..7.
TDateTime FindNextPhase(int phase, TDateTime date);
// The phase whose eighth of the lunation, centred on its nominal age, holds date (TT).
TMoonPhase PhaseAt(TDateTime date);

} // namespace velmo
