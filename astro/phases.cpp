// Instants of the Moon's phases after Meeus, Astronomical Algorithms, chapter 49 (the principal
// phases from the mean lunation with periodic and planetary corrections), the exact instants from
// the Moon's and the Sun's own positions, and the searches built on them.
#include "astro/phases.h"

#include "astro/ah_math.h"
#include "astro/errors.h"
#include "astro/lunar.h"
#include "astro/seasons.h"
#include "astro/sun.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace velmo {

namespace {

constexpr double LunationsPerCentury = 1236.85;
constexpr double SearchStepDays = 28.0;
// The same instance of a phase comes out a few 1e-8 day apart when computed from different dates
// (the eccentricity factor of the mean formula follows the date, the secant steps start from another
// guess); an instance closer than this to the date of a search is the one at that date.
constexpr double SameInstantDays = 1e-5;
// Secant steps on the elongation stop when their error is under this (10 ms), or after so many. The
// elongation's second derivative over twice its first, per day, stays under SecantCurvature (the
// Moon's largest inequality gives 0.45 degree a day a day, against a rate of 10 at least).
constexpr double ElongationStepDays = 0.01 / 86400.0;
constexpr double SecantCurvature = 0.05;
constexpr int MaxElongationSteps = 30;
constexpr double DegreesPerPhase = 45.0;

// One periodic correction of a principal phase: coefficient (days) x E^power x sin(argument), the
// argument being m.M + mp.M' + f.F + omega.Omega. A coefficient of 0 means no term.
struct TPhaseCorrection {
    std::int8_t M, Mp, F, Omega;
    std::int8_t PowerNewFull, PowerQuarter;
    double NewMoon, FullMoon, Quarter;
};

constexpr std::array<TPhaseCorrection, 26> PhaseCorrections = {{
    {0, 1, 0, 0, 0, 0, -0.40720, -0.40614, -0.62801},
    {1, 0, 0, 0, 1, 1, +0.17241, +0.17302, +0.17172},
    {0, 2, 0, 0, 0, 0, +0.01608, +0.01614, +0.00862},
    {0, 0, 2, 0, 0, 0, +0.01039, +0.01043, +0.00804},
    {-1, 1, 0, 0, 1, 1, +0.00739, +0.00734, +0.00454},
    {1, 1, 0, 0, 1, 1, -0.00514, -0.00515, -0.01183},
    {2, 0, 0, 0, 2, 2, +0.00208, +0.00209, +0.00204},
    {0, 1, -2, 0, 0, 0, -0.00111, -0.00111, -0.00180},
    {0, 1, 2, 0, 0, 0, -0.00057, -0.00057, -0.00070},
    {1, 2, 0, 0, 1, 1, +0.00056, +0.00056, +0.00027},
    {0, 3, 0, 0, 0, 0, -0.00042, -0.00042, -0.00040},
    {1, 0, 2, 0, 1, 1, +0.00042, +0.00042, +0.00032},
    {1, 0, -2, 0, 1, 1, +0.00038, +0.00038, +0.00032},
    {-1, 2, 0, 0, 1, 1, -0.00024, -0.00024, -0.00034},
    {0, 0, 0, 1, 0, 0, -0.00017, -0.00017, -0.00017},
    {2, 1, 0, 0, 0, 2, -0.00007, -0.00007, -0.00028},
    {0, 2, -2, 0, 0, 0, +0.00004, +0.00004, +0.00002},
    {3, 0, 0, 0, 0, 0, +0.00004, +0.00004, +0.00003},
    {1, 1, -2, 0, 0, 0, +0.00003, +0.00003, +0.00003},
    {0, 2, 2, 0, 0, 0, +0.00003, +0.00003, +0.00004},
    {1, 1, 2, 0, 0, 0, -0.00003, -0.00003, -0.00004},
    {-1, 1, 2, 0, 0, 0, +0.00003, +0.00003, +0.00002},
    {-1, 1, -2, 0, 0, 0, -0.00002, -0.00002, -0.00005},
    {1, 3, 0, 0, 0, 0, -0.00002, -0.00002, -0.00002},
    {0, 4, 0, 0, 0, 0, +0.00002, +0.00002, 0.0},
    {-2, 1, 0, 0, 0, 0, 0.0, 0.0, +0.00004},
}};

// Planetary argument a + b.k (degrees) and its coefficient c (days); the first one also has
// -0.009173 T^2.
struct TPlanetaryCorrection {
    double A, B, C;
};

constexpr std::array<TPlanetaryCorrection, 14> PlanetaryCorrections = {{
    {299.77, 0.107408, 0.000325},
    {251.88, 0.016321, 0.000165},
    {251.83, 26.651886, 0.000164},
    {349.42, 36.412478, 0.000126},
    {84.66, 18.206239, 0.000110},
    {141.74, 53.303771, 0.000062},
    {207.14, 2.453732, 0.000060},
    {154.84, 7.30686, 0.000056},
    {34.52, 27.261239, 0.000047},
    {207.19, 0.121824, 0.000042},
    {291.34, 1.844379, 0.000040},
    {161.72, 24.198154, 0.000037},
    {239.56, 25.513099, 0.000035},
    {331.55, 3.592518, 0.000023},
}};

double PhaseCoefficient(const TPhaseCorrection& row, int phase)
{
    return phase == mpNew ? row.NewMoon : phase == mpFull ? row.FullMoon : row.Quarter;
}

int PhaseEccentricityPower(const TPhaseCorrection& row, int phase)
{
    return phase == mpNew || phase == mpFull ? row.PowerNewFull : row.PowerQuarter;
}

bool IsMainPhase(int phase)
{
    return phase == mpNew || phase == mpFirstQuarter || phase == mpFull || phase == mpLastQuarter;
}

// How far the Moon's apparent elongation in longitude from the Sun is past the phase's, degrees in
// (-180, 180]. The nutation, common to both longitudes, cancels.
double ElongationPastPhase(int phase, TDateTime date)
{
    return AngleDifference(phase * DegreesPerPhase, MoonPosition(date).Longitude - SunPosition(date).Longitude);
}

} // namespace

