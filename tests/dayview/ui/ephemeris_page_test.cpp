#include "dayview/ui/ephemeris_page.h"

#include "app/dates/uni_dates.h"
#include "app/ini.h"
#include "dayview/ui/ephemeris_pictures.h"
#include "dayview/ui/mooncomp.h"
#include "support/fake_day_pickers.h"
#include "support/qstring_printer.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

namespace velmo {
namespace {

// Sets "now" to a local (Paris) date and time.
void SetLocalClock(int year, int month, int day, int hour, int minute, int second)
{
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;
    const auto instant = std::chrono::system_clock::from_time_t(std::mktime(&local));
    SetClockSource([instant] { return instant; });
}

class EphemerisPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setenv("TZ", "Europe/Paris", 1);
        tzset();
        state.CityLatitude = 48 + 50 / 60.0;
        state.CityLongitude = -(2 + 20 / 60.0); // 2°20' east
        state.OffsetHours = 1;
        state.Updating = false;
        view.Attach(&pickers, &page, nullptr);
        page.LoadPhasesPictures();
    }
    void TearDown() override { SetClockSource({}); }

    void ShowDay(int year, int month, int day)
    {
        view.ShowGregorianDate(EncodeCivilDate(year, month, day));
        view.SetDate();
    }

    AppState state;
    TFakeDayPickers pickers;
    TDayViewController view{state};
    TEphemerisPage page{state, view};
};

TEST_F(EphemerisPageTest, SolarTimeAtNoonInParis)
{
    struct Case {
        bool CheckUtc;
        int OffsetHours;
    };
    for (const Case c : {Case{false, 1}, Case{true, 0}}) {
        state.CheckUTC = c.CheckUtc;
        state.OffsetHours = c.OffsetHours;
        ShowDay(2024, 2, 11);
        SetLocalClock(2024, 2, 11, 12, 0, 0);
        page.TimerTimeTimer();
        EXPECT_EQ(page.TimeShift->text(), QStringLiteral("-9m 20s (longitude)"));
        EXPECT_EQ(page.TimeShift2->text(), QStringLiteral("14m 13,39s (Eq.du temps)"));
        // In universal-time display one hour is still added to the offset.
        EXPECT_EQ(page.Label3->text(), QStringLiteral("Heure solaire (-1h04m53s) :"));
        EXPECT_EQ(page.heureSolaire->text(), QStringLiteral("10:55:06"));
        EXPECT_EQ(page.LabelHeureCourante->text(), QStringLiteral("12:00:00"));
        EXPECT_EQ(page.UTCTime->text(), QStringLiteral("11:00:00"));
        EXPECT_TRUE(page.MoonAge->text().contains(QRegularExpression(QStringLiteral("^Age: 1 jours, \\d+ h \\d+ min$"))))
            << page.MoonAge->text().toStdString();
        EXPECT_TRUE(page.distance->text().contains(QRegularExpression(QStringLiteral("^1476\\d{5} km$"))))
            << page.distance->text().toStdString();
    }
    page.SwatchTimerTimer();
    EXPECT_EQ(page.BMTTime->text(), QStringLiteral("@500,00"));
}

