#pragma once
// The sky of one body over a span of a day or two, for rising and setting: its apparent place and
// distance computed at a few evenly spaced instants and interpolated in between, the local sidereal
// time run on from its value at the start, and the altitude seen from the observer on the Earth's
// ellipsoid.
#include "astro/rise_set.h"

#include <vector>

namespace velmo {

class TBodyTrack {
public:
    // Covers at least [from, to], UT (the positions taken at their TT); latitude north positive,
    // longitude WEST positive, degrees.
    TBodyTrack(TBody body, TDateTime from, TDateTime to, double latitude, double longitude);

    // Altitude of the body's centre above its standard altitude, degrees, at a universal instant
    // (UT) within the span: the altitude seen from the observer at sea level, less that of the centre
    // when the upper limb touches the horizon through 34' of refraction.
    double AltitudeAboveStandard(TDateTime instant) const;

private:
    double Interpolate(const std::vector<double>& values, TDateTime instant) const;

    TDateTime first_ = 0;
    double step_ = 0;
    double bodyRadius_ = 0;      // Earth radii
    double siderealAtFirst_ = 0; // Greenwich apparent sidereal time, degrees
    double sinLatitude_ = 0, cosLatitude_ = 0, longitude_ = 0;
    double rhoSinPhi_ = 0, rhoCosPhi_ = 0; // the observer at sea level, ObserverPlace
    std::vector<double> rightAscension_;   // continuous across 0/360
    std::vector<double> declination_;
    std::vector<double> distance_; // Earth radii
};

} // namespace velmo
