// Recurrence lines in French words, as the editor shows a rule it cannot edit, and the names its
// forms are made of.
#include "agenda/recurrence_words.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Checks the French sentences built from raw recurrence lines, and the helpers that name ordinals,
// weekdays, months and dates. The main test walks a table: each row hands its lines, the Paris
// zone and an all-day flag to RecurrenceInWords and compares the sentence. The next test gives the
// same function one overlong rule to see its text cut, and the last calls the helpers directly.
// The zone is shared because times are told on its clocks: UNTIL=20300315T143000Z reads "15 mars
// 2030 à 15:30".
const QTimeZone Paris("Europe/Paris");

// Some rows fix rules that are easy to miss. 09:00 in America/New_York on 25 December is told as
// 15:00 in Paris, while the TZID "Heure maison" leaves 09:00 as it is. A period with an end reads
// "de 10:00 à 12:00", one with a duration gives its start alone. Of seven RDATEs, five are named
// and the others counted as "2 autres dates". BYDAY=-2TH,-3TH is told in the order of the month,
// the third from last first.
TEST(RecurrenceInWords, EachPartOfARuleIsSaid)
{
    const struct {
        // Whole lines with their property names, all of one series: a second RRULE is joined with
        // " ; et ", an EXRULE with "sauf", and an empty list gives an empty text.
        QList<QByteArray> lines;
        QString words;
        // Rows that leave this out describe a series with times. The one row that sets it shares
        // its UNTIL with the row before: 23:30 UTC on 31 December 2026 is 00:30 on 1 January in
        // Paris, so the all-day text drops the time but still names 1 January.
        bool allDay = false;
    } cases[] = {
        {{"RRULE:FREQ=HOURLY;INTERVAL=2"}, "Toutes les 2 heures"},
        {{"RRULE:FREQ=HOURLY"}, "Toutes les heures"},
        {{"RRULE:FREQ=SECONDLY;COUNT=1"}, "Chaque seconde, une fois"},
        {{"RRULE:FREQ=MINUTELY;INTERVAL=15;BYHOUR=8,9,10"}, "Toutes les 15 minutes, à 8 h, 9 h et 10 h"},
        {{"RRULE:FREQ=DAILY;COUNT=10"}, "Tous les jours, 10 fois"},
        {{"RRULE:FREQ=DAILY;INTERVAL=3"}, "Tous les 3 jours"},
        {{"RRULE:FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR"}, "Tous les jours ouvrables"},
        {{"RRULE:FREQ=DAILY;BYHOUR=9,17;BYMINUTE=30"}, "Tous les jours, à 9 h et 17 h, à la minute 30"},
        {{"RRULE:FREQ=WEEKLY;BYDAY=MO,WE"}, "Chaque semaine, le lundi et le mercredi"},
        {{"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU;WKST=SU"},
         "Toutes les 2 semaines, le mardi, semaines commençant le dimanche"},
        {{"RRULE:FREQ=MONTHLY;BYDAY=2TU,4TU"}, "Chaque mois, le 2e et le 4e mardi"},
        {{"RRULE:FREQ=MONTHLY;BYDAY=1MO,-1FR"}, "Chaque mois, le 1er lundi et le dernier vendredi"},
        {{"RRULE:FREQ=MONTHLY;BYDAY=-2TH,-3TH"},
         "Chaque mois, le 3e jeudi en partant de la fin et l'avant-dernier jeudi"},
        {{"RRULE:FREQ=MONTHLY;INTERVAL=3;BYMONTHDAY=1,15,-1"}, "Tous les 3 mois, le 1er, le 15 et le dernier jour"},
        {{"RRULE:FREQ=MONTHLY;BYMONTHDAY=-2"}, "Chaque mois, l'avant-dernier jour"},
        {{"RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1"},
         "Chaque mois, les jours ouvrables, la dernière de ces dates"},
        {{"RRULE:FREQ=MONTHLY;BYDAY=SA,SU;BYSETPOS=1,2"},
         "Chaque mois, le samedi et le dimanche, la 1re et la 2e de ces dates"},
        {{"RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU;UNTIL=20300315T143000Z"},
         "Chaque année en mars, le dernier dimanche, jusqu'au 15 mars 2030 à 15:30"},
        {{"RRULE:FREQ=YEARLY;BYMONTH=3,9"}, "Chaque année en mars et en septembre"},
        {{"RRULE:FREQ=YEARLY;INTERVAL=2;BYYEARDAY=1,-1"}, "Tous les 2 ans, le 1er et le dernier jour de l'année"},
        {{"RRULE:FREQ=YEARLY;BYWEEKNO=20,-1;BYDAY=MO"}, "Chaque année, la semaine 20 et la dernière semaine, le lundi"},
        // An end on a date, to the second, on another zone's clocks, or of an all-day series.
        {{"RRULE:FREQ=WEEKLY;UNTIL=20270301"}, "Chaque semaine, jusqu'au 1er mars 2027"},
        {{"RRULE:FREQ=HOURLY;UNTIL=20270301T101520"}, "Toutes les heures, jusqu'au 1er mars 2027 à 10:15:20"},
        {{"RRULE:FREQ=DAILY;UNTIL=20261231T233000Z"}, "Tous les jours, jusqu'au 1er janvier 2027 à 00:30"},
        {{"RRULE:FREQ=DAILY;UNTIL=20261231T233000Z"}, "Tous les jours, jusqu'au 1er janvier 2027", true},
        // Dates of its own, and dates left out.
        {{"RRULE:FREQ=DAILY;COUNT=10", "RDATE;VALUE=DATE:20271225"}, "Tous les jours, 10 fois, et le 25 décembre 2027"},
        {{"RRULE:FREQ=WEEKLY", "RDATE:20271225T090000Z,20280101T080000Z"},
         "Chaque semaine, et les 25 décembre 2027 à 10:00 et 1er janvier 2028 à 09:00"},
        {{"RDATE;TZID=America/New_York:20271225T090000", "RDATE;TZID=Heure maison:20271226T090000"},
         "Les 25 décembre 2027 à 15:00 et 26 décembre 2027 à 09:00"},
        {{"RDATE;VALUE=PERIOD:20271225T090000Z/20271225T110000Z,20271226T090000Z/PT1H"},
         "Les 25 décembre 2027 de 10:00 à 12:00 et 26 décembre 2027 à 10:00"},
        {{"RDATE:20270101T090000Z,20270102T090000Z,20270103T090000Z,20270104T090000Z,20270105T090000Z,"
          "20270106T090000Z,20270107T090000Z"},
         "Les 1er janvier 2027 à 10:00, 2 janvier 2027 à 10:00, 3 janvier 2027 à 10:00, 4 janvier 2027 à 10:00, "
         "5 janvier 2027 à 10:00 et 2 autres dates"},
        {{"RRULE:FREQ=DAILY;COUNT=20", "EXRULE:FREQ=WEEKLY;BYDAY=SA,SU"},
         "Tous les jours, 20 fois, sauf chaque semaine, le samedi et le dimanche"},
        {{"RRULE:FREQ=WEEKLY;BYDAY=MO;COUNT=5", "RRULE:FREQ=MONTHLY;BYMONTHDAY=15"},
         "Chaque semaine, le lundi, 5 fois ; et chaque mois, le 15"},
        // What libical cannot read is shown as the file gives it.
        {{"RRULE:FREQ=WEEKLY;INTERVAL=40000;BYDAY=TU"}, "FREQ=WEEKLY;INTERVAL=40000;BYDAY=TU"},
        {{"RRULE:FREQ=DAILY", "RRULE:FREQ=DAILY;X-PART=1"}, "Tous les jours ; et FREQ=DAILY;X-PART=1"},
        {{}, ""},
    };
    // The joined lines tell which row failed; EXPECT_EQ lets the rows after it run.
    for (const auto& c : cases)
        EXPECT_EQ(RecurrenceInWords(c.lines, Paris, c.allDay), c.words) << c.lines.join(' ').toStdString();
}

