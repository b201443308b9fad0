#include "dayview/sun_day.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(SunDay, LengthRunsFromRisingToTheNextSetting)
{
    struct Case {
        const char* place;
        double latitude, longitudeWest;
        int year, month, day;
        double hours; // daylight from rising to setting
    };
    const Case cases[] = {
        {"Paris in December", 48 + 51 / 60.0, -(2 + 21 / 60.0), 2026, 12, 15, 8 + 16 / 60.0 + 48 / 3600.0},
        // The setting falls just after 0 h universal time: it closes the daylight begun the day before.
        {"Reykjavik in June", 64 + 8 / 60.0, 21 + 54 / 60.0, 2026, 6, 21, 21 + 8 / 60.0},
        // The rising falls just before the next 0 h universal time.
        {"Longyearbyen in August", 78 + 13 / 60.0, -(15 + 38 / 60.0), 2026, 8, 25, 21 + 50 / 60.0},
    };
    for (const Case& c : cases) {
        const TSunDay day = ComputeSunDay(EncodeCivilDate(c.year, c.month, c.day), c.latitude, c.longitudeWest, 1);
        ASSERT_TRUE(day.rise.instant && day.set.instant) << c.place;
        EXPECT_NEAR(day.length * 24, c.hours, 1 / 60.0) << c.place;
    }
}

} // namespace
} // namespace velmo
