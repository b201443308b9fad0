// Chinese lunisolar calendar: months begin on the Beijing day of the astronomical new moon, the
// year's months are counted from the month after the December solstice, and in a year of 13 months
// the first month without a major solar term is the leap month (the rules of the 1645 reform as
// set out by H. Aslaksen, "The Mathematics of the Chinese Calendar"). New moons and solar terms
// are taken in universal time before they are moved to Beijing time.
#include "astro/chinese.h"

#include <cmath>

#include "astro/ah_math.h"
#include "astro/delta_t.h"
#include "astro/phases.h"
#include "astro/universal_searches.h"

namespace velmo {
namespace {

constexpr double SynodicMonth = 29.530589;
// Beijing is 8 h ahead of universal time from 1929; before, its local mean time: 7 h 45 min 40 s.
constexpr int StandardTimeFromYear = 1929;
constexpr double StandardOffset = 8.0 / 24.0;
constexpr double LocalMeanTimeOffset = 0.32337962962962962798;

double BeijingOffset(TDateTime instant)
{
    int year, month, day;
    DecodeCivilDate(instant, year, month, day);
    return year >= StandardTimeFromYear ? StandardOffset : LocalMeanTimeOffset;
}

// The day that holds an instant, also before 1900 where date values are negative.
TDateTime WholeDay(TDateTime date) { return std::floor(date); }

// Nearest integer, ties to even.
int RoundToInt(double x) { return static_cast<int>(std::nearbyint(x)); }

int MonthsBetween(TDateTime from, TDateTime to) { return RoundToInt((to - from) / SynodicMonth); }

// The December solstice on or after 15 December of a civil year, as a Beijing day.
TDateTime DecemberSolsticeDay(int year) { return MajorTermDayOnOrAfter(EncodeCivilDate(year, 12, 15)); }

} // namespace

TDateTime ToChinaTime(TDateTime instant) { return instant + BeijingOffset(instant); }

TDateTime FromChinaTime(TDateTime instant) { return instant - BeijingOffset(instant); }

namespace {

// A new moon's instant in UT that tells its Beijing day and its side of every Beijing midnight: the
// mean-lunation formula's where it lies further from midnight than that formula can be off, else the
// exact one. The calendar asks dozens of new moons a day and needs only their days.
TDateTime NewMoonTellingItsDay(TDateTime meanDynamical)
{
    const TDateTime mean = UniversalTime(meanDynamical);
    const double sinceMidnight = ToChinaTime(mean) - WholeDay(ToChinaTime(mean));
    const double margin = MeanPhaseErrorDays(meanDynamical);
    if (sinceMidnight > margin && sinceMidnight < 1 - margin)
        return mean;
    return UniversalTime(ExactPhaseTime(mpNew, meanDynamical));
}

} // namespace

TDateTime NewMoonDayBefore(TDateTime day)
{
    const TDateTime midnight = FromChinaTime(day);
    const TDateTime dynamical = DynamicalTime(midnight);
    for (TDateTime t = dynamical + MeanPhaseErrorDays(dynamical);;) {
        const TDateTime mean = FindPreviousMeanPhase(mpNew, t);
        const TDateTime instant = NewMoonTellingItsDay(mean);
        if (instant <= midnight)
            return WholeDay(ToChinaTime(instant));
        t = mean - 1;
    }
}

TDateTime NewMoonDayOnOrAfter(TDateTime day)
{
    const TDateTime midnight = FromChinaTime(day);
    const TDateTime dynamical = DynamicalTime(midnight);
    for (TDateTime t = dynamical - MeanPhaseErrorDays(dynamical);;) {
        const TDateTime mean = FindNextMeanPhase(mpNew, t);
        const TDateTime instant = NewMoonTellingItsDay(mean);
        if (instant >= midnight)
            return WholeDay(ToChinaTime(instant));
        t = mean + 1;
    }
}

TDateTime MajorTermDayOnOrAfter(TDateTime day)
{
    return WholeDay(ToChinaTime(MajorTermOnOrAfterUT(FromChinaTime(day))));
}

TDateTime MajorTermDayBefore(TDateTime day)
{
    return WholeDay(ToChinaTime(MajorTermBeforeUT(FromChinaTime(day))));
}

bool HasNoMajorTerm(TDateTime monthStart)
{
    return MajorTermDayBefore(monthStart) == MajorTermDayBefore(NewMoonDayOnOrAfter(monthStart + 2));
}

bool HasPriorLeapMonth(TDateTime earlierMonthStart, TDateTime monthStart)
{
    bool prior = false;
    if (monthStart > earlierMonthStart)
        prior = HasPriorLeapMonth(earlierMonthStart, NewMoonDayBefore(monthStart - 1));
    return prior || HasNoMajorTerm(monthStart);
}

TDateTime ChineseNewYear(int year)
{
    const TDateTime s1 = DecemberSolsticeDay(year - 1);
    const TDateTime s2 = DecemberSolsticeDay(year);
    const TDateTime m12 = NewMoonDayOnOrAfter(s1 + 1);
    const TDateTime m13 = NewMoonDayOnOrAfter(m12 + 4);
    const TDateTime next11 = NewMoonDayBefore(s2 + 1);
    if (MonthsBetween(m12, next11) == 12 && (HasNoMajorTerm(m12) || HasNoMajorTerm(m13)))
        return NewMoonDayOnOrAfter(m13 + 1);
    return m13;
}

TChineseDate DecodeChineseDate(TDateTime date)
{
    int y, civilMonth, civilDay;
    DecodeCivilDate(date, y, civilMonth, civilDay);
    const TDateTime d = WholeDay(date);

    const TDateTime w0 = DecemberSolsticeDay(y - 1);
    const TDateTime w1 = DecemberSolsticeDay(y);
    const TDateTime w2 = DecemberSolsticeDay(y + 1);
    TDateTime m12, next11;
    if (w0 <= d && d < w1) {
        m12 = NewMoonDayOnOrAfter(w0 + 1);
        next11 = NewMoonDayBefore(w1 + 1);
    } else {
        m12 = NewMoonDayOnOrAfter(w1 + 1);
        next11 = NewMoonDayBefore(w2 + 1);
    }
    const TDateTime m = NewMoonDayBefore(d + 1);

    TChineseDate result;
    result.LeapYear = MonthsBetween(m12, next11) == 12;
    int month = MonthsBetween(m12, m);
    result.LeapMonth =
        result.LeapYear && HasNoMajorTerm(m) && !HasPriorLeapMonth(m12, NewMoonDayBefore(m));
    if (result.LeapYear && (HasPriorLeapMonth(m12, m) || result.LeapMonth))
        month -= 1;
    result.Month = PositiveMod(month, 12);
    result.Day = RoundToInt(d - m + 1);

    result.YearNumber = y + 2636;
    if (result.Month < 11 || d > EncodeCivilDate(y, 7, 1))
        result.YearNumber += 1;
    result.Cycle = (result.YearNumber - 1) / 60 + 1;
    result.Year = PositiveMod(result.YearNumber, 60);
    result.YearBranch = static_cast<std::uint8_t>((result.Year - 1) % 12);
    result.YearStem = static_cast<std::uint8_t>((result.Year - 1) % 10);

    const int dayCycle = PositiveMod(RoundToInt(d - J2000Date - 6), 60);
    result.DayBranch = static_cast<std::uint8_t>(dayCycle % 12);
    result.DayStem = static_cast<std::uint8_t>(dayCycle % 10);

    const int monthCycle = PositiveMod(RoundToInt((m - J1999Date - 13) / SynodicMonth) + 1, 60);
    result.MonthBranch = static_cast<std::uint8_t>(monthCycle % 12);
    result.MonthStem = static_cast<std::uint8_t>(monthCycle % 10);
    return result;
}

} // namespace velmo