// Meeus, ch. 49: k counts lunations from the new moon of 6 January 2000, chosen by rounding the
// centuries elapsed since 1 January 2000 00:00; the eighths of the phase are added to it.
TLunationElements LunationElements(int phase, TDateTime date)
{
    const double Td = (date - J2000Date) / 36525.0;
    TLunationElements e;
    e.K = std::nearbyint(Td * LunationsPerCentury) + phase / 8.0;
    const double T = e.K / LunationsPerCentury;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    e.JDE = 2451550.09765 + 29.530588853 * e.K + 0.0001337 * T2 - 0.00000015 * T3 + 0.00000000073 * T4;
    e.M = 2.5534 + 29.10535669 * e.K - 0.0000218 * T2 - 0.00000011 * T3;
    e.Mp = 201.5643 + 385.81693528 * e.K + 0.1017438 * T2 + 0.00001239 * T3 - 0.000000058 * T4;
    e.F = 160.7108 + 390.67050274 * e.K - 0.0016341 * T2 - 0.00000227 * T3 + 0.000000011 * T4;
    e.Omega = 124.7746 - 1.5637558 * e.K + 0.0020691 * T2 + 0.00000215 * T3;
    e.E = 1.0 - 0.002516 * Td - 0.0000074 * Td * Td;
    return e;
}

// Meeus, ch. 49: mean phase plus the periodic corrections of its column, the quarter term W and
// the fourteen planetary corrections.
TDateTime MainPhaseTime(int phase, TDateTime date)
{
    if (!IsMainPhase(phase))
        throw E_OutOfAlgorithmRange(TErrorCode::InvalidMoonPhase, {std::to_string(phase)}, "Invalid TMoonPhase");

    const TLunationElements e = LunationElements(phase, date);
    double jde = e.JDE;
    for (const TPhaseCorrection& row : PhaseCorrections) {
        const double argument = row.M * e.M + row.Mp * e.Mp + row.F * e.F + row.Omega * e.Omega;
        const double factor = std::pow(e.E, PhaseEccentricityPower(row, phase));
        jde += PhaseCoefficient(row, phase) * factor * SinDeg(argument);
    }
    if (phase == mpFirstQuarter || phase == mpLastQuarter) {
        const double W = 0.00306 - 0.00038 * e.E * CosDeg(e.M) + 0.00026 * CosDeg(e.Mp)
                         - 0.00002 * CosDeg(e.Mp - e.M) + 0.00002 * CosDeg(e.Mp + e.M)
                         + 0.00002 * CosDeg(2 * e.F);
        jde += phase == mpFirstQuarter ? W : -W;
    }
    const double T = e.K / LunationsPerCentury;
    for (std::size_t i = 0; i < PlanetaryCorrections.size(); ++i) {
        const TPlanetaryCorrection& row = PlanetaryCorrections[i];
        double argument = row.A + row.B * e.K;
        if (i == 0)
            argument -= 0.009173 * T * T;
        jde += row.C * SinDeg(argument);
    }
    return JulianDayToDate(jde);
}

// The first step on the age picks the instance: the age grows by about one day per day, so the
// difference to the target age is the step in time; the secant steps of ExactPhaseTime end it.
TDateTime IntermediatePhaseTime(int phase, TDateTime date)
{
    const double target = phase * SynodicMonth / 8.0;
    double d = MoonAgeDays(date) - target;
    if (d > SynodicMonth / 2.0)
        d -= SynodicMonth;
    return ExactPhaseTime(phase, date - d);
}

