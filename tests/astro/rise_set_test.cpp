#include "astro/rise_set.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/ah_math.h"
#include "astro/delta_t.h"
#include "astro/errors.h"
#include "astro/lunar.h"
#include "astro/sun.h"
#include "support/civil_instant.h"

using namespace velmo;

namespace {

constexpr double Minute = 1.0 / 1440.0;
constexpr double ParisLatitude = 48.85, ParisLongitude = -2.35;

// Altitude of the body's centre above its standard altitude, from its position at that very
// instant (the theories take dynamical time, sidereal time takes universal time): the body seen
// from the observer on the ellipsoid at sea level, its upper limb on the horizon through 34' of
// refraction.
double AboveStandard(TBody body, TDateTime t, double latitude, double longitude)
{
    const TDateTime dynamical = DynamicalTime(t);
    const TSkyPosition p = body == TBody::Sun ? SunPosition(dynamical) : MoonPosition(dynamical);
    const double hourAngle = SiderealTimeDeg(t) - longitude - p.RightAscension;
    // Earth's centre to the body and to the observer, km, in the frame of the local meridian.
    const double body_[3] = {p.Distance * CosDeg(p.Declination) * CosDeg(hourAngle),
                             p.Distance * CosDeg(p.Declination) * SinDeg(hourAngle),
                             p.Distance * SinDeg(p.Declination)};
    const double a = 6378.14, b = a * 0.99664719;
    const double reduced = std::atan2(b * SinDeg(latitude), a * CosDeg(latitude));
    const double observer[3] = {a * std::cos(reduced), 0, b * std::sin(reduced)};
    double v[3], range2 = 0;
    for (int i = 0; i < 3; ++i) {
        v[i] = body_[i] - observer[i];
        range2 += v[i] * v[i];
    }
    const double range = std::sqrt(range2);
    const double altitude = ArcSinDeg((v[0] * CosDeg(latitude) + v[2] * SinDeg(latitude)) / range);
    const double radius = body == TBody::Sun ? 696000.0 : 1737.4;
    return altitude + 34.0 / 60 + ArcSinDeg(radius / range);
}

std::string NoRiseSetErrorOf(TBody body, TRiseSetEvent event, TDateTime date, double latitude)
{
    try {
        RiseSetTime(body, event, date, latitude, 0.0);
    } catch (const E_NoRiseSet& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

// Paris: US Naval Observatory, sunrise 05:47 and sunset 21:58 at UT+2 on 21 June 2024.
TEST(RiseSet, Sun)
{
    struct Case {
        const char* Name;
        TDateTime Date;
        double Latitude, Longitude;
        TDateTime Rise, Set;
    };
    const Case cases[] = {
        {"equator, Greenwich, equinox", At(2024, 3, 20), 0.0, 0.0, At(2024, 3, 20, 6, 4),
         At(2024, 3, 20, 18, 10)},
        {"Paris, solstice", At(2024, 6, 21), ParisLatitude, ParisLongitude, At(2024, 6, 21, 3, 47),
         At(2024, 6, 21, 19, 58)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_NEAR(SunRiseTime(c.Date, c.Latitude, c.Longitude), c.Rise, Minute);
        EXPECT_NEAR(SunSetTime(c.Date, c.Latitude, c.Longitude), c.Set, Minute);
    }
    const double dayLength = SunSetTime(At(2024, 3, 20), 0, 0) - SunRiseTime(At(2024, 3, 20), 0, 0);
    EXPECT_NEAR(dayLength, (12 + 6 / 60.0 + 30 / 3600.0) / 24, 30.0 / 86400);
}

// Longitude is positive west: Paris taken 2.35 degrees west instead of east is 18.8 minutes later.
TEST(RiseSet, LongitudeIsPositiveWest)
{
    const TDateTime date = At(2024, 6, 21);
    EXPECT_NEAR(SunRiseTime(date, ParisLatitude, 2.35) - SunRiseTime(date, ParisLatitude, ParisLongitude),
                4.7 * 4 * Minute, 0.2 * Minute);
    EXPECT_NEAR(SunSetTime(date, ParisLatitude, 2.35) - SunSetTime(date, ParisLatitude, ParisLongitude),
                4.7 * 4 * Minute, 0.2 * Minute);
}

// Only the day of the date counts for the Sun; the Moon takes its parallax at the instant given.
TEST(RiseSet, TimeOfDay)
{
    const TDateTime midnight = At(2024, 6, 21), afternoon = At(2024, 6, 21, 14, 30);
    for (TRiseSetEvent event : {TRiseSetEvent::Rise, TRiseSetEvent::Set}) {
        EXPECT_EQ(RiseSetTime(TBody::Sun, event, afternoon, ParisLatitude, ParisLongitude),
                  RiseSetTime(TBody::Sun, event, midnight, ParisLatitude, ParisLongitude));
    }
    EXPECT_NEAR(MoonRiseTime(afternoon, ParisLatitude, ParisLongitude),
                MoonRiseTime(midnight, ParisLatitude, ParisLongitude), 0.2 * Minute);
}

// Moonrise and moonset at Paris, January 2010, from the Institut de mecanique celeste et de calcul
// des ephemerides (table "Levers et couchers de Lune a Paris en 2010", UT). Its times are for the
// centre of the disc; the upper limb, used here, rises one to two and a half minutes before and
// sets as much after.
TEST(RiseSet, MoonAtParisAgainstPublishedTimes)
{
    struct Case {
        TDateTime Rise, Set;
    };
    const Case cases[] = {
        {At(2010, 1, 1, 17, 7, 32), At(2010, 1, 1, 8, 16, 43)},
        {At(2010, 1, 2, 18, 34, 54), At(2010, 1, 2, 8, 51, 58)},
        {At(2010, 1, 3, 20, 0, 55), At(2010, 1, 3, 9, 19, 24)},
        {At(2010, 1, 4, 21, 23, 51), At(2010, 1, 4, 9, 42, 1)},
        {At(2010, 1, 5, 22, 43, 49), At(2010, 1, 5, 10, 2, 3)},
        {At(2010, 1, 7, 0, 1, 41), At(2010, 1, 7, 10, 41, 14)},
    };
    const double latitude = 48.0 + 50.0 / 60, longitude = -(2.0 + 20.0 / 60);
    for (const Case& c : cases) {
        const TDateTime day = std::floor(c.Set);
        SCOPED_TRACE(testing::Message() << "day " << day);
        const double riseAhead = c.Rise - MoonRiseTime(day, latitude, longitude);
        const double setBehind = MoonSetTime(day, latitude, longitude) - c.Set;
        EXPECT_GT(riseAhead, 1.0 * Minute);
        EXPECT_LT(riseAhead, 2.5 * Minute);
        EXPECT_GT(setBehind, 1.0 * Minute);
        EXPECT_LT(setBehind, 2.5 * Minute);
    }
}

// Polar day in June and polar night in December at 70 degrees north, and the reverse in the south.
TEST(RiseSet, NoRiseNorSetAtPolarDayAndNight)
{
    for (TDateTime date : {At(2024, 6, 21), At(2024, 12, 21)}) {
        for (double latitude : {70.0, -70.0}) {
            for (TRiseSetEvent event : {TRiseSetEvent::Rise, TRiseSetEvent::Set}) {
                SCOPED_TRACE(testing::Message() << "date " << date << " latitude " << latitude);
                EXPECT_EQ(NoRiseSetErrorOf(TBody::Sun, event, date, latitude), "No rises or sets calculable");
            }
        }
    }
    const THorizonPassages polarDay = HorizonCrossings(TBody::Sun, At(2024, 6, 21), At(2024, 6, 22), 70.0, 0.0);
    EXPECT_TRUE(polarDay.UpAtStart);
    EXPECT_TRUE(polarDay.Crossings.empty());
    const THorizonPassages polarNight =
        HorizonCrossings(TBody::Sun, At(2024, 12, 21), At(2024, 12, 22), 70.0, 0.0);
    EXPECT_FALSE(polarNight.UpAtStart);
    EXPECT_TRUE(polarNight.Crossings.empty());
}

// Far north and south, around the days when the Sun or the Moon barely rises or sets, every
// crossing reported for a universal day is a true one: the body stands at its standard altitude,
// moving the right way, inside the day. None is missed either: a scan of the exact altitude every
// ten minutes finds no change of side that the search did not report.
TEST(RiseSet, EveryCrossingOfTheDayIsTrueAndNoneIsMissed)
{
    struct Case {
        const char* Place;
        TBody Body;
        TDateTime first;
        int Days;
        double Latitude, LongitudeWest;
    };
    const Case cases[] = {
        {"Reykjavik", TBody::Moon, At(2028, 8, 15), 30, 64 + 9 / 60.0, 21 + 57 / 60.0},
        {"Tromsø", TBody::Moon, At(1974, 11, 20), 30, 69 + 39 / 60.0, -(18 + 57 / 60.0)},
        {"Tromsø", TBody::Sun, At(1974, 11, 20), 14, 69 + 39 / 60.0, -(18 + 57 / 60.0)},
        {"Longyearbyen", TBody::Sun, At(2026, 8, 15), 20, 78 + 13 / 60.0, -(15 + 38 / 60.0)},
        {"Longyearbyen", TBody::Moon, At(2026, 8, 1), 30, 78 + 13 / 60.0, -(15 + 38 / 60.0)},
        {"Ushuaia", TBody::Moon, At(2024, 6, 1), 30, -(54 + 48 / 60.0), 68 + 18 / 60.0},
        {"Ushuaia", TBody::Sun, At(2024, 6, 10), 5, -(54 + 48 / 60.0), 68 + 18 / 60.0},
        {"Paris", TBody::Moon, At(2024, 2, 1), 30, ParisLatitude, ParisLongitude},
    };
    constexpr double Scan = 10 * Minute;
    for (const Case& c : cases) {
        for (int i = 0; i < c.Days; ++i) {
            const TDateTime day = c.first + i;
            SCOPED_TRACE(testing::Message() << c.Place << (c.Body == TBody::Sun ? " Sun" : " Moon") << ", day "
                                            << i + 1 << " from " << c.first);
            const auto above = [&](TDateTime t) { return AboveStandard(c.Body, t, c.Latitude, c.LongitudeWest); };
            const THorizonPassages passages = HorizonCrossings(c.Body, day, day + 1, c.Latitude, c.LongitudeWest);
            EXPECT_EQ(passages.UpAtStart, above(day) > 0);
            for (const THorizonCrossing& crossing : passages.Crossings) {
                const bool rise = crossing.Event == TRiseSetEvent::Rise;
                EXPECT_NEAR(above(crossing.Instant), 0.0, 0.01);
                EXPECT_EQ(above(crossing.Instant + 0.5 * Minute) > 0, rise);
                EXPECT_EQ(above(crossing.Instant - 0.5 * Minute) > 0, !rise);
                EXPECT_GE(crossing.Instant, day);
                EXPECT_LT(crossing.Instant, day + 1);
            }
            double before = above(day);
            for (TDateTime t = day + Scan; t < day + 1 + Scan / 2; t += Scan) {
                const double after = above(std::min(t, day + 1 - 1e-9));
                if ((before > 0) != (after > 0)) {
                    const TRiseSetEvent event = after > 0 ? TRiseSetEvent::Rise : TRiseSetEvent::Set;
                    const bool found = std::any_of(passages.Crossings.begin(), passages.Crossings.end(),
                                                   [&](const THorizonCrossing& x) {
                                                       return x.Event == event && x.Instant > t - Scan - 1e-6
                                                              && x.Instant < t + 1e-6;
                                                   });
                    EXPECT_TRUE(found) << "a change of side between " << t - Scan << " and " << t;
                }
                before = after;
            }
        }
    }
}

// The days an almanac of universal time tells for these places: the Moon rises and sets on both
// days at Reykjavik, setting near 23:16 on 29 August 2028; at Tromsø on 2 December 1974 it rises
// that day; at Longyearbyen the Sun rises at 23:3x on 24 August 2026 and next only after 0 h on
// the 26th, so that the 25th has a sunset and no sunrise.
TEST(RiseSet, HighLatitudeDays)
{
    const double reykjavik[] = {64 + 9 / 60.0, 21 + 57 / 60.0};
    for (int day : {28, 29}) {
        const TDateTime date = At(2028, 8, day);
        SCOPED_TRACE(testing::Message() << "Reykjavik, " << day << " August 2028");
        const TDateTime rise = MoonRiseTime(date, reykjavik[0], reykjavik[1]);
        const TDateTime set = MoonSetTime(date, reykjavik[0], reykjavik[1]);
        EXPECT_GT(set - rise, 30 * Minute);
    }
    EXPECT_NEAR(MoonSetTime(At(2028, 8, 29), reykjavik[0], reykjavik[1]), At(2028, 8, 29, 23, 16), 2 * Minute);

    const TDateTime tromsoRise = MoonRiseTime(At(1974, 12, 2), 69 + 39 / 60.0, -(18 + 57 / 60.0));
    EXPECT_GE(tromsoRise, At(1974, 12, 2));
    EXPECT_LT(tromsoRise, At(1974, 12, 3));

    const double longyearbyen[] = {78 + 13 / 60.0, -(15 + 38 / 60.0)};
    EXPECT_GT(SunRiseTime(At(2026, 8, 24), longyearbyen[0], longyearbyen[1]), At(2026, 8, 24, 23, 0));
    EXPECT_THROW(SunRiseTime(At(2026, 8, 25), longyearbyen[0], longyearbyen[1]), E_NoRiseSet);
    EXPECT_NO_THROW(SunSetTime(At(2026, 8, 25), longyearbyen[0], longyearbyen[1]));
    EXPECT_LT(SunRiseTime(At(2026, 8, 26), longyearbyen[0], longyearbyen[1]), At(2026, 8, 26, 0, 15));
}
