#include "astro/body_track.h"

#include <algorithm>
#include <cmath>

#include "astro/ah_math.h"
#include "astro/delta_t.h"
#include "astro/lunar.h"
#include "astro/sun.h"

namespace velmo {
namespace {

constexpr double RefractionDeg = 34.0 / 60.0;
constexpr double SiderealDegreesPerDay = 360.985647;
// Radii of the bodies: the Sun's gives its semidiameter of 959.63" at one astronomical unit.
constexpr double SunRadiusKm = 696000.0;
constexpr double MoonRadiusKm = 1737.4;
// Quadratic interpolation between positions a day apart is exact to an arcsecond for the Sun;
// the Moon moves fast and unevenly and needs them six hours apart for the same.
constexpr double SunNodeStep = 1.0;
constexpr double MoonNodeStep = 0.25;

TSkyPosition PositionAt(TBody body, TDateTime dynamical)
{
    return body == TBody::Sun ? SunPosition(dynamical) : MoonPosition(dynamical);
}

} // namespace

TBodyTrack::TBodyTrack(TBody body, TDateTime from, TDateTime to, double latitude, double longitude)
    : first_(from),
      step_(body == TBody::Sun ? SunNodeStep : MoonNodeStep),
      bodyRadius_((body == TBody::Sun ? SunRadiusKm : MoonRadiusKm) / EarthEquatorialRadiusKm),
      siderealAtFirst_(SiderealTimeDeg(from)),
      sinLatitude_(SinDeg(latitude)),
      cosLatitude_(CosDeg(latitude)),
      longitude_(longitude)
{
    const TObserverPlace observer = ObserverPlace(latitude, 0.0);
    rhoSinPhi_ = observer.RhoSinPhi;
    rhoCosPhi_ = observer.RhoCosPhi;

    const int nodes = std::max(3, static_cast<int>(std::ceil((to - from) / step_)) + 1);
    for (int i = 0; i < nodes; ++i) {
        const TDateTime dynamical = DynamicalTime(first_ + i * step_);
        const TSkyPosition p = PositionAt(body, dynamical);
        double alpha = p.RightAscension;
        if (!rightAscension_.empty()) {
            const double previous = rightAscension_.back();
            alpha += 360.0 * std::nearbyint((previous - alpha) / 360.0);
        }
        rightAscension_.push_back(alpha);
        declination_.push_back(p.Declination);
        distance_.push_back(p.Distance / EarthEquatorialRadiusKm);
    }
}

// Meeus, ch. 3: the parabola through the three nodes nearest the instant.
double TBodyTrack::Interpolate(const std::vector<double>& values, TDateTime instant) const
{
    const double x = (instant - first_) / step_;
    const int last = static_cast<int>(values.size()) - 1;
    const int middle = std::clamp(static_cast<int>(std::nearbyint(x)), 1, last - 1);
    const double n = x - middle;
    const double a = values[middle] - values[middle - 1];
    const double b = values[middle + 1] - values[middle];
    return values[middle] + n / 2.0 * (a + b + n * (b - a));
}

// The body as a vector from the observer, in the frame of the local meridian (x towards it in the
// equator's plane, z to the pole), its altitude above the observer's horizon and its semidiameter
// from there; its centre stands at -34' less that semidiameter when its upper limb rises or sets.
double TBodyTrack::AltitudeAboveStandard(TDateTime instant) const
{
    const double alpha = Interpolate(rightAscension_, instant);
    const double delta = Interpolate(declination_, instant);
    const double distance = Interpolate(distance_, instant);
    const double hourAngle = siderealAtFirst_ + SiderealDegreesPerDay * (instant - first_) - longitude_ - alpha;
    const double cosDelta = CosDeg(delta);
    const double x = distance * cosDelta * CosDeg(hourAngle) - rhoCosPhi_;
    const double y = distance * cosDelta * SinDeg(hourAngle);
    const double z = distance * SinDeg(delta) - rhoSinPhi_;
    const double range = std::sqrt(x * x + y * y + z * z);
    const double sinAltitude = (x * cosLatitude_ + z * sinLatitude_) / range;
    const double semidiameter = ArcSinDeg(std::min(1.0, bodyRadius_ / range));
    return ArcSinDeg(std::clamp(sinAltitude, -1.0, 1.0)) + RefractionDeg + semidiameter;
}

} // namespace velmo
