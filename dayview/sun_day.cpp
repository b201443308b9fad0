#include "dayview/sun_day.h"

#include "astro/ah_math.h"
#include "astro/sun.h"

#include <cmath>

namespace velmo {

namespace {

constexpr double SunStandardAltitude = -0.8333; // refraction and semi-diameter, degrees

TSkyState StateOf(double cosine)
{
    if (cosine < -1)
        return TSkyState::AlwaysUp;
    if (cosine > 1)
        return TSkyState::AlwaysDown;
    return TSkyState::RisesAndSets;
}

} // namespace

double SunRiseHourAngleCosine(TDateTime day, double latitude)
{
    const double declination = SunPosition(std::trunc(day)).declination;
    return (SinDeg(SunStandardAltitude) - SinDeg(latitude) * SinDeg(declination))
        / (CosDeg(latitude) * CosDeg(declination));
}

TSunDay ComputeSunDay(TDateTime day, double latitude, double longitudeWest, int offsetHours)
{
    const double offsetDays = offsetHours / 24.0;
    TSunDay result;
    result.rise = RiseSetOfDay(TBody::Sun, TRiseSetEvent::Rise, day, latitude, longitudeWest, offsetDays);
    result.set = RiseSetOfDay(TBody::Sun, TRiseSetEvent::Set, day, latitude, longitudeWest, offsetDays);
    if (result.rise.instant && result.set.instant) {
        // A setting earlier in the day than the rising ends the daylight begun the day before (far
        // north in summer): the daylight that begins with this rising ends one day after it.
        result.length = *result.set.instant - *result.rise.instant;
        if (result.length < 0)
            result.length += 1;
        return result;
    }
    const double cosine = SunRiseHourAngleCosine(day, latitude);
    result.rise.state = result.set.state = StateOf(cosine);
    result.length = cosine < 0 ? 1 : 0;
    return result;
}

} // namespace velmo
