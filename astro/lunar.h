#pragma once
// Position of the Moon from the main terms of ELP-2000/82 (Meeus, chapter 47), its age,
// phase angle and illuminated fraction (chapter 48).
#include "astro/sun.h"

namespace velmo {

// Mean length of a lunation, days.
inline constexpr double SynodicMonth = 29.530589;
// The Earth's equatorial radius, km.
inline constexpr double EarthEquatorialRadiusKm = 6378.14;

// Where an observer is from the Earth's centre, in equatorial radii: rho sin phi' along the axis and
// rho cos phi' from it (phi' the geocentric latitude).
struct TObserverPlace {
    double RhoSinPhi = 0, RhoCosPhi = 0;
};

// Apparent geocentric place of the Moon at date (TT): ecliptic and equatorial of date, degrees,
// distance in km. No range enforced; Meeus gives the truncated series as good to about 10" in
// longitude near 2000.
TSkyPosition MoonPosition(TDateTime date);
// Distance of the Moon's centre from the Earth's at date (TT), km; as MoonPosition.
double MoonDistanceKm(TDateTime date);
// Equatorial horizontal parallax, in degrees, of the Moon at that distance (km).
double MoonHorizontalParallax(double distanceKm);
// The observer at latitude (degrees, north positive) and height (metres) on the Earth's ellipsoid.
TObserverPlace ObserverPlace(double latitude, double height);
// The Moon's place seen from the observer instead of the Earth's centre, at date (TT, at which the
// sidereal time is also taken); latitude north positive, longitude WEST positive, degrees, height in
// metres. Sets position.parallax.
void TopocentricCorrection(TSkyPosition& position, TDateTime date, double latitude, double longitude,
                           double height);
// Age of the Moon at date (TT), days in [0, SynodicMonth): the elongation in longitude from the Sun
// as a fraction of a mean lunation.
double MoonAgeDays(TDateTime date);
// Phase angle at date (TT), degrees in [-180, 180]: 0 at full moon, positive while waxing.
double MoonPhaseAngle(TDateTime date);
// Illuminated fraction of the disc at date (TT), 0..1.
double IlluminatedFraction(TDateTime date);

} // namespace velmo
