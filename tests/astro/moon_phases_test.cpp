#include "astro/phases.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "astro/errors.h"
#include "astro/lunar.h"
#include "support/civil_instant.h"

using namespace velmo;

namespace {

constexpr double Minute = 1.0 / 1440.0;

template <class Call> std::string AlgorithmErrorOf(Call call)
{
    try {
        call();
    } catch (const E_OutOfAlgorithmRange& error) {
        return error.what();
    }
    return "no error";
}

} // namespace

// Meeus, Astronomical Algorithms, example 49.a: the new moon of February 1977, k = -283,
// JDE 2443192.65118 (18 February 1977, 3h37m42s).
TEST(MoonPhases, MeeusExample49a)
{
    const TDateTime date = At(1977, 2, 14);
    EXPECT_EQ(LunationElements(mpNew, date).K, -283.0);
    EXPECT_NEAR(MainPhaseTime(mpNew, date), JulianDayToDate(2443192.65118), 1.0 / 86400);
}

// The same new moon from the Moon's and the Sun's positions: Meeus gives 3h37m40s TD from the
// full ELP-2000/82; the searches return this instant.
TEST(MoonPhases, ExactInstantOfExample49a)
{
    const TDateTime exact = ExactPhaseTime(mpNew, JulianDayToDate(2443192.65118));
    EXPECT_NEAR(exact, At(1977, 2, 18, 3, 37, 40), 15.0 / 86400);
    EXPECT_NEAR(FindNextPhase(mpNew, At(1977, 2, 14)), exact, 1e-7);
    EXPECT_NEAR(FindPreviousPhase(mpNew, At(1977, 2, 25)), exact, 1e-7);
    // From a week away the same instance is found.
    EXPECT_NEAR(ExactPhaseTime(mpNew, At(1977, 2, 12)), exact, 1e-7);
    EXPECT_NEAR(ExactPhaseTime(mpNew, At(1977, 2, 24)), exact, 1e-7);
}

// The mean formula's drift from the exact instants stays within the bound the searches rely on
// over years 1..9999 (densely from 1000 to 3000), and the exact instant is the one the searches
// return.
TEST(MoonPhases, MeanFormulaWithinItsBoundOfTheExactInstant)
{
    double largest = 0;
    int sample = 0;
    for (TDateTime date = At(1, 3, 1); date < At(9999, 1, 1);
         date += date > At(1000, 1, 1) && date < At(3000, 1, 1) ? 211.3 : 1009.1) {
        const int searched = 2 * (sample++ % 4); // the searches of one phase in turn
        for (const int phase : {mpNew, mpFirstQuarter, mpFull, mpLastQuarter}) {
            const TDateTime mean = MainPhaseTime(phase, date);
            const TDateTime exact = ExactPhaseTime(phase, mean);
            ASSERT_LT(std::fabs(mean - exact), MeanPhaseErrorDays(mean)) << date << " " << phase;
            largest = std::max(largest, std::fabs(mean - exact) / MeanPhaseErrorDays(mean));
            if (phase == searched) {
                EXPECT_NEAR(FindNextPhase(phase, exact - 0.5), exact, 1e-7) << date << " " << phase;
                EXPECT_NEAR(FindPreviousPhase(phase, exact + 0.5), exact, 1e-7) << date << " " << phase;
            }
        }
    }
    // The bound is not so loose that it would make every search exact.
    EXPECT_GT(largest, 0.3);
}

// US Naval Observatory, Phases of the Moon 2024 (UT, to the minute); the theory's time runs about
// 69 s ahead of universal time.
TEST(MoonPhases, MainPhasesOfEarly2024)
{
    struct Case {
        int Phase;
        TDateTime Published;
    };
    const Case cases[] = {
        {mpNew, At(2024, 1, 11, 11, 57)},
        {mpFirstQuarter, At(2024, 1, 18, 3, 53)},
        {mpFull, At(2024, 1, 25, 17, 54)},
        {mpLastQuarter, At(2024, 2, 2, 23, 18)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Phase);
        EXPECT_NEAR(FindNextPhase(c.Phase, At(2024, 1, 5)), c.Published + 1.2 * Minute, 1.5 * Minute);
    }
}

// At an intermediate phase the age is its eighth of the lunation.
TEST(MoonPhases, IntermediatePhasesMeetTheirAge)
{
    for (int phase : {mpWaxingCrescent, mpWaxingGibbous, mpWaningGibbous, mpWaningCrescent}) {
        SCOPED_TRACE(phase);
        const TDateTime t = IntermediatePhaseTime(phase, At(2024, 5, 17));
        EXPECT_NEAR(MoonAgeDays(t), phase * SynodicMonth / 8, 1e-6);
        EXPECT_EQ(PhaseTimeNear(phase, At(2024, 5, 17)), t);
    }
}