TEST_F(EphemerisPageTest, MoonAndSunFieldsOfADay)
{
    ShowDay(2024, 2, 11);
    EXPECT_EQ(page.lune_phase->text(), QStringLiteral("2 %  Nouvelle lune"));
    // The phases of the U.S. Naval Observatory in universal time, 9 February 22:59, 16 February
    // 15:01, 24 February 12:30 and 3 March 15:23, each shown one hour ahead, to the minute truncated
    // (the tables round to the nearest minute).
    EXPECT_EQ(page.edt_nouvelle_lune->text(), QStringLiteral("09 févr. 23:59"));
    EXPECT_EQ(page.edt_premier_quartier->text(), QStringLiteral("16 févr. 16:00"));
    EXPECT_EQ(page.edt_pleine_lune->text(), QStringLiteral("24 févr. 13:30"));
    EXPECT_EQ(page.edt_dernier_quartier->text(), QStringLiteral("03 mars 16:23"));
    EXPECT_TRUE(page.val_mooneclipse->text().startsWith(QStringLiteral("25 mars 2024 à ")));
    EXPECT_EQ(page.val_mooneclipse2->text(), QStringLiteral("Pénombre"));
    EXPECT_TRUE(page.val_suneclipse->text().startsWith(QStringLiteral("08 avr. 2024 à ")));
    EXPECT_EQ(page.val_suneclipse2->text(), QStringLiteral("Totale"));

    const QRegularExpression clock(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d$"));
    for (const QLineEdit* field : {page.lune_lever, page.lune_coucher})
        EXPECT_TRUE(field->text().contains(clock)) << field->text().toStdString();
    EXPECT_TRUE(page.soleil_lever->text().startsWith(QStringLiteral("08:06:")));
    EXPECT_TRUE(page.soleil_coucher->text().startsWith(QStringLiteral("18:03:")));
    EXPECT_TRUE(page.dj->text().contains(
        QRegularExpression(QStringLiteral("^journée de 9h 5\\dm \\d\\ds\r\nOn gagne 0[23] min \\d\\d sec$"))))
        << page.dj->text().toStdString();
    EXPECT_FALSE(page.Moon1->Picture().isNull());
    EXPECT_DOUBLE_EQ(page.Moon1->Date(), EncodeCivilDate(2024, 2, 11));
}

TEST_F(EphemerisPageTest, UniversalTimeDisplayMarksEveryInstant)
{
    for (const bool utc : {false, true}) {
        state.CheckUTC = utc;
        ShowDay(2024, 6, 1);
        for (const QLineEdit* field : {page.lune_lever, page.lune_coucher, page.edt_nouvelle_lune,
                                       page.edt_premier_quartier, page.edt_pleine_lune, page.edt_dernier_quartier,
                                       page.val_mooneclipse, page.soleil_lever, page.soleil_coucher,
                                       page.val_suneclipse})
            EXPECT_EQ(field->text().endsWith(QStringLiteral(" UTC")), utc) << field->text().toStdString();
    }
}

TEST_F(EphemerisPageTest, SignsAndTheirHints)
{
    struct Case {
        int Year, Month, Day;
        int Sign;
        const char* Name;
    };
    const Case cases[] = {
        {2024, 3, 20, 12, "Poissons"},    {2024, 3, 21, 1, "Bélier"},   {2024, 2, 19, 11, "Verseau"},
        {2024, 2, 20, 12, "Poissons"},    {2024, 12, 31, 10, "Capricorne"}, {2024, 6, 21, 3, "Gémeaux"},
        {2024, 6, 22, 4, "Cancer"},
    };
    for (const Case& c : cases) {
        page.UpdateZodiac(EncodeCivilDate(c.Year, c.Month, c.Day));
        EXPECT_EQ(page.zodiac->toolTip(), QString::fromUtf8(c.Name));
        EXPECT_EQ(page.zodiac->pixmap().toImage(), SignPictures()[c.Sign - 1].toImage()) << c.Name;
    }
    page.UpdateZodiac(EncodeCivilDate(2024, 2, 9));
    EXPECT_EQ(page.chineseZodiac->toolTip(), QStringLiteral("Chat (lièvre)\r\ndepuis le 22/01/2023"));
    EXPECT_EQ(page.chineseZodiac->pixmap().toImage(), ChineseSignPictures()[3].toImage());
    page.UpdateZodiac(EncodeCivilDate(2024, 2, 10));
    EXPECT_EQ(page.chineseZodiac->toolTip(), QStringLiteral("Dragon\r\ndepuis le 10/02/2024"));
}

TEST_F(EphemerisPageTest, PicturesAreLoaded)
{
    ASSERT_EQ(SignPictures().size(), 12);
    ASSERT_EQ(ChineseSignPictures().size(), 12);
    ASSERT_EQ(PhasePictures().size(), 8);
    for (const QPixmap& picture : SignPictures() + ChineseSignPictures())
        EXPECT_EQ(picture.size(), QSize(32, 32));
    for (const QPixmap& picture : PhasePictures())
        EXPECT_EQ(picture.size(), QSize(16, 16));
    EXPECT_EQ(page.IMoon01->pixmap().toImage(), PhasePictures()[0].toImage());
    EXPECT_EQ(page.IDusk->pixmap().toImage(), PhasePictures()[7].toImage());
}

TEST_F(EphemerisPageTest, MidnightMovesTheViewToTheNewDay)
{
    ShowDay(2024, 3, 10);
    const int refreshes = pickers.refreshes;
    SetLocalClock(2024, 3, 10, 23, 59, 59);
    page.TimerTimeTimer();
    EXPECT_EQ(pickers.refreshes, refreshes);
    EXPECT_DOUBLE_EQ(state.SelectedDate, EncodeCivilDate(2024, 3, 10));
    SetLocalClock(2024, 3, 11, 0, 0, 0);
    page.TimerTimeTimer();
    EXPECT_EQ(pickers.refreshes, refreshes + 1);
    EXPECT_DOUBLE_EQ(state.SelectedDate, EncodeCivilDate(2024, 3, 11));
    EXPECT_EQ(page.LabelHeureCourante->text(), QStringLiteral("00:00:00"));
    // The solar time just after midnight is the previous evening.
    EXPECT_TRUE(page.heureSolaire->text().startsWith(QStringLiteral("22:5"))) << page.heureSolaire->text().toStdString();
    SetLocalClock(2024, 3, 11, 0, 0, 1);
    page.TimerTimeTimer();
    EXPECT_EQ(pickers.refreshes, refreshes + 1);
}

TEST_F(EphemerisPageTest, PolarCityShowsTextsInsteadOfFailing)
{
    state.CityLatitude = 78 + 13 / 60.0; // 78°13' north, 15°38' east
    state.CityLongitude = -(15 + 38 / 60.0);
    struct Case {
        int Month, Day;
        const char* Sun;
        const char* Length;
    };
    const Case cases[] = {
        {6, 21, "Soleil toujours levé", "journée de 24h 00m 00s\r\nDurée stationnaire00 min 00 sec"},
        {12, 21, "Soleil toujours couché", "journée de 0h 00m 00s\r\nDurée stationnaire00 min 00 sec"},
    };
    for (const Case& c : cases) {
        page.val_suneclipse->clear();
        page.edt_pleine_lune->clear();
        EXPECT_NO_THROW(ShowDay(2024, c.Month, c.Day));
        EXPECT_EQ(page.soleil_lever->text(), QString::fromUtf8(c.Sun));
        EXPECT_EQ(page.soleil_coucher->text(), QString::fromUtf8(c.Sun));
        EXPECT_EQ(page.dj->text(), QString::fromUtf8(c.Length));
        EXPECT_FALSE(page.val_suneclipse->text().isEmpty());
        EXPECT_FALSE(page.edt_pleine_lune->text().isEmpty());
    }
}

// At 80 degrees north in June 2024 the Moon stays up or down for days: its fields say so, or that
// it does not rise or set that day, and otherwise show the clock time, and a second one of the day.
TEST_F(EphemerisPageTest, MoonWithoutRisingOrSettingIsNamed)
{
    state.CityLatitude = 80;
    state.CityLongitude = 0;
    const QStringList named = {QStringLiteral("Pas de lever"), QStringLiteral("Pas de coucher"),
                               QStringLiteral("Lune toujours levée"), QStringLiteral("Lune toujours couchée")};
    int stays = 0;
    for (int day = 1; day <= 30; ++day) {
        EXPECT_NO_THROW(ShowDay(2024, 6, day));
        for (const QLineEdit* field : {page.lune_lever, page.lune_coucher}) {
            const QString text = field->text();
            if (text.startsWith(QStringLiteral("Lune toujours")))
                ++stays;
            if (!named.contains(text)) {
                EXPECT_TRUE(text.contains(QRegularExpression(
                    QStringLiteral("^\\d\\d:\\d\\d:\\d\\d( · 2ᵉ (lever|coucher) \\d\\d:\\d\\d)?$"))))
                    << text.toStdString();
            }
        }
    }
    EXPECT_GT(stays, 0);
}

// Tromsø, 1 June 2024 on a clock of universal time: the Moon rises at 0:23 and again at 23:56; the
// field shows both, whole, its hint the second to the second.
TEST_F(EphemerisPageTest, SecondMoonriseOfTheDayInTheField)
{
    state.CityLatitude = 69 + 39 / 60.0;
    state.CityLongitude = -(18 + 57 / 60.0);
    state.OffsetHours = 0;
    for (const bool utc : {false, true}) {
        state.CheckUTC = utc;
        ShowDay(2024, 6, 1);
        const QString text = page.lune_lever->text();
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("^00:2\\d:\\d\\d · 2ᵉ lever 23:5\\d"))))
            << text.toStdString();
        EXPECT_EQ(text.endsWith(QStringLiteral(" UTC")), utc) << text.toStdString();
        const QLineEdit& field = *page.lune_lever;
        EXPECT_LE(field.fontMetrics().horizontalAdvance(text), field.contentsRect().width() - 4)
            << text.toStdString();
    }
    EXPECT_TRUE(page.lune_lever->toolTip().startsWith(QStringLiteral("Lever de lune\nDeuxième lever à 23:5")))
        << page.lune_lever->toolTip().toStdString();
    EXPECT_EQ(page.lune_coucher->toolTip(), QStringLiteral("Coucher de lune"));
}

} // namespace
} // namespace velmo
