#pragma once
// Everything the almanac shows for one day at 0 h universal time and one place: calendars, signs,
// Sun and Moon, the current lunation's phases, the eclipses around the day, the seasons of the year.
#include "astro/chinese.h"
#include "dayview/moon_day.h"
#include "dayview/sun_day.h"

namespace velmo {

struct DayAlmanac {
    TDateTime day = 0;
    double julianDay = 0;
    int week = 0;
    int dayOfYear = 0;

    int hebrewYear = 0, hebrewMonth = 0, hebrewDay = 0;

    TChineseDate chinese;
    TDateTime chineseNewYear = 0;   // of the civil year
    int animalBranch = 0;           // the Chinese year the day belongs to
    TDateTime animalSince = 0;      // the new year that began it

    int zodiacIndex = 0;            // 1 Bélier .. 12 Poissons

    TSunDay sun;                    // universal time
    double sunDistanceKm = 0;
    TEclipseFound solarEclipse;

    TMoonDay moon;                  // universal time
    int illuminationPercent = 0;
    double moonAgeDays = 0;

    TDateTime spring = 0, summer = 0, autumn = 0, winter = 0;
    TDateTime easter = 0;
    double equationOfTimeMinutes = 0;
};

// The almanac of a day (its 0 h is used), latitude north positive, longitude WEST positive. The
// almanac tab shows the same sun and moon (ComputeSunDay, ComputeMoonDay) with its display offset.
DayAlmanac ComputeDayAlmanac(TDateTime day, double latitudeNorth, double longitudeWest);

} // namespace velmo
