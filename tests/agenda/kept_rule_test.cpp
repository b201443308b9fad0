// Recurrence lines kept as the file gave them: which rules the fields express (the builder writes
// them) and which keep their lines, how a kept line moves with its series, and that the views
// expand the lines themselves, a rule of every second as far as a search looks.
#include "agenda/agenda_storage.h"
#include "agenda/kept_rule.h"
#include "agenda/recurrence_builders.h"
#include "agenda/recurrence_set.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");

// Monday 14 December 2026, 10:00 in Paris.
const QDateTime Start(QDate(2026, 12, 14), QTime(10, 0), Paris);
const QDateTime AllDayStart(QDate(2026, 12, 14), QTime(0, 0), Paris);

TEST(KeptRule, TheFieldsWriteTheRulesTheyExpressAndTheOthersKeepTheirLine)
{
    const struct {
        QByteArray line;
        bool allDay;
        TRecurrence fields; // the nearest reading
        bool kept;
    } cases[] = {
        {"RRULE:FREQ=DAILY;COUNT=10", false, Counted(Every(TRecurrenceKind::Daily), 10), false},
        {"RRULE:FREQ=WEEKLY", false, Every(TRecurrenceKind::Weekly), false},
        {"RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE", false, Every(TRecurrenceKind::Weekly, 2, {1, 3}), false},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,WE;INTERVAL=2", false, Every(TRecurrenceKind::Weekly, 2, {1, 3}), false},
        {"RRULE:FREQ=MONTHLY;INTERVAL=3", false, Every(TRecurrenceKind::Monthly, 3), false},
        {"RRULE:FREQ=YEARLY", true, Every(TRecurrenceKind::Yearly), false},
        // The forms of the month's days (the start is the 2nd Monday of December).
        {"RRULE:FREQ=MONTHLY;BYDAY=2SA", false, OnWeekDay(Every(TRecurrenceKind::Monthly), 2, Qt::Saturday), false},
        {"RRULE:FREQ=MONTHLY;BYDAY=-1SU", false, OnWeekDay(Every(TRecurrenceKind::Monthly), -1, Qt::Sunday), false},
        {"RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=3TH;COUNT=6", false,
         Counted(OnWeekDay(Every(TRecurrenceKind::Monthly, 2), 3, Qt::Thursday), 6), false},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=-1", false, OnLastDay(Every(TRecurrenceKind::Monthly)), false},
        {"RRULE:FREQ=YEARLY;BYMONTH=12;BYDAY=2MO", false, OnWeekDay(Every(TRecurrenceKind::Yearly), 2, Qt::Monday),
         false},
        {"RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=12", false, OnWeekDay(Every(TRecurrenceKind::Yearly), -1, Qt::Sunday),
         false},
        {"RRULE:FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=-1", true, OnLastDay(Every(TRecurrenceKind::Yearly)), false},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR", false, Every(TRecurrenceKind::Weekly, 1, {1, 2, 3, 4, 5}), false},
        // The builder's own end: 23:59:59 of the last day in Paris, in UTC; a date for an all-day series.
        {"RRULE:FREQ=WEEKLY;UNTIL=20270629T215959Z;BYDAY=MO", false,
         Until(Every(TRecurrenceKind::Weekly, 1, {1}), QDate(2027, 6, 29)), false},
        {"RRULE:FREQ=YEARLY;UNTIL=20360412", true, Until(Every(TRecurrenceKind::Yearly), QDate(2036, 4, 12)), false},
        // The last second a file holds, already the year 10000 in Paris.
        {"RRULE:FREQ=DAILY;UNTIL=99991231T235959Z", false, Until(Every(TRecurrenceKind::Daily), QDate(10000, 1, 1)),
         false},

        {"RRULE:FREQ=HOURLY;INTERVAL=2", false, {}, true},
        {"RRULE:FREQ=MINUTELY;BYSECOND=0", false, {}, true},
        {"RRULE:FREQ=SECONDLY;COUNT=2147483647", false, {}, true},
        {"RRULE:FREQ=DAILY;BYHOUR=9,17", false, Every(TRecurrenceKind::Daily), true},
        {"RRULE:FREQ=DAILY;BYMINUTE=30", false, Every(TRecurrenceKind::Daily), true},
        {"RRULE:FREQ=MONTHLY;BYDAY=+2SA", false, OnWeekDay(Every(TRecurrenceKind::Monthly), 2, Qt::Saturday), true},
        {"RRULE:FREQ=MONTHLY;BYDAY=5SA", false, Every(TRecurrenceKind::Monthly), true},
        {"RRULE:FREQ=MONTHLY;BYDAY=-2SA", false, Every(TRecurrenceKind::Monthly), true},
        {"RRULE:FREQ=MONTHLY;BYDAY=2TU,4TU", false, Every(TRecurrenceKind::Monthly), true},
        {"RRULE:FREQ=MONTHLY;BYMONTHDAY=-2", false, Every(TRecurrenceKind::Monthly), true},
        {"RRULE:FREQ=MONTHLY;BYDAY=-1SU;BYMONTHDAY=25,26,27,28,29,30,31", false, Every(TRecurrenceKind::Monthly), true},
        {"RRULE:FREQ=MONTHLY;BYDAY=MO;BYSETPOS=1", false, Every(TRecurrenceKind::Monthly), true},
        {"RRULE:FREQ=MONTHLY;BYDAY=-1FR;BYSETPOS=1", false, OnWeekDay(Every(TRecurrenceKind::Monthly), -1, Qt::Friday),
         true},
        // A yearly day of another month than the start's.
        {"RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU", false, OnWeekDay(Every(TRecurrenceKind::Yearly), -1, Qt::Sunday),
         true},
        {"RRULE:FREQ=YEARLY;BYDAY=1MO", false, OnWeekDay(Every(TRecurrenceKind::Yearly), 1, Qt::Monday), true},
        {"RRULE:FREQ=YEARLY;BYMONTH=3,9", false, Every(TRecurrenceKind::Yearly), true},
        {"RRULE:FREQ=YEARLY;BYYEARDAY=100", false, Every(TRecurrenceKind::Yearly), true},
        {"RRULE:FREQ=YEARLY;BYWEEKNO=20;BYDAY=MO", false, Every(TRecurrenceKind::Yearly), true},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO;WKST=SU", false, Every(TRecurrenceKind::Weekly, 1, {1}), true},
        {"RRULE:FREQ=WEEKLY;BYDAY=MO;WKST=MO", false, Every(TRecurrenceKind::Weekly, 1, {1}), true},
        // What the builder would write otherwise.
        {"RRULE:FREQ=DAILY;INTERVAL=1", false, Every(TRecurrenceKind::Daily), true},
        {"RRULE:FREQ=WEEKLY;BYDAY=WE,MO", false, Every(TRecurrenceKind::Weekly, 1, {1, 3}), true},
        {"RRULE:FREQ=DAILY;BYDAY=MO,TU", false, Every(TRecurrenceKind::Weekly, 1, {1, 2}), true},
        {"RRULE:freq=daily", false, Every(TRecurrenceKind::Daily), true},
        {"RRULE;X-SOURCE=autre:FREQ=DAILY", false, Every(TRecurrenceKind::Daily), true},
        // An end at another time than the builder's, or of another type than the start's.
        {"RRULE:FREQ=WEEKLY;UNTIL=20270629T153000Z;BYDAY=MO", false,
         Until(Every(TRecurrenceKind::Weekly, 1, {1}), QDate(2027, 6, 29)), true},
        {"RRULE:FREQ=WEEKLY;UNTIL=20270629;BYDAY=MO", false,
         Until(Every(TRecurrenceKind::Weekly, 1, {1}), QDate(2027, 6, 29)), true},
        {"RRULE:FREQ=YEARLY;UNTIL=20360412T000000Z", true, Until(Every(TRecurrenceKind::Yearly), QDate(2036, 4, 12)),
         true},
        // Values libical cannot read: an interval past its 32767, a part twice, a part it does not know.
        {"RRULE:FREQ=WEEKLY;INTERVAL=40000", false, {}, true},
        {"RRULE:FREQ=DAILY;COUNT=5;COUNT=5", false, {}, true},
        {"RRULE:FREQ=DAILY;X-PART=1", false, {}, true},
        {"RRULE:", false, {}, true},
    };
    for (const auto& c : cases) {
        const TRecurrence read = RecurrenceOfLines({c.line}, c.allDay ? AllDayStart : Start, c.allDay);
        EXPECT_EQ(read, c.kept ? Kept(c.fields, {c.line}) : c.fields) << c.line.toStdString();
    }
}

