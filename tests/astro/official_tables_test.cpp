// The almanac against the US Naval Observatory's published tables, in UT to the minute: the moon
// quarters and the seasons of 1800..2100 and the risings and settings of the Sun and the Moon at
// sixteen places from 15 to 90 degrees of latitude (usno/SOURCES.md says where each table is from).
// Each instant is compared as computed, so the tables' own rounding, up to half a minute, is within
// the minute allowed. After 2050 universal time itself is a prediction (Delta T, delta_t.h), and the
// tables' prediction and ours part by up to two minutes by 2100.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "astro/phases.h"
#include "astro/rise_set.h"
#include "astro/universal_searches.h"
#include "support/civil_instant.h"

using namespace velmo;

namespace {

constexpr double Minute = 1.0 / 1440.0;

std::vector<std::string> TableLines(const char* name)
{
    std::ifstream in(std::string(VELMO_SOURCE_DIR) + "/tests/astro/usno/" + name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// "1800-01-02T22:57:00.000Z" or "1800-01-02T22:57Z".
TDateTime IsoInstant(const std::string& text)
{
    int year = 0, month = 0, day = 0, hour = 0, minute = 0;
    EXPECT_EQ(std::sscanf(text.c_str(), "%d-%d-%dT%d:%d", &year, &month, &day, &hour, &minute), 5) << text;
    return At(year, month, day, hour, minute);
}

int YearOf(const std::string& text) { return std::stoi(text.substr(0, 4)); }

// The error allowed in a year, minutes.
double AllowedMinutes(int year) { return year < 2050 ? 1.0 : 2.5; }

// The largest and the root mean square of the errors of one span of years, in minutes.
struct TErrors {
    double Largest = 0, SumOfSquares = 0;
    int Count = 0;
    std::string Worst;

    void Add(double errorDays, const std::string& what)
    {
        const double minutes = std::fabs(errorDays) / Minute;
        if (minutes > Largest) {
            Largest = minutes;
            Worst = what;
        }
        SumOfSquares += minutes * minutes;
        ++Count;
    }
    double Rms() const { return Count ? std::sqrt(SumOfSquares / Count) : 0; }
};

void Report(const std::string& what, const TErrors& errors)
{
    std::printf("%-34s %5d instants, largest %.2f min (%s), rms %.2f min\n", what.c_str(), errors.Count,
                errors.Largest, errors.Worst.c_str(), errors.Rms());
}

} // namespace

// "1 1800-01-02T22:57:00.000Z": 0 new moon, 1 first quarter, 2 full moon, 3 last quarter.
TEST(OfficialTables, MoonQuartersWithinAMinuteFrom1800To2100)
{
    const std::vector<std::string> lines = TableLines("moonphases.txt");
    ASSERT_GT(lines.size(), 1500u);
    std::map<int, TErrors> byHalfCentury;
    for (const std::string& line : lines) {
        const int quarter = line[0] - '0';
        const std::string when = line.substr(2);
        const TDateTime published = IsoInstant(when);
        const TDateTime ours = FindNextPhaseUT(2 * quarter, published - 0.5);
        byHalfCentury[std::min(YearOf(when), 2099) / 50 * 50].Add(ours - published, line);
    }
    for (const auto& [from, errors] : byHalfCentury) {
        Report("moon quarters " + std::to_string(from) + "-" + std::to_string(from + 50), errors);
        EXPECT_LT(errors.Largest, AllowedMinutes(from)) << errors.Worst;
    }
}

// "1800-03-20T20:12Z Equinox"; the perihelia and aphelia of the table are not the almanac's.
TEST(OfficialTables, EquinoxesAndSolsticesWithinAMinuteFrom1800To2100)
{
    std::map<int, TErrors> byHalfCentury;
    for (const std::string& line : TableLines("seasons.txt")) {
        const bool equinox = line.find("Equinox") != std::string::npos;
        if (!equinox && line.find("Solstice") == std::string::npos)
            continue;
        const TDateTime published = IsoInstant(line);
        const int month = std::stoi(line.substr(5, 2));
        const int season = month == 3 ? 1 : month == 6 ? 2 : month == 9 ? 3 : 0;
        byHalfCentury[std::min(YearOf(line), 2099) / 50 * 50].Add(SeasonStartUT(YearOf(line), season) - published,
                                                                   line);
    }
    int count = 0;
    for (const auto& [from, errors] : byHalfCentury) {
        Report("seasons " + std::to_string(from) + "-" + std::to_string(from + 50), errors);
        EXPECT_LT(errors.Largest, AllowedMinutes(from)) << errors.Worst;
        count += errors.Count;
    }
    EXPECT_GT(count, 1200);
}

// "Moon  103 -61 1944-01-01T02:49Z r": the body, the place's east longitude and latitude, degrees,
// the instant, and r for a rising or s for a setting. Each place's days from its first instant to
// its last are computed whole: every crossing of the table is found within a minute, and the
// almanac finds none that the table does not hold.
TEST(OfficialTables, EveryRisingAndSettingWithinAMinuteAtEveryLatitude)
{
    struct TPublished {
        TDateTime Instant;
        TRiseSetEvent Event;
        std::string Line;
    };
    using TPlace = std::tuple<std::string, int, int>; // body, east longitude, latitude
    std::map<TPlace, std::vector<TPublished>> byPlace;
    for (const std::string& line : TableLines("riseset.txt")) {
        std::istringstream fields(line);
        std::string body, when, kind;
        int east = 0, latitude = 0;
        fields >> body >> east >> latitude >> when >> kind;
        byPlace[{body, east, latitude}].push_back(
            {IsoInstant(when), kind == "r" ? TRiseSetEvent::Rise : TRiseSetEvent::Set, line});
    }
    ASSERT_GE(byPlace.size(), 16u);

    std::map<std::string, TErrors> errorsByBody;
    std::map<std::string, TErrors> errorsAtLatitude;
    for (const auto& [place, published] : byPlace) {
        const auto& [body, east, latitude] = place;
        const TBody which = body == "Sun" ? TBody::Sun : TBody::Moon;
        const TDateTime from = std::floor(published.front().Instant);
        const TDateTime to = std::floor(published.back().Instant) + 1;
        std::vector<THorizonCrossing> ours;
        for (TDateTime day = from; day < to; ++day) {
            const THorizonPassages passages = HorizonCrossings(which, day, day + 1, latitude, -east);
            ours.insert(ours.end(), passages.Crossings.begin(), passages.Crossings.end());
        }
        std::vector<bool> matched(ours.size(), false);
        for (const TPublished& p : published) {
            std::size_t nearest = ours.size();
            for (std::size_t i = 0; i < ours.size(); ++i)
                if (ours[i].Event == p.Event
                    && (nearest == ours.size()
                        || std::fabs(ours[i].Instant - p.Instant) < std::fabs(ours[nearest].Instant - p.Instant)))
                    nearest = i;
            ASSERT_LT(nearest, ours.size()) << p.Line;
            const double error = ours[nearest].Instant - p.Instant;
            EXPECT_LT(std::fabs(error), Minute) << p.Line;
            matched[nearest] = true;
            errorsByBody[body].Add(error, p.Line);
            errorsAtLatitude[body + " at " + std::to_string(std::abs(latitude)) + " deg"].Add(error, p.Line);
        }
        for (std::size_t i = 0; i < ours.size(); ++i)
            EXPECT_TRUE(matched[i]) << body << " " << east << " " << latitude << ": a crossing at "
                                    << ours[i].Instant << " that the table does not hold";
    }
    for (const auto& [what, errors] : errorsAtLatitude)
        Report(what, errors);
    for (const auto& [what, errors] : errorsByBody)
        Report(what + ", every place", errors);
}
