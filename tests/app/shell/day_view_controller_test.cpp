// The day view's refresh: its order, its Updating guard and its silent refusal of impossible days,
// with each page's part played by a recorder.
#include "app/shell/day_view_controller.h"
#include "common/flag_guard.h"
#include "common/errors/error.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace velmo {
namespace {

using Log = std::vector<std::string>;

std::string Entry(const char* step, TDateTime date)
{
    return std::string(step) + " " + std::to_string(static_cast<int>(date));
}

class RecordingPickers : public TDayPickers {
public:
    explicit RecordingPickers(Log& log) : log_(log) {}
    TDateTime GetPickedDate() const override
    {
        if (impossible)
            throw EConvertError(TErrorCode::InvalidDay, {"31"}, "Invalid day");
        return picked;
    }
    void ShowGregorianDate(TDateTime date) override { picked = date; }
    void ShowDayAndMonth(int, int) override {}
    void upDateJewishDate(TDateTime date) override { log_.push_back(Entry("upDateJewishDate", date)); }
    void ChangeHebrewDate() override {}
    void ShowHeaderFields(TDateTime) override {}
    void ShowDayText(const QString&) override {}

    TDateTime picked = 45000;
    bool impossible = false;

private:
    Log& log_;
};

class RecordingAlmanac : public TAlmanacFields {
public:
    explicit RecordingAlmanac(Log& log) : log_(log) {}
    void UpdateZodiac(TDateTime date) override { log_.push_back(Entry("UpdateZodiac", date)); }
    void ShowMoonFields(TDateTime date) override
    {
        log_.push_back(Entry("ShowMoonFields", date));
        if (failMoon)
            throw EVelmoError(TErrorCode::NoPhaseInstant);
    }
    void ShowSunFields(TDateTime date) override { log_.push_back(Entry("ShowSunFields", date)); }

    bool failMoon = false;

private:
    Log& log_;
};

class RecordingCelebrations : public TCelebrationFields {
public:
    explicit RecordingCelebrations(Log& log) : log_(log) {}
    void AddVELMO(TDateTime date) override
    {
        log_.push_back(Entry("AddVELMO", date));
        if (during)
            during();
    }
    std::function<void()> during;

private:
    Log& log_;
};

class DayViewControllerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.Updating = false;
        view.Attach(&pickers, &almanac, &celebrations);
    }

    Log log;
    AppState state;
    TDayViewController view{state};
    RecordingPickers pickers{log};
    RecordingAlmanac almanac{log};
    RecordingCelebrations celebrations{log};
};

TEST_F(DayViewControllerTest, RefreshRunsEveryStepInItsOrderForThePickedDay)
{
    view.SetDate();
    EXPECT_EQ(log, (Log{"UpdateZodiac 45000", "upDateJewishDate 45000", "ShowMoonFields 45000", "ShowSunFields 45000",
                        "AddVELMO 45000"}));
    EXPECT_EQ(state.SelectedDate, 45000);
    EXPECT_FALSE(state.Updating);
}

TEST_F(DayViewControllerTest, NothingRunsWhileUpdatingNorInsideItself)
{
    state.Updating = true;
    view.SetDate();
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(state.Updating);

    state.Updating = false;
    celebrations.during = [this] {
        pickers.picked = 45001;
        view.SetDate();
    };
    view.SetDate();
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(state.SelectedDate, 45000);
}

TEST_F(DayViewControllerTest, AnImpossibleDayChangesNothing)
{
    state.SelectedDate = 44000;
    pickers.impossible = true;
    view.SetDate();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(state.SelectedDate, 44000);
    EXPECT_FALSE(state.Updating);
}

TEST_F(DayViewControllerTest, AFailingStepStopsTheRefreshAndClearsUpdating)
{
    almanac.failMoon = true;
    EXPECT_THROW(view.SetDate(), EVelmoError);
    EXPECT_EQ(log.back(), "ShowMoonFields 45000");
    EXPECT_FALSE(state.Updating);
}

TEST_F(DayViewControllerTest, AMissingTabIsLeftOut)
{
    view.Attach(&pickers, nullptr, &celebrations);
    view.SetDate();
    EXPECT_EQ(log, (Log{"upDateJewishDate 45000", "AddVELMO 45000"}));
}

TEST(UpdatingGuard, SetsTheFlagAndGivesBackItsPreviousValue)
{
    for (const bool before : {false, true}) {
        bool updating = before;
        {
            const TFlagGuard guard(updating);
            EXPECT_TRUE(updating);
        }
        EXPECT_EQ(updating, before);
    }
}

} // namespace
} // namespace velmo
