#pragma once
// Calendar arithmetic and Julian days across the 1582 calendar reform: Julian calendar up to
// 4 October 1582, Gregorian from 15 October 1582. Algorithms after J. Meeus, Astronomical
// Algorithms, 2nd ed., chapter 7.
#include <cstdint>

namespace velmo {

// Days since 30 December 1899 00:00; the fraction is the time of day.
using TDateTime = double;

// The years a civil date may have.
inline constexpr int FirstCalendarYear = 1;
inline constexpr int LastCalendarYear = 9999;

inline constexpr long long SecondsPerDay = 86400;
inline constexpr long long MillisecondsPerDay = 86400000;

inline constexpr double CalendarSwitchJD = 2299160.5;   // 15 October 1582 00:00
inline constexpr double JulianDayOfDateZero = 2415018.5; // 30 December 1899 00:00
inline constexpr TDateTime J2000Date = 36526.0;          // 1 January 2000 00:00
inline constexpr TDateTime J1999Date = 36161.0;          // 1 January 1999 00:00

double DateToJulianDay(TDateTime date);
TDateTime JulianDayToDate(double jd);

bool IsCivilLeapYear(std::uint16_t year);

double JulianCalendarToJD(int year, int month, int day);
double GregorianCalendarToJD(int year, int month, int day);
double CalendarToJD(int year, int month, int day, double switchJD);

void JDToJulianCalendar(double jd, int& year, int& month, int& day);
void JDToGregorianCalendar(double jd, int& year, int& month, int& day);
void JDToCalendar(double jd, double switchJD, int& year, int& month, int& day);

TDateTime EncodeCivilDate(int year, int month, int day);
void DecodeCivilDate(TDateTime date, int& year, int& month, int& day);

// ISO-style week number (Monday first, week 1 holds 4 January), 1..53.
int CivilWeekNumber(TDateTime date);

// Day of the week with 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime date);

} // namespace velmo