// Two rules, dates of its own or a rule of dates to leave out: every recurrence line is kept as the
// file gave it, in its order, and the fields read the first RRULE, wherever it is.
TEST(KeptRule, SeveralLinesAreAllKept)
{
    const struct {
        QList<QByteArray> lines;
        TRecurrence fields;
        bool kept;
    } cases[] = {
        {{}, {}, false},
        {{"RRULE:FREQ=WEEKLY"}, Every(TRecurrenceKind::Weekly), false},
        {{"RRULE:FREQ=WEEKLY", "RRULE:FREQ=MONTHLY;BYMONTHDAY=1"}, Every(TRecurrenceKind::Weekly), true},
        {{"RRULE:FREQ=WEEKLY", "RRULE:FREQ=WEEKLY"}, Every(TRecurrenceKind::Weekly), true},
        {{"RDATE:20261225T090000Z"}, {}, true},
        {{"RRULE:FREQ=DAILY;COUNT=10", "EXRULE:FREQ=WEEKLY;BYDAY=SA,SU"}, Counted(Every(TRecurrenceKind::Daily), 10),
         true},
        {{"EXRULE:FREQ=DAILY;COUNT=2", "RDATE;VALUE=DATE:20261225", "RRULE:FREQ=YEARLY"},
         Every(TRecurrenceKind::Yearly), true},
    };
    for (const auto& c : cases) {
        const TRecurrence read = RecurrenceOfLines(c.lines, Start, false);
        EXPECT_EQ(read, c.kept ? Kept(c.fields, c.lines) : c.fields) << c.lines.join(' ').toStdString();
    }
    EXPECT_TRUE(IsRecurrenceLineName("RDATE"));
    EXPECT_TRUE(IsRecurrenceLineName("EXRULE"));
    EXPECT_FALSE(IsRecurrenceLineName("EXDATE"));
}

