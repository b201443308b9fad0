#include "dayview/rise_set_day.h"

#include <gtest/gtest.h>

#include "support/qstring_printer.h"

namespace velmo {
namespace {

constexpr double Minute = 1.0 / 1440;
constexpr double Tromso[] = {69 + 39 / 60.0, -(18 + 57 / 60.0)};
constexpr double Longyearbyen[] = {78 + 13 / 60.0, -(15 + 38 / 60.0)};

TDateTime Day(int year, int month, int day) { return EncodeCivilDate(year, month, day); }

// The time the Sun spends up within the day, which is the span from rising to setting on an
// ordinary day; the whole day of a polar day and none of a polar night.
TEST(BodyDay, TimeUpWithinTheDay)
{
    struct Case {
        const char* Place;
        double Latitude, LongitudeWest;
        TDateTime Day;
        int OffsetHours;
        double Hours;
    };
    const Case cases[] = {
        {"Paris in December", 48 + 51 / 60.0, -(2 + 21 / 60.0), Day(2026, 12, 15), 1, 8 + 16 / 60.0 + 48 / 3600.0},
        // Up at 0 h, down from 0:03:09 to 2:55:30, up again until the next day.
        {"Reykjavik in June", 64 + 8 / 60.0, 21 + 54 / 60.0, Day(2026, 6, 21), 0, 21 + 7.65 / 60.0},
        // The universal day after a sunrise at 23:32: up from 0 h to the sunset at 21:56, no sunrise.
        {"Longyearbyen in August", Longyearbyen[0], Longyearbyen[1], Day(2026, 8, 25), 0, 21 + 56 / 60.0},
        {"Tromsø at midsummer", Tromso[0], Tromso[1], Day(2024, 6, 21), 2, 24},
        {"Tromsø at midwinter", Tromso[0], Tromso[1], Day(2024, 12, 21), 1, 0},
    };
    for (const Case& c : cases) {
        const TBodyDay day = ComputeBodyDay(TBody::Sun, c.Day, c.Latitude, c.LongitudeWest, c.OffsetHours / 24.0);
        EXPECT_NEAR(day.TimeUp * 24, c.Hours, 1 / 60.0) << c.Place;
        if (day.Rise.Instant && day.Set.Instant) {
            const double riseToSet = *day.Set.Instant - *day.Rise.Instant;
            EXPECT_NEAR(day.TimeUp, riseToSet < 0 ? riseToSet + 1 : riseToSet, 1e-9) << c.Place;
        }
    }
}

// The day is the one of the display clock: at UT+2 the Paris sunrise of 21 June 2024 reads 05:47
// and its sunset 21:58, and through a month every moonrise and moonset shown falls in its day.
TEST(BodyDay, InstantsOnTheDisplayClockInsideItsDay)
{
    const double paris[] = {48.85, -2.35};
    const TBodyDay sun = ComputeBodyDay(TBody::Sun, Day(2024, 6, 21), paris[0], paris[1], 2 / 24.0);
    ASSERT_TRUE(sun.Rise.Instant && sun.Set.Instant);
    EXPECT_NEAR(*sun.Rise.Instant, Day(2024, 6, 21) + (5 + 47 / 60.0) / 24, Minute);
    EXPECT_NEAR(*sun.Set.Instant, Day(2024, 6, 21) + (21 + 58 / 60.0) / 24, Minute);

    int missing = 0;
    for (int i = 0; i < 30; ++i) {
        const TDateTime day = Day(2024, 2, 1) + i;
        const TBodyDay moon = ComputeBodyDay(TBody::Moon, day, paris[0], paris[1], 1 / 24.0);
        for (const TRiseSet* event : {&moon.Rise, &moon.Set}) {
            if (!event->Instant) {
                ++missing;
                EXPECT_EQ(event->State, TSkyState::RisesAndSets);
                continue;
            }
            EXPECT_GE(*event->Instant, day);
            EXPECT_LT(*event->Instant, day + 1);
        }
    }
    // Once a month the Moon does not rise on a day, and once it does not set.
    EXPECT_GE(missing, 2);
    EXPECT_LE(missing, 3);
}

// Tromsø, 1 June 2024 in universal time: the Moon rises at 0:23, sets at 12:37 and rises again at
// 23:56; on 1 December 1974 it stays up, and on 25 August 2026 the Sun of Longyearbyen sets without
// rising.
TEST(BodyDay, SecondEventsAndStates)
{
    const TBodyDay twice = ComputeBodyDay(TBody::Moon, Day(2024, 6, 1), Tromso[0], Tromso[1], 0);
    ASSERT_TRUE(twice.Rise.Instant && twice.Rise.Again && twice.Set.Instant);
    EXPECT_LT(*twice.Rise.Instant, Day(2024, 6, 1) + 1 / 24.0);
    EXPECT_GT(*twice.Rise.Again, Day(2024, 6, 1) + 23 / 24.0);
    EXPECT_FALSE(twice.Set.Again);
    EXPECT_TRUE(SecondRiseSetText(twice.Rise, TRiseSetEvent::Rise, false)
                    .startsWith(QStringLiteral("Deuxième lever à 23:5")));
    EXPECT_EQ(SecondRiseSetText(twice.Set, TRiseSetEvent::Set, false), QString());

    const TBodyDay moonUp = ComputeBodyDay(TBody::Moon, Day(1974, 12, 1), Tromso[0], Tromso[1], 0);
    EXPECT_EQ(moonUp.Rise.State, TSkyState::AlwaysUp);
    EXPECT_EQ(moonUp.Set.State, TSkyState::AlwaysUp);
    EXPECT_DOUBLE_EQ(moonUp.TimeUp, 1);

    const TBodyDay noSunrise = ComputeBodyDay(TBody::Sun, Day(2026, 8, 25), Longyearbyen[0], Longyearbyen[1], 0);
    EXPECT_FALSE(noSunrise.Rise.Instant);
    EXPECT_EQ(noSunrise.Rise.State, TSkyState::RisesAndSets);
    EXPECT_TRUE(noSunrise.Set.Instant);
}

TEST(BodyDay, Texts)
{
    constexpr TRiseSetEvent Rise = TRiseSetEvent::Rise, Set = TRiseSetEvent::Set;
    const TDateTime instant = Day(2024, 6, 21) + (5 * 3600 + 47 * 60 + 12) / 86400.0;
    struct Case {
        std::optional<TDateTime> Instant;
        TSkyState State;
        TBody Body;
        TRiseSetEvent Kind;
        bool Utc;
        const char* Text;
    };
    const Case cases[] = {
        {instant, TSkyState::RisesAndSets, TBody::Sun, Rise, false, "05:47:12"},
        {instant, TSkyState::RisesAndSets, TBody::Moon, Set, true, "05:47:12 UTC"},
        {std::nullopt, TSkyState::AlwaysUp, TBody::Sun, Rise, false, "Soleil toujours levé"},
        {std::nullopt, TSkyState::AlwaysDown, TBody::Sun, Set, false, "Soleil toujours couché"},
        {std::nullopt, TSkyState::AlwaysUp, TBody::Moon, Rise, false, "Lune toujours levée"},
        {std::nullopt, TSkyState::AlwaysDown, TBody::Moon, Set, false, "Lune toujours couchée"},
        {std::nullopt, TSkyState::RisesAndSets, TBody::Moon, Rise, false, "Pas de lever"},
        {std::nullopt, TSkyState::RisesAndSets, TBody::Sun, Set, false, "Pas de coucher"},
    };
    for (const Case& c : cases) {
        const TRiseSet event{c.Instant, std::nullopt, c.State};
        EXPECT_EQ(RiseSetText(event, c.Body, c.Kind, c.Utc), QString::fromUtf8(c.Text));
    }

    // A second one the same day follows the first, to the minute.
    const TRiseSet twice{instant, instant + 18 / 24.0, TSkyState::RisesAndSets};
    EXPECT_EQ(RiseSetText(twice, TBody::Moon, Rise, false), QStringLiteral("05:47:12 · 2ᵉ lever 23:47"));
    EXPECT_EQ(RiseSetText(twice, TBody::Moon, Set, true), QStringLiteral("05:47:12 · 2ᵉ coucher 23:47 UTC"));
}

} // namespace
} // namespace velmo
