// Rising and setting of the Sun and the Moon after Meeus, Astronomical Algorithms, chapter 15:
// approximate hour angle at the standard altitude, then corrections from positions interpolated
// over three consecutive days, repeated until they no longer move the instant.
#include "astro/rise_set.h"

#include "astro/ah_math.h"
#include "astro/errors.h"
#include "astro/lunar.h"
#include "astro/sun.h"

#include <cmath>

namespace velmo {

namespace {

constexpr double SunStandardAltitude = -0.8333;
constexpr double LunarRefractionDeg = 0.56666666666666666667; // 34'
constexpr double SiderealDegreesPerDay = 360.985647;
constexpr double CorrectionLimitDays = 0.1 / 86400.0;
constexpr int MaxCorrections = 10;

// Brings a difference of angles across a 0/360 jump back into [-100, 100].
double WrapDifference(double difference)
{
    if (difference > 100.0)
        return difference - 360.0;
    if (difference < -100.0)
        return difference + 360.0;
    return difference;
}

// Meeus, ch. 3: interpolation of three tabular values a day apart, n days from the middle one.
double Interpolate(double y1, double y2, double y3, double n)
{
    const double a = WrapDifference(y2 - y1);
    const double b = WrapDifference(y3 - y2);
    const double c = b - a;
    return y2 + n / 2.0 * (a + b + n * c);
}

// Geocentric apparent position; the Moon's parallax is allowed for in its standard altitude.
TSkyPosition BodyPosition(TBody body, TDateTime date)
{
    return body == TBody::Sun ? SunPosition(date) : MoonPosition(date);
}

// Altitude of the body's centre at its rising and setting: refraction and semi-diameter for the
// Sun; for the Moon also its parallax (0.7275 pi - 34', Meeus ch. 15).
double StandardAltitude(TBody body, TDateTime date)
{
    if (body == TBody::Sun)
        return SunStandardAltitude;
    return 0.7275 * MoonHorizontalParallax(MoonDistanceKm(date)) - LunarRefractionDeg;
}

// Fraction of the day, in [0, 1).
double DayFraction(double m)
{
    m -= std::trunc(m);
    return m < 0 ? m + 1.0 : m;
}

} // namespace

TDateTime RiseSetTime(TBody body, TRiseSetEvent event, TDateTime date, double latitude, double longitude)
{
    const double h0 = StandardAltitude(body, date);
    const TDateTime d0 = std::trunc(date);
    const double theta0 = SiderealTimeDeg(d0);
    const TSkyPosition p1 = BodyPosition(body, d0 - 1);
    const TSkyPosition p2 = BodyPosition(body, d0);
    const TSkyPosition p3 = BodyPosition(body, d0 + 1);

    const double cosH0 = (SinDeg(h0) - SinDeg(latitude) * SinDeg(p2.declination))
                         / (CosDeg(latitude) * CosDeg(p2.declination));
    if (cosH0 < -1.0 || cosH0 > 1.0)
        throw E_NoRiseSet(TErrorCode::NoRiseSet, {}, "No rises or sets calculable");
    const double H0 = ArcCosDeg(cosH0);

    const double transit = (p2.rightAscension + longitude - theta0) / 360.0;
    double m = DayFraction(event == TRiseSetEvent::Rise ? transit - H0 / 360.0 : transit + H0 / 360.0);

    // Correction of m from the altitude at the interpolated position, repeated until it moves m by
    // less than 0.1 s: a single one leaves minutes of error for the Moon.
    for (int step = 0; step < MaxCorrections; ++step) {
        const double alpha = Interpolate(p1.rightAscension, p2.rightAscension, p3.rightAscension, m);
        const double delta = Interpolate(p1.declination, p2.declination, p3.declination, m);
        double H = NormalizeDegrees(theta0 + SiderealDegreesPerDay * m - longitude - alpha);
        if (H > 180.0)
            H -= 360.0;
        const double h =
            ArcSinDeg(SinDeg(latitude) * SinDeg(delta) + CosDeg(latitude) * CosDeg(delta) * CosDeg(H));
        const double dm = (h - h0) / (360.0 * CosDeg(delta) * CosDeg(latitude) * SinDeg(H));
        m += dm;
        if (std::fabs(dm) < CorrectionLimitDays)
            break;
    }
    return d0 + m;
}

TDateTime SunRiseTime(TDateTime date, double latitude, double longitude)
{
    return RiseSetTime(TBody::Sun, TRiseSetEvent::Rise, date, latitude, longitude);
}

TDateTime SunSetTime(TDateTime date, double latitude, double longitude)
{
    return RiseSetTime(TBody::Sun, TRiseSetEvent::Set, date, latitude, longitude);
}

TDateTime MoonRiseTime(TDateTime date, double latitude, double longitude)
{
    return RiseSetTime(TBody::Moon, TRiseSetEvent::Rise, date, latitude, longitude);
}

TDateTime MoonSetTime(TDateTime date, double latitude, double longitude)
{
    return RiseSetTime(TBody::Moon, TRiseSetEvent::Set, date, latitude, longitude);
}

} // namespace velmo
