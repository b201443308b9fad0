// Position of the Moon from the main terms of ELP-2000/82 and the quantities derived from the
// Sun-Moon geometry, after Meeus, Astronomical Algorithms, chapters 40, 47 and 48.
#include "astro/lunar.h"

#include "astro/ah_math.h"
#include "astro/elp_tables.h"
#include "astro/sincos_array.h"

#include <cmath>

namespace velmo {

namespace {

constexpr double MeanLunarDistanceKm = 385000.56;
constexpr double EarthPolarRatio = 0.99664719; // b/a of the Earth's ellipsoid
constexpr double SolarParallaxDeg = 8.794 / 3600.0;

// Multiplier of a periodic term for the decreasing eccentricity of the Earth's orbit.
double EccentricityFactor(int m, double E)
{
    const int power = std::abs(m);
    return power == 1 ? E : power == 2 ? E * E : 1.0;
}

} // namespace

// Meeus, ch. 47: mean elements, the 60 + 60 periodic terms, the additive terms for Venus,
// Jupiter and the flattening of the Earth, then the nutation and the equatorial coordinates.
TSkyPosition MoonPosition(TDateTime date)
{
    const double T = (DateToJulianDay(date) - 2451545.0) / 36525.0;
    const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
    const double Lp = 218.3164591 + 481267.88134236 * T - 0.0013268 * T2 + T3 / 538841.0 - T4 / 65194000.0;
    const double D = 297.8502042 + 445267.1115168 * T - 0.00163 * T2 + T3 / 545868.0 - T4 / 113065000.0;
    const double M = 357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000.0;
    const double Mp = 134.9634114 + 477198.8676313 * T + 0.008997 * T2 + T3 / 69699.0 - T4 / 14712000.0;
    const double F = 93.2720993 + 483202.0175273 * T - 0.0034029 * T2 - T3 / 3526000.0 + T4 / 863310000.0;
    const double E = 1.0 - 0.002516 * T - 0.0000074 * T2;
    const double A1 = 119.75 + 131.849 * T;
    const double A2 = 53.09 + 479264.29 * T;
    const double A3 = 313.45 + 481266.484 * T;

    // The arguments of both tables in one array, their sines and cosines taken together.
    constexpr std::size_t LongitudeTerms = LunarLongitudeDistanceTerms.size();
    constexpr std::size_t Terms = LongitudeTerms + LunarLatitudeTerms.size();
    double arguments[Terms], sines[Terms], cosines[Terms];
    for (std::size_t i = 0; i < LongitudeTerms; ++i) {
        const TLunarLongitudeDistanceTerm& term = LunarLongitudeDistanceTerms[i];
        arguments[i] = DegreesToRadians(NormalizeDegrees(term.D * D + term.M * M + term.Mp * Mp + term.F * F));
    }
    for (std::size_t i = 0; i < LunarLatitudeTerms.size(); ++i) {
        const TLunarLatitudeTerm& term = LunarLatitudeTerms[i];
        arguments[LongitudeTerms + i] =
            DegreesToRadians(NormalizeDegrees(term.D * D + term.M * M + term.Mp * Mp + term.F * F));
    }
    SinCosArray(arguments, sines, cosines, static_cast<int>(Terms));

    double sumL = 0, sumR = 0, sumB = 0;
    for (std::size_t i = 0; i < LongitudeTerms; ++i) {
        const TLunarLongitudeDistanceTerm& term = LunarLongitudeDistanceTerms[i];
        const double factor = EccentricityFactor(term.M, E);
        sumL += term.SigmaL * factor * sines[i];
        sumR += term.SigmaR * factor * cosines[i];
    }
    for (std::size_t i = 0; i < LunarLatitudeTerms.size(); ++i) {
        const TLunarLatitudeTerm& term = LunarLatitudeTerms[i];
        sumB += term.SigmaB * EccentricityFactor(term.M, E) * sines[LongitudeTerms + i];
    }
    sumL += 3958.0 * SinDeg(A1) + 1962.0 * SinDeg(Lp - F) + 318.0 * SinDeg(A2);
    sumB += -2235.0 * SinDeg(Lp) + 382.0 * SinDeg(A3) + 175.0 * SinDeg(A1 - F) + 175.0 * SinDeg(A1 + F)
            + 127.0 * SinDeg(Lp - Mp) - 115.0 * SinDeg(Lp + Mp);

    TSkyPosition position;
    position.Longitude = Lp + sumL / 1e6;
    position.Latitude = sumB / 1e6;
    position.Distance = MeanLunarDistanceKm + sumR / 1000.0;
    EclipticToEquatorial(position, date);
    return position;
}

double MoonDistanceKm(TDateTime date)
{
    return MoonPosition(date).Distance;
}

// Meeus, ch. 40: sin(parallax) = sin(8.794") / distance in astronomical units.
double MoonHorizontalParallax(double distanceKm)
{
    return ArcSinDeg(SinDeg(SolarParallaxDeg) / (distanceKm / AstronomicalUnitKm));
}

// Meeus, ch. 11: tan u = (b/a) tan latitude, written with the arc tangent of two values so that it
// holds at the poles.
TObserverPlace ObserverPlace(double latitude, double height)
{
    const double u = ArcTan2Deg(EarthPolarRatio * SinDeg(latitude), CosDeg(latitude));
    const double heightRatio = height / (EarthEquatorialRadiusKm * 1000.0);
    return {EarthPolarRatio * SinDeg(u) + heightRatio * SinDeg(latitude), CosDeg(u) + heightRatio * CosDeg(latitude)};
}

// Meeus, ch. 40: the parallax in right ascension and declination.
void TopocentricCorrection(TSkyPosition& position, TDateTime date, double latitude, double longitude,
                           double height)
{
    const TObserverPlace observer = ObserverPlace(latitude, height);
    const double rhoSinPhi = observer.RhoSinPhi;
    const double rhoCosPhi = observer.RhoCosPhi;

    position.Parallax = MoonHorizontalParallax(MoonDistanceKm(date));
    const double sinParallax = SinDeg(position.Parallax);
    const double alpha = position.RightAscension;
    const double delta = position.Declination;
    const double hourAngle = SiderealTimeDeg(date) - longitude - alpha;

    const double denominator = CosDeg(delta) - rhoCosPhi * sinParallax * CosDeg(hourAngle);
    const double deltaAlpha = ArcTanDeg(-rhoCosPhi * sinParallax * SinDeg(hourAngle) / denominator);
    position.RightAscension = alpha + deltaAlpha;
    position.Declination =
        ArcTanDeg((SinDeg(delta) - rhoSinPhi * sinParallax) * CosDeg(deltaAlpha) / denominator);
}

// Meeus, ch. 48: the age grows with the elongation in longitude, a full lunation per 360 degrees.
double MoonAgeDays(TDateTime date)
{
    const TSkyPosition sun = SunPosition(date);
    const TSkyPosition moon = MoonPosition(date);
    const double age = NormalizeDegrees(moon.Longitude - sun.Longitude) / 360.0 * SynodicMonth;
    // An elongation a hair below 0 may round up to a whole turn; it is a conjunction.
    return age < SynodicMonth ? age : 0.0;
}

// Meeus, ch. 48: geocentric elongation psi, then the phase angle seen from the Moon.
double MoonPhaseAngle(TDateTime date)
{
    const TSkyPosition sun = SunPosition(date);
    const TSkyPosition moon = MoonPosition(date);
    const double psi = ArcCosRad(CosDeg(moon.Latitude) * CosDeg(moon.Longitude - sun.Longitude));
    const double ratio = sun.Distance * std::sin(psi) / (moon.Distance - sun.Distance * std::cos(psi));
    double i = RadiansToDegrees(std::atan(ratio));
    if (i < 0)
        i += 180.0;
    return NormalizeDegrees(moon.Longitude - sun.Longitude) > 180.0 ? -i : i;
}

double IlluminatedFraction(TDateTime date)
{
    return (1.0 + CosDeg(MoonPhaseAngle(date))) / 2.0;
}

} // namespace velmo
