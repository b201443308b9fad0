// Nutation in longitude and the true obliquity of the ecliptic: IAU 1980 theory of nutation
// limited to its 31 largest terms, mean obliquity of Laskar's IAU formula (Meeus, Astronomical
// Algorithms, ch. 22, table 22.A and (22.2)).
#include <cmath>
#include <cstdint>
#include <iterator>

#include "astro/ah_math.h"
#include "astro/sincos_array.h"
#include "astro/sun.h"

namespace velmo {
namespace {

// Multipliers of D, M, M', F, Omega; S and C in 0.0001", their rates S1 and C1 in 0.00001" per
// Julian century.
struct TNutationRow {
    std::int8_t D, M, Mp, F, Om;
    std::int32_t S, S1, C, C1;
};

constexpr TNutationRow NutationRows[31] = {
    {0, 0, 0, 0, 1, -171996, -1742, 92025, 89},
    {-2, 0, 0, 2, 2, -13187, -16, 5736, -31},
    {0, 0, 0, 2, 2, -2274, -2, 977, -5},
    {0, 0, 0, 0, 2, 2062, 2, -895, 5},
    {0, 1, 0, 0, 0, 1426, -34, 54, -1},
    {0, 0, 1, 0, 0, 712, 1, -7, 0},
    {-2, 1, 0, 2, 2, -517, 12, 224, -6},
    {0, 0, 0, 2, 1, -386, -4, 200, 0},
    {0, 0, 1, 2, 2, -301, 0, 129, -1},
    {-2, -1, 0, 2, 2, 217, -5, -95, 3},
    {-2, 0, 1, 0, 0, -158, 0, 0, 0},
    {-2, 0, 0, 2, 1, 129, 1, -70, 0},
    {0, 0, -1, 2, 2, 123, 0, -53, 0},
    {2, 0, 0, 0, 0, 63, 0, 0, 0},
    {0, 0, 1, 0, 1, 63, 1, -33, 0},
    {2, 0, -1, 2, 2, -59, 0, 26, 0},
    {0, 0, -1, 0, 1, -58, -1, 32, 0},
    {0, 0, 1, 2, 1, -51, 0, 27, 0},
    {-2, 0, 2, 0, 0, 48, 0, 0, 0},
    {0, 0, -2, 2, 1, 46, 0, -24, 0},
    {2, 0, 0, 2, 2, -38, 0, 16, 0},
    {0, 0, 2, 2, 2, -31, 0, 13, 0},
    {0, 0, 2, 0, 0, 29, 0, 0, 0},
    {-2, 0, 1, 2, 2, 29, 0, -12, 0},
    {0, 0, 0, 2, 0, 26, 0, 0, 0},
    {-2, 0, 0, 2, 0, -22, 0, 0, 0},
    {0, 0, -1, 2, 1, 21, 0, -10, 0},
    {0, 2, 0, 0, 0, 17, -1, 0, 0},
    {2, 0, -1, 0, 1, 16, 0, -8, 0},
    {-2, 2, 0, 2, 2, -16, 1, 7, 0},
    {0, 1, 0, 0, 1, -15, 0, 9, 0},
};

} // namespace

TNutation Nutation(TDateTime date)
{
    const double T = (DateToJulianDay(date) - 2451545.0) / 36525.0;
    const double T2 = T * T;
    const double T3 = T2 * T;
    const double D = NormalizeDegrees(297.85036 + 445267.11148 * T - 0.0019142 * T2 + T3 / 189474.0);
    const double M = NormalizeDegrees(357.52772 + 35999.05034 * T - 0.0001603 * T2 - T3 / 300000.0);
    const double Mp = NormalizeDegrees(134.96298 + 477198.867398 * T + 0.0086972 * T2 + T3 / 56250.0);
    const double F = NormalizeDegrees(93.27191 + 483202.017538 * T - 0.0036825 * T2 + T3 / 327270.0);
    const double Om = NormalizeDegrees(125.04452 - 1934.136261 * T + 0.0020708 * T2 + T3 / 450000.0);

    // The sines and cosines of every row's argument taken together.
    constexpr std::size_t Rows = std::size(NutationRows);
    double arguments[Rows], sines[Rows], cosines[Rows];
    for (std::size_t i = 0; i < Rows; ++i) {
        const TNutationRow& row = NutationRows[i];
        arguments[i] = DegreesToRadians(NormalizeDegrees(row.D * D + row.M * M + row.Mp * Mp + row.F * F + row.Om * Om));
    }
    SinCosArray(arguments, sines, cosines, static_cast<int>(Rows));

    double deltaPsi = 0; // 0.0001"
    double deltaEps = 0; // 0.0001"
    for (std::size_t i = 0; i < Rows; ++i) {
        const TNutationRow& row = NutationRows[i];
        deltaPsi += (row.S + row.S1 * 0.1 * T) * sines[i];
        deltaEps += (row.C + row.C1 * 0.1 * T) * cosines[i];
    }
    const double meanObliquity = 84381.448 - 46.815 * T - 0.00059 * T2 + 0.001813 * T3; // arcseconds
    return {deltaPsi * 0.0001 / 3600.0, (meanObliquity + deltaEps * 0.0001) / 3600.0};
}

} // namespace velmo