// Secant steps on the elongation, the first at its mean rate over a lunation. The elongation grows
// at 10 to 16 degrees a day, never stopping, so the steps cannot leave the instance near the guess.
// A secant step leaves an error of about SecantCurvature x the two last steps, so the steps stop as
// soon as that is under ElongationStepDays: from the mean-lunation formula's instant, a minute or so
// off, two positions of each body are enough.
TDateTime ExactPhaseTime(int phase, TDateTime near)
{
    constexpr double MeanRate = 360.0 / SynodicMonth;
    TDateTime t0 = near;
    double f0 = ElongationPastPhase(phase, t0);
    TDateTime t1 = t0 - f0 / MeanRate;
    for (int step = 0; step < MaxElongationSteps && t1 != t0; ++step) {
        const double f1 = ElongationPastPhase(phase, t1);
        if (f1 == f0)
            return t1;
        const TDateTime next = t1 - f1 * (t1 - t0) / (f1 - f0);
        if (SecantCurvature * std::fabs(next - t1) * std::fabs(t1 - t0) < ElongationStepDays)
            return next;
        t0 = t1;
        f0 = f1;
        t1 = next;
    }
    return t1;
}

TDateTime PhaseTimeNear(int phase, TDateTime date)
{
    switch (phase) {
    case mpNew:
    case mpFirstQuarter:
    case mpFull:
    case mpLastQuarter:
        return MainPhaseTime(phase, date);
    case mpWaxingCrescent:
    case mpWaxingGibbous:
    case mpWaningGibbous:
    case mpWaningCrescent:
        return IntermediatePhaseTime(phase, date);
    default:
        return 0.0;
    }
}

// Steps of 28 days, shorter than a lunation, so that no instance of the phase is passed over. An
// instance at the date, to within SameInstantDays, is returned as the date itself; a date that is
// no number has none.
TDateTime FindNextMeanPhase(int phase, TDateTime date)
{
    if (!std::isfinite(date))
        throw E_OutOfAlgorithmRange(TErrorCode::NoPhaseInstant, {}, "No TDateTime possible");
    TDateTime t = date - SearchStepDays;
    TDateTime result = t;
    while (result < date - SameInstantDays) {
        result = PhaseTimeNear(phase, t);
        if (result == 0.0)
            throw E_OutOfAlgorithmRange(TErrorCode::NoPhaseInstant, {}, "No TDateTime possible");
        t += SearchStepDays;
    }
    return result < date ? date : result;
}

TDateTime FindPreviousMeanPhase(int phase, TDateTime date)
{
    if (!std::isfinite(date))
        throw E_OutOfAlgorithmRange(TErrorCode::NoPhaseInstant, {}, "No TDateTime possible");
    TDateTime t = date + SearchStepDays;
    TDateTime result = t;
    while (result > date + SameInstantDays) {
        result = PhaseTimeNear(phase, t);
        if (result == 0.0)
            throw E_OutOfAlgorithmRange(TErrorCode::NoPhaseInstant, {}, "No TDateTime possible");
        t -= SearchStepDays;
    }
    return result > date ? date : result;
}

// The mean formula's instances from its error before the date on, each made exact, until one is at
// or after the date.
TDateTime FindNextPhase(int phase, TDateTime date)
{
    if (!IsMainPhase(phase))
        return FindNextMeanPhase(phase, date);
    for (TDateTime t = date - MeanPhaseErrorDays(date);;) {
        const TDateTime mean = FindNextMeanPhase(phase, t);
        const TDateTime exact = ExactPhaseTime(phase, mean);
        if (exact >= date - SameInstantDays)
            return exact < date ? date : exact;
        t = mean + 1;
    }
}

TDateTime FindPreviousPhase(int phase, TDateTime date)
{
    if (!IsMainPhase(phase))
        return FindPreviousMeanPhase(phase, date);
    for (TDateTime t = date + MeanPhaseErrorDays(date);;) {
        const TDateTime mean = FindPreviousMeanPhase(phase, t);
        const TDateTime exact = ExactPhaseTime(phase, mean);
        if (exact <= date + SameInstantDays)
            return exact > date ? date : exact;
        t = mean - 1;
    }
}

// The largest drift measured, for any principal phase, grows as the square of the time from 2000
// (1.5 minutes near it, 6 by 1800 and 2100, 3.6 hours by 3100) until it stays under 1.3 days
// (5500..9999): this bound is 1.6 to 2 times it.
double MeanPhaseErrorDays(TDateTime date)
{
    const double centuries = (date - J2000Date) / 36525.0;
    return std::min((3.0 + 3.0 * centuries * centuries) / (24 * 60), 2.5);
}

// Each phase covers the eighth of the lunation centred on its nominal age.
TMoonPhase PhaseAt(TDateTime date)
{
    const double eighths = std::nearbyint(MoonAgeDays(date) / SynodicMonth * 8.0);
    return static_cast<TMoonPhase>(static_cast<int>(eighths) % 8);
}

} // namespace velmo
