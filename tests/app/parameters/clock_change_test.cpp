// What the page makes of a time server's offset: when it applies it, asks or refuses, and the
// French texts of the question and of the refusal, for instants of the machine's time zone.
#include "app/parameters/clock_change.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Friday 1 January 2027, 03:48:55, on the machine's clock.
const QDateTime Computer(QDate(2027, 1, 1), QTime(3, 48, 55));

TEST(ClockChangeFor, AppliesUpToTenMinutesAsksUpToAYearRefusesBeyond)
{
    struct Case {
        const char* What;
        QDateTime Server;
        TClockChange Change;
    };
    const Case cases[] = {
        {"the same time", Computer, TClockChange::Apply},
        {"10 min ahead", Computer.addSecs(600), TClockChange::Apply},
        {"10 min behind", Computer.addSecs(-600), TClockChange::Apply},
        {"10 min 1 s ahead", Computer.addSecs(601), TClockChange::Ask},
        {"10 min 1 s behind", Computer.addSecs(-601), TClockChange::Ask},
        {"a year ahead to the day", Computer.addYears(1), TClockChange::Ask},
        {"a year behind to the day", Computer.addYears(-1), TClockChange::Ask},
        {"a year and a second ahead", Computer.addYears(1).addSecs(1), TClockChange::Refuse},
        {"a year and a second behind", Computer.addYears(-1).addSecs(-1), TClockChange::Refuse},
        {"75 years ahead", Computer.addYears(75), TClockChange::Refuse},
        {"57 years behind", Computer.addYears(-57), TClockChange::Refuse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        EXPECT_EQ(ClockChangeFor(Computer, c.Server), c.Change);
    }
}

TEST(FrenchDateTime, WeekdayDayMonthYearAndTime)
{
    EXPECT_EQ(FrenchDateTime(Computer), "vendredi 1er janvier 2027 à 03:48:55");
    EXPECT_EQ(FrenchDateTime(QDateTime(QDate(2026, 8, 16), QTime(23, 5, 9))), "dimanche 16 août 2026 à 23:05:09");
    EXPECT_EQ(FrenchDateTime(QDateTime(QDate(1970, 2, 2), QTime(0, 0))), "lundi 2 février 1970 à 00:00:00");
    // An instant of another zone is shown as the machine's clock reads it.
    const QDateTime utc(QDate(2027, 6, 15), QTime(12, 0), Qt::UTC);
    EXPECT_EQ(FrenchDateTime(utc), FrenchDateTime(utc.toLocalTime()));
}

TEST(DurationText, TheUnitsThatAreNotZero)
{
    const struct {
        qint64 Seconds;
        const char* Text;
    } cases[] = {
        {0, "0 s"},
        {59, "59 s"},
        {660, "11 min"},
        {1875, "31 min 15 s"},
        {-1875, "31 min 15 s"},
        {3600, "1 h"},
        {86400 + 3600 + 60 + 1, "1 jour 1 h 1 min 1 s"},
        {2 * 86400 + 7, "2 jours 7 s"},
        {365 * 86400, "365 jours"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Seconds);
        EXPECT_EQ(DurationText(c.Seconds), QString::fromUtf8(c.Text));
    }
}

TEST(ClockChangeQuestion, ShowsBothClocksAndTheDifference)
{
    EXPECT_EQ(ClockChangeQuestion("pool.example", Computer, Computer.addSecs(1875)),
              "L'horloge de l'ordinateur indique le vendredi 1er janvier 2027 à 03:48:55.\n"
              "Le serveur « pool.example » indique le vendredi 1er janvier 2027 à 04:20:10 (31 min 15 s plus tard).\n\n"
              "Régler l'horloge de l'ordinateur sur l'heure du serveur ?");
    EXPECT_EQ(ClockChangeQuestion("10.0.0.1", Computer, Computer.addSecs(-(2 * 86400 + 3600))),
              "L'horloge de l'ordinateur indique le vendredi 1er janvier 2027 à 03:48:55.\n"
              "Le serveur « 10.0.0.1 » indique le mercredi 30 décembre 2026 à 02:48:55 (2 jours 1 h plus tôt).\n\n"
              "Régler l'horloge de l'ordinateur sur l'heure du serveur ?");
}

TEST(ClockChangeRefusal, ShowsTheServersDateAndWhatToDo)
{
    const QString advice = "\n\nUne heure aussi éloignée n'est pas crédible : l'horloge de l'ordinateur n'a pas été "
                           "modifiée. Choisissez un autre serveur de temps dans la liste ; si c'est l'horloge de "
                           "l'ordinateur qui est fausse, réglez-la dans les paramètres du système.";
    EXPECT_EQ(ClockChangeRefusal("pool.example", Computer, Computer.addYears(75)),
              "L'horloge de l'ordinateur indique le vendredi 1er janvier 2027 à 03:48:55.\n"
              "Le serveur « pool.example » indique le dimanche 1er janvier 2102 à 03:48:55 (plus d'un an plus tard)." +
                  advice);
    EXPECT_EQ(ClockChangeRefusal("pool.example", Computer, QDateTime(QDate(1969, 12, 31), QTime(21, 0, 1))),
              "L'horloge de l'ordinateur indique le vendredi 1er janvier 2027 à 03:48:55.\n"
              "Le serveur « pool.example » indique le mercredi 31 décembre 1969 à 21:00:01 (plus d'un an plus tôt)." +
                  advice);
}

} // namespace
} // namespace velmo