TEST(MoonPhases, InvalidPhases)
{
    const TDateTime date = At(2024, 1, 1);
    EXPECT_EQ(AlgorithmErrorOf([date] { MainPhaseTime(mpWaxingCrescent, date); }), "Invalid TMoonPhase");
    EXPECT_EQ(AlgorithmErrorOf([date] { MainPhaseTime(8, date); }), "Invalid TMoonPhase");
    for (int phase : {8, -1}) {
        EXPECT_EQ(PhaseTimeNear(phase, date), 0.0);
        EXPECT_EQ(AlgorithmErrorOf([=] { FindNextPhase(phase, date); }), "No TDateTime possible");
        EXPECT_EQ(AlgorithmErrorOf([=] { FindPreviousPhase(phase, date); }), "No TDateTime possible");
    }
    // A date that is no number has no phase either, rather than a search without end.
    for (const TDateTime bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        EXPECT_EQ(AlgorithmErrorOf([=] { FindNextPhase(mpFull, bad); }), "No TDateTime possible");
        EXPECT_EQ(AlgorithmErrorOf([=] { FindPreviousPhase(mpNew, bad); }), "No TDateTime possible");
        EXPECT_EQ(AlgorithmErrorOf([=] { FindNextPhase(mpWaxingCrescent, bad); }), "No TDateTime possible");
    }
}

// From any date, the next instance of a phase lies at or after it and the previous one at or before
// it, one lunation apart: no instance is passed over.
TEST(MoonPhases, SearchesBracketTheDate)
{
    for (int phase = mpNew; phase <= mpWaningCrescent; ++phase) {
        for (TDateTime date = At(1899, 12, 1); date < At(1900, 2, 1); date += 5.3) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << " date " << date);
            const TDateTime next = FindNextPhase(phase, date);
            const TDateTime previous = FindPreviousPhase(phase, date);
            EXPECT_GE(next, date);
            EXPECT_LE(previous, date);
            EXPECT_NEAR(next - previous, SynodicMonth, 0.4);
        }
        for (TDateTime date = At(2031, 6, 1, 7); date < At(2031, 8, 1); date += 5.3) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << " date " << date);
            const TDateTime next = FindNextPhase(phase, date);
            EXPECT_GE(next, date);
            EXPECT_NEAR(next - FindPreviousPhase(phase, date), SynodicMonth, 0.4);
        }
    }
}

// A search that starts on an instance of the phase returns that instance, although computed from
// another date it comes out a few 1e-8 day earlier or later.
TEST(MoonPhases, SearchFromAnInstanceReturnsIt)
{
    for (int phase = mpNew; phase <= mpWaningCrescent; ++phase) {
        for (TDateTime date = At(2024, 1, 1); date < At(2024, 3, 1); date += 4.1) {
            SCOPED_TRACE(testing::Message() << "phase " << phase << " date " << date);
            const TDateTime instance = FindNextPhase(phase, date);
            EXPECT_NEAR(FindNextPhase(phase, instance), instance, 1e-5);
            EXPECT_NEAR(FindPreviousPhase(phase, instance), instance, 1e-5);
            EXPECT_GE(FindNextPhase(phase, instance), instance);
            EXPECT_LE(FindPreviousPhase(phase, instance), instance);
        }
    }
}

TEST(MoonPhases, PhaseAtCoversAnEighthAroundEachPhase)
{
    const TDateTime newMoon = FindNextPhase(mpNew, At(2024, 1, 5));
    const TDateTime nextNewMoon = FindNextPhase(mpNew, newMoon + 1);
    struct Case {
        const char* Name;
        TDateTime Date;
        TMoonPhase Phase;
    };
    const Case cases[] = {
        {"new moon", newMoon, mpNew},
        {"a day after new", newMoon + 1.0, mpNew},
        {"two and a half days after new", newMoon + 2.5, mpWaxingCrescent},
        {"a day before the next new", nextNewMoon - 1.0, mpNew},
        {"first quarter", FindNextPhase(mpFirstQuarter, newMoon), mpFirstQuarter},
        {"full moon", FindNextPhase(mpFull, newMoon), mpFull},
        {"last quarter", FindNextPhase(mpLastQuarter, newMoon), mpLastQuarter},
        {"waxing crescent", FindNextPhase(mpWaxingCrescent, newMoon), mpWaxingCrescent},
        {"waxing gibbous", FindNextPhase(mpWaxingGibbous, newMoon), mpWaxingGibbous},
        {"waning gibbous", FindNextPhase(mpWaningGibbous, newMoon), mpWaningGibbous},
        {"waning crescent", FindNextPhase(mpWaningCrescent, newMoon), mpWaningCrescent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PhaseAt(c.Date), c.Phase);
    }
}
