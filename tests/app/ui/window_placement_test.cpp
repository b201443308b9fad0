// Where the main window opens from the bounds kept in the settings.
#include "app/ui/window_placement.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

inline void PrintTo(const QRect& r, std::ostream* out)
{
    *out << r.x() << ',' << r.y() << ' ' << r.width() << 'x' << r.height();
}

namespace velmo {
namespace {

const QSize Design(772, 556);
// A laptop with a panel at the top, and a larger screen at its right.
const QRect Laptop(0, 24, 1366, 744);
const QRect Monitor(1366, 0, 1920, 1080);
// Design size centred on the laptop.
const QRect Centred(297, 118, 772, 556);

constexpr int Least = std::numeric_limits<int>::min();
constexpr int Most = std::numeric_limits<int>::max();

struct Placement {
    const char* Name;
    TStoredBounds Stored;
    QRect Expected;
};

class CheckedWindowBoundsTest : public ::testing::TestWithParam<Placement> {};

TEST_P(CheckedWindowBoundsTest, KeepsBoundsThatSuitAScreenOnly)
{
    const Placement& p = GetParam();
    EXPECT_EQ(CheckedWindowBounds(p.Stored, Design, {Laptop, Monitor}, Laptop), p.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, CheckedWindowBoundsTest,
    ::testing::Values(
        Placement{"on_the_laptop", {40, 60, 900, 640}, {40, 60, 900, 640}},
        Placement{"on_the_second_screen", {2000, 100, 1200, 900}, {2000, 100, 1200, 900}},
        Placement{"design_size_in_the_corner", {0, 24, 772, 556}, {0, 24, 772, 556}},
        Placement{"partly_off_at_the_left_with_a_grip_left", {-672, 60, 772, 556}, {-672, 60, 772, 556}},
        Placement{"too_little_of_the_top_edge_on_screen", {-673, 60, 772, 556}, Centred},
        Placement{"right_of_every_screen", {3286, 100, 800, 600}, Centred},
        Placement{"top_edge_above_the_panel", {40, 23, 800, 600}, Centred},
        Placement{"top_edge_below_every_screen", {40, 1080, 800, 600}, Centred},
        Placement{"smaller_than_the_design", {40, 60, 771, 640}, Centred},
        Placement{"zero_size", {40, 60, 0, 0}, Centred},
        Placement{"wider_than_the_laptop_it_is_on", {0, 30, 1367, 600}, Centred},
        Placement{"higher_than_the_laptop_it_is_on", {0, 30, 800, 745}, Centred},
        Placement{"as_large_as_the_second_screen", {1366, 0, 1920, 1080}, {1366, 0, 1920, 1080}},
        // Values a damaged or hand-written file may hold, whose rectangle would overflow.
        Placement{"least_width", {0, 30, Least, 600}, Centred},
        Placement{"most_height", {0, 30, 800, Most}, Centred},
        Placement{"most_left_and_width", {Most, 30, Most, 600}, Centred},
        Placement{"least_left_and_top", {Least, Least, 800, 600}, Centred},
        Placement{"left_near_the_end_of_int", {Most - 900, 30, 900, 600}, Centred},
        Placement{"beyond_any_screen_but_within_int", {FarthestCoordinate + 1, 30, 900, 600}, Centred}),
    [](const ::testing::TestParamInfo<Placement>& info) { return std::string(info.param.Name); });

TEST(CheckedWindowBounds, OnAPrimaryScreenSmallerThanTheDesignTheCornerStaysOnIt)
{
    const QRect small(0, 0, 640, 480);
    EXPECT_EQ(CheckedWindowBounds({5000, 0, 800, 600}, Design, {small}, small), QRect(0, 0, 772, 556));
}

} // namespace
} // namespace velmo
