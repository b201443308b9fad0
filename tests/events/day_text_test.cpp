// The day's text, the next events and the anniversaries.
#include "app/dates/uni_dates.h"
#include "events/day_celebrations.h"
#include "events/reminders.h"
#include "events/year_events.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TDateTime Day(int y, int m, int d)
{
    return EncodeCivilDate(y, m, d);
}

// One list for every year: the lists of these tests stand for the year's events of any year.
TYearEventsOf SameEveryYear(const QStringList& yearEvents)
{
    return [yearEvents](int) -> const QStringList& { return yearEvents; };
}

TEST(CheckBirthday, AgeInTheYearOfTheDay)
{
    const TDateTime d = Day(2024, 6, 1);
    const struct {
        const char* line;
        const char* expected;
    } cases[] = {
        {"0512=Jean (1970) (FAMILLE)", "0512=Jean (54 ans)"},
        {"0512=Léa (2024)", "0512=Léa (Naissance)"},
        {"0512=Théo (2030) (FAMILLE)", "0512=Théo (Pas encore né)"},
        {"0501=Fête (1er mai) (X)", "0501=Fête (1er mai) (X)"},
        {"0101=Club (98) (X)", "0101=Club (98) (X)"},
        {"0101=Demi (19,5) (X)", "0101=Demi (19,5) (X)"},
        {"0101=Nouvel an (FAMILLE)", "0101=Nouvel an (FAMILLE)"},
        {"J106-07=Règle (1970)", "J106-07=Règle (1970)"},
        {"0101=Fin (", "0101=Fin ("},
        {"0101=Court (7", "0101=Court (2017 ans)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckBirthday(QString::fromUtf8(c.line), d), QString::fromUtf8(c.expected)) << c.line;
}

// The birthdays of the address book are event lines whose age the day's text and the year list
// show; a name's own parentheses do not take the place of the year's.
TEST(BirthdayLine, ABirthdayOfTheBookIsCelebratedWithItsAge)
{
    EXPECT_EQ(BirthdayLine(QStringLiteral("Jean Dupont"), 5, 12, 1970),
              QStringLiteral("0512=Anniversaire de Jean Dupont (1970)"));
    EXPECT_EQ(BirthdayLine(QStringLiteral("Léa"), 2, 29, std::nullopt), QStringLiteral("0229=Anniversaire de Léa"));
    EXPECT_EQ(BirthdayLine(QStringLiteral("Ancien"), 1, 3, 800), QStringLiteral("0103=Anniversaire de Ancien (0800)"));
    const QStringList lines{BirthdayLine(QStringLiteral("Jean Dupont"), 5, 12, 1970),
                            BirthdayLine(QStringLiteral("Paul (2e) Roy"), 5, 12, 2000),
                            BirthdayLine(QStringLiteral("Léa"), 5, 12, std::nullopt),
                            BirthdayLine(QStringLiteral("Zoé"), 5, 13, 2024)};
    const TDayCelebrations day = ComputeDayCelebrations(Day(2024, 5, 12), lines, {}, {});
    EXPECT_TRUE(day.DayText.startsWith(QStringLiteral(
        "Nous fêtons les \nAnniversaire de Jean Dupont (54 ans)\nAnniversaire de Paul [2e] Roy (24 ans)\n"
        "Anniversaire de Léa\n \nDemain nous fêterons les \nAnniversaire de Zoé (Naissance)\n")))
        << day.DayText.toStdString();
    EXPECT_TRUE(day.YearList.contains(QStringLiteral("12/05 Anniversaire de Jean Dupont (54 ans)")));
    EXPECT_TRUE(day.YearList.contains(QStringLiteral("12/05 Anniversaire de Léa")));
}

TEST(DayText, EmptyDay)
{
    EXPECT_EQ(DayMemoText(SameEveryYear({}), {}, Day(2024, 3, 5)),
              QStringLiteral("Nous fêtons les \r\n \r\nDemain nous fêterons les \r\n\r\n5 prochains évènements:\r\n"));
}

TEST(DayText, NamesEventsAndBirthdays)
{
    const QStringList firstNames{QStringLiteral("12/05=Achille"), QStringLiteral("13/05=Rolande"), QStringLiteral("1/01=Jour de l'An")};
    const QStringList year{QStringLiteral("0512=Jean (1970) (FAMILLE)"), QStringLiteral("0513=Bal (X)"), QStringLiteral("0512=Messe (X)")};
    const TDateTime d = Day(2024, 5, 12);
    EXPECT_EQ(getTextOfDay(year, firstNames, d), QStringLiteral("Achille\r\nJean (54 ans)\r\nMesse (X)\r\n"));
    EXPECT_EQ(getEventOfDay(year, false, d + 1), QStringLiteral("lun. 13/05 Bal (X)\r\n"));
    EXPECT_EQ(FirstNameOfDay(firstNames, Day(2025, 1, 1)), QStringLiteral("Jour de l'An"));
    EXPECT_EQ(DayMemoText(SameEveryYear(year), firstNames, d),
              QStringLiteral("Nous fêtons les Achille\r\nJean (54 ans)\r\nMesse (X)\r\n \r\n"
                             "Demain nous fêterons les Rolande\r\nBal (X)\r\n\r\n5 prochains évènements:\r\n"
                             "lun. 12/05 Jean (55 ans)\r\nlun. 12/05 Messe (X)\r\n")); // d + 365, a year older
}

TEST(DayText, LeapDayOnlyInLeapYears)
{
    const QStringList year{QStringLiteral("0229=Bissextile (X)")};
    EXPECT_EQ(getEventOfDay(year, true, Day(2024, 2, 29)), QStringLiteral("Bissextile (X)\r\n"));
    EXPECT_EQ(getEventOfDay(year, true, Day(2023, 3, 1)), QString());
    EXPECT_EQ(getEventOfDay(year, true, Day(2023, 2, 28)), QString());
}

TEST(NextEvents, FiveEventsFromTheDayAfterTomorrow)
{
    const TDateTime d = Day(2024, 5, 10); // a Friday
    const QStringList year{QStringLiteral("0510=Aujourd'hui"), QStringLiteral("0511=Demain"),  QStringLiteral("0512=A1"),
                           QStringLiteral("0512=A2"),          QStringLiteral("0512=A3 (2000)"), QStringLiteral("0513=B1"),
                           QStringLiteral("0513=B2"),          QStringLiteral("0513=B3"),      QStringLiteral("0513=B4"),
                           QStringLiteral("0514=C1")};
    EXPECT_EQ(getNextEvents(SameEveryYear(year), d),
              (QStringList{QStringLiteral("5 prochains évènements:"), QStringLiteral("dim. 12/05 A1"), QStringLiteral("dim. 12/05 A2"),
                           QStringLiteral("dim. 12/05 A3 (24 ans)"), QStringLiteral("lun. 13/05 B1"), QStringLiteral("lun. 13/05 B2")}));
}

TEST(NextEvents, ReachesOneYearAheadWithAgesOfThatYear)
{
    const TDateTime d = Day(2023, 5, 10);
    const struct {
        const char* line;
        QStringList expected;
    } cases[] = {
        // d + 365 is 9 May 2024
        {"0509=Anniv (2000)", {QStringLiteral("5 prochains évènements:"), QStringLiteral("jeu. 09/05 Anniv (24 ans)")}},
        // d + 366 would be 10 May 2024, the same month-day as today: not listed
        {"0510=Aujourd'hui", {QStringLiteral("5 prochains évènements:")}},
        {"0511=Demain", {QStringLiteral("5 prochains évènements:")}},
        {"0512=Après-demain", {QStringLiteral("5 prochains évènements:"), QStringLiteral("ven. 12/05 Après-demain")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(getNextEvents(SameEveryYear({QString::fromUtf8(c.line)}), d), c.expected) << c.line;
}

// The days of the next year take the rules, feasts and seasons of that year. In 2027 Easter is
// 28 March and 1 January a Friday; in 2026 Easter was 5 April and 1 January a Thursday.
TEST(NextEvents, DaysOfTheNextYearTakeThatYearsRules)
{
    const QStringList rules{QStringLiteral("PAQU+01=Lundi de Pâques (T)"), QStringLiteral("PAQU-46=Cendres (T)"),
                            QStringLiteral("J201+00=Premier lundi (T)"), QStringLiteral("J601+00=Premier vendredi (T)")};
    const struct {
        TDateTime day;
        QStringList eventLines;
        const char* shown; // a part of the day's text
    } cases[] = {
        {Day(2026, 12, 20), rules,
         "5 prochains évènements:\n"
         "ven. 01/01 Premier vendredi (T)\n"
         "dim. 03/01 Epiphanie (fête des rois)\n" // the Sunday between 2 and 8 January
         "lun. 04/01 Premier lundi (T)\n"
         "mer. 10/02 Cendres (T)\n"
         "sam. 20/03 Printemps ("},
        // Whit Sunday 2027 is 16 May: Mother's day is the last Sunday of May.
        {Day(2026, 12, 20), {QStringLiteral("PAQU+01=Lundi de Pâques (T)")},
         ")\nlun. 29/03 Lundi de Pâques (T)\ndim. 30/05 Fêtes des mères\n"},
        // Tomorrow is 1 January 2027.
        {Day(2026, 12, 31), rules, "Demain nous fêterons les \nPremier vendredi (T)\n\n"},
    };
    for (const auto& c : cases) {
        const QString text = ComputeDayCelebrations(c.day, c.eventLines, {}, {}).DayText;
        EXPECT_TRUE(text.contains(QString::fromUtf8(c.shown))) << c.shown << "\nin\n" << text.toStdString();
    }
}

// The calendar ends with 9999: the days after it have no events, and the last day still has its text.
TEST(NextEvents, NoneAfterTheCalendarsLastDay)
{
    EXPECT_EQ(ComputeDayCelebrations(Day(9999, 12, 31), {QStringLiteral("0101=Jour de l'an (T)")}, {}, {}).DayText,
              QStringLiteral("Nous fêtons les \n \nDemain nous fêterons les \n\n5 prochains évènements:\n"));
}

// 1 January of year 1 is still 30 December of year 0 for the proleptic Gregorian calendar.
TEST(YearList, TheCalendarsFirstDaysShowYearOne)
{
    for (const int day : {1, 2, 3}) {
        const TDayCelebrations celebrations = ComputeDayCelebrations(Day(1, 1, day), {}, {}, {});
        EXPECT_EQ(celebrations.Title, QStringLiteral("Liste des évènements de l'année 0001 :")) << day;
        EXPECT_TRUE(celebrations.YearList.join(u'|').contains(QStringLiteral("Printemps"))) << day;
    }
}

} // namespace
} // namespace velmo