TEST(RecurrenceInWords, ALongRuleShowsItsBeginning)
{
    // 28 characters of prefix, 5000 times "1," and a closing "2" so that the list does not end on
    // a comma: 10029 bytes in one line.
    const QByteArray rule = "RRULE:FREQ=MONTHLY;BYSETPOS=" + QByteArray("1,").repeated(5000) + "2";
    const QString words = RecurrenceInWords({rule}, Paris, false);
    // The rule comes back in its own spelling without "RRULE:", like the unreadable rules of the
    // table above.
    EXPECT_TRUE(words.startsWith(QStringLiteral("FREQ=MONTHLY;BYSETPOS=1,1,"))) << words.toStdString();
    EXPECT_TRUE(words.endsWith(u'…'));
    // A loose bound: it proves the cut without fixing its exact length.
    EXPECT_LT(words.size(), 300);
}

TEST(RecurrenceInWords, TheNamesOfTheForms)
{
    // A negative position counts from the end, so -1 is "dernier" and -2 "avant-dernier". Only 1
    // takes "er" here.
    EXPECT_EQ((QStringList{Ordinal(1), Ordinal(2), PositionWords(4), PositionWords(-1), PositionWords(-2)}),
              (QStringList{"1er", "2e", "4e", "dernier", "avant-dernier"}));
    EXPECT_EQ((QStringList{WeekDayName(Qt::Monday), WeekDayName(Qt::Sunday)}), (QStringList{"lundi", "dimanche"}));
    // April, August and October begin with a vowel and need "d'" in place of "de".
    EXPECT_EQ((QStringList{OfMonth(3), OfMonth(4), OfMonth(8), OfMonth(10), OfMonth(12)}),
              (QStringList{"de mars", "d'avril", "d'août", "d'octobre", "de décembre"}));
    // The first of a month is told as an ordinal, "1er", while the 13th below stays a plain
    // number.
    EXPECT_EQ(DayWords(QDate(2030, 3, 1)), QStringLiteral("1er mars 2030"));
    EXPECT_EQ(DayWords(QDate(2027, 2, 13)), QStringLiteral("13 février 2027"));
}

} // namespace
} // namespace velmo