TEST(KeptRule, TheValueIsWhatFollowsTheNameAndTheParameters)
{
    EXPECT_EQ(RuleLineValue("RRULE:FREQ=HOURLY;INTERVAL=2"), "FREQ=HOURLY;INTERVAL=2");
    EXPECT_EQ(RuleLineValue("RRULE;X-A=\"a:b\";X-B=c:FREQ=DAILY"), "FREQ=DAILY");
}

TEST(KeptRule, AMovedLineMovesItsEndAndItsDaysOfTheWeek)
{
    const QDateTime lateEvening(QDate(2026, 12, 14), QTime(23, 30), Paris);
    const struct {
        const char* what;
        QByteArray line;
        QDateTime start;
        int days;
        qint64 seconds;
        QByteArray moved;
    } cases[] = {
        {"a day and an hour later; the hours picked stay",
         "RRULE:FREQ=WEEKLY;UNTIL=20261231T153000Z;BYDAY=MO,WE;BYHOUR=10", Start, 1, 3600,
         "RRULE:FREQ=WEEKLY;UNTIL=20270101T163000Z;BYDAY=TU,TH;BYHOUR=10"},
        {"positions stay", "RRULE:FREQ=MONTHLY;BYDAY=2SA,-1SU;BYMONTHDAY=8,9,10,11,12,13,14", Start, 1, 0,
         "RRULE:FREQ=MONTHLY;BYDAY=2SU,-1MO;BYMONTHDAY=8,9,10,11,12,13,14"},
        {"two days back, a date", "RRULE:FREQ=DAILY;UNTIL=20261231;BYHOUR=9", Start, -2, 0,
         "RRULE:FREQ=DAILY;UNTIL=20261229;BYHOUR=9"},
        {"a floating end", "RRULE:FREQ=HOURLY;UNTIL=20261231T100000", Start, 0, 1800,
         "RRULE:FREQ=HOURLY;UNTIL=20261231T103000"},
        // On the clocks of Paris: 10:00 of a summer day is 08:00 UTC, however far the winter start.
        {"into the summer", "RRULE:FREQ=HOURLY;UNTIL=20270701T080000Z", Start, 1, 0,
         "RRULE:FREQ=HOURLY;UNTIL=20270702T080000Z"},
        {"past midnight the start's day moves", "RRULE:FREQ=WEEKLY;BYDAY=mo;UNTIL=20261231", lateEvening, 0, 3600,
         "RRULE:FREQ=WEEKLY;BYDAY=TU;UNTIL=20270101"},
        {"an end that would leave the year 9999 stays", "RRULE:FREQ=HOURLY;UNTIL=99991231T235959Z", Start, 1, 0,
         "RRULE:FREQ=HOURLY;UNTIL=99991231T235959Z"},
        {"parameters and unknown parts stay", "RRULE;X-SOURCE=autre:FREQ=WEEKLY;BYDAY=MO;X-PART=1;UNTIL=garbage", Start,
         2, 0, "RRULE;X-SOURCE=autre:FREQ=WEEKLY;BYDAY=WE;X-PART=1;UNTIL=garbage"},
        {"a rule of dates left out", "EXRULE:FREQ=WEEKLY;BYDAY=MO;UNTIL=20261231", Start, 1, 0,
         "EXRULE:FREQ=WEEKLY;BYDAY=TU;UNTIL=20270101"},
        // The dates of an RDATE, in the zone their TZID names: the start's for a name Qt does not know.
        {"dates in the start's zone", "RDATE;TZID=Europe/Paris:20261225T100000,20270102T100000", Start, 1, 3600,
         "RDATE;TZID=Europe/Paris:20261226T110000,20270103T110000"},
        {"a quoted zone", "RDATE;TZID=\"Europe/Paris\":20261225T100000", Start, 0, -1800,
         "RDATE;TZID=\"Europe/Paris\":20261225T093000"},
        {"a zone of the file's own", "RDATE;TZID=Fuseau maison:20261225T100000", Start, 1, 0,
         "RDATE;TZID=Fuseau maison:20261226T100000"},
        {"another zone, moved on the start's clocks", "RDATE;TZID=America/New_York:20261225T100000", Start, 0, 3600,
         "RDATE;TZID=America/New_York:20261225T110000"},
        {"UTC into the summer", "RDATE:20270701T080000Z", Start, 1, 0, "RDATE:20270702T080000Z"},
        {"floating", "RDATE:20261225T100000", Start, 0, 3600, "RDATE:20261225T110000"},
        {"dates", "RDATE;VALUE=DATE:20261225,20270101", Start, -2, 0, "RDATE;VALUE=DATE:20261223,20261230"},
        {"periods keep their length", "RDATE;VALUE=PERIOD:20261225T090000Z/20261225T110000Z,20261226T090000Z/PT2H",
         Start, 0, 1800, "RDATE;VALUE=PERIOD:20261225T093000Z/20261225T113000Z,20261226T093000Z/PT2H"},
        {"what is no date stays", "RDATE:demain,20261225T100000", Start, 1, 0, "RDATE:demain,20261226T100000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MovedRuleLine(c.line, c.start, c.days, c.seconds), c.moved) << c.what;
}

// The views expand the kept lines themselves: the 2nd Saturday at 8:00 and 9:00, besides the start
// that the rule does not give; a rule of every second as far as a search looks through.
TEST(KeptRule, TheViewsExpandTheKeptLinesThemselves)
{
    TAppointment clock;
    clock.Uid = QStringLiteral("horloge@exemple.org");
    clock.Start = Start;
    clock.End = Start;
    clock.Recurrence = RecurrenceOfLines({"RRULE:FREQ=SECONDLY;COUNT=2147483647"}, Start, false);
    TAppointment market = clock;
    market.Uid = QStringLiteral("marche@exemple.org");
    market.Recurrence = RecurrenceOfLines({"RRULE:FREQ=MONTHLY;BYDAY=2SA;BYHOUR=8,9"}, Start, false);
    TAgendaStorage storage(Paris);
    storage.Assign({market, clock});
    QList<QDateTime> markets;
    QList<QDateTime> seconds;
    for (const TOccurrence& occurrence : storage.Occurrences(Start, Start.addYears(1)))
        (occurrence.Item.Uid == market.Uid ? markets : seconds).append(occurrence.Item.Start);
    ASSERT_EQ(markets.size(), 25);
    EXPECT_EQ(markets[0], Start);
    for (int month = 1; month <= 12; ++month) {
        const QDate first(2027, month, 1);
        const QDate secondSaturday = first.addDays((Qt::Saturday - first.dayOfWeek() + 7) % 7 + 7);
        EXPECT_EQ(markets[2 * month - 1], QDateTime(secondSaturday, QTime(8, 0), Paris)) << month;
        EXPECT_EQ(markets[2 * month], QDateTime(secondSaturday, QTime(9, 0), Paris)) << month;
    }
    ASSERT_EQ(seconds.size(), MaxScannedPeriods);
    EXPECT_EQ(seconds.first(), Start);
    EXPECT_EQ(seconds.last(), Start.addSecs(MaxScannedPeriods - 1));
}

} // namespace
} // namespace velmo
