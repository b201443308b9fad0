// The storage of the agenda: the dates of its series, the deleted and changed occurrences, the
// instants between which occurrences are listed, and the edits.
#include "agenda/agenda_storage.h"
#include "agenda/recurrence_builders.h"

#include "support/qstring_printer.h"

#include <gtest/gtest.h>
#include <libical/ical.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace velmo {
namespace {

// A zone with summer time is needed here: several tests below depend on days of 23 or 25 hours.
const QTimeZone Paris("Europe/Paris");

// Without a time this is midnight in Paris, which is how most tests write the bounds of a range.
QDateTime At(int year, int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Paris);
}

// The caption repeats the uid so that a listing shows which appointment each line came from. The
// end is counted in elapsed seconds, not in wall-clock time, and zero minutes gives an appointment
// that ends when it starts.
TAppointment Single(const QString& uid, const QDateTime& start, int minutes)
{
    TAppointment appointment;
    appointment.Uid = uid;
    appointment.Caption = uid;
    appointment.Start = start;
    appointment.End = start.addSecs(60LL * minutes);
    return appointment;
}

TAppointment Series(const QString& uid, const QDateTime& start, int minutes, const TRecurrence& recurrence)
{
    TAppointment series = Single(uid, start, minutes);
    series.Recurrence = recurrence;
    return series;
}

// An override is tied to its series by the shared uid and to one occurrence by RecurrenceId, which
// holds the start the rule gave and not the new one. It lasts 30 minutes whatever the length of
// the series, and its caption differs, so a listing cannot confuse it with the occurrence it
// replaces.
TAppointment Override(const TAppointment& series, const QDateTime& original, const QDateTime& start)
{
    TAppointment changed = Single(series.Uid, start, 30);
    changed.Caption = series.Caption + QStringLiteral(" changé");
    changed.RecurrenceId = original;
    return changed;
}

// With neither Counted nor Until around it, this rule has no end, so a test must bound it by the
// range it asks for.
TRecurrence Daily(int interval = 1)
{
    return Every(TRecurrenceKind::Daily, interval);
}

// The text shows the wall clock of the instant's own zone and no offset. Instants that may be held
// in another zone have to be converted to Paris first, or equal instants would print differently.
QStringList Days(const QList<QDateTime>& instants)
{
    QStringList days;
    for (const QDateTime& instant : instants)
        days << instant.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    return days;
}

// "start", or "start (original start)" for an occurrence of a series.
QStringList Listed(const QList<TOccurrence>& occurrences)
{
    QStringList listed;
    for (const TOccurrence& occurrence : occurrences) {
        QString text = occurrence.Item.Caption + QLatin1Char(' ') +
                       occurrence.Item.Start.toString(QStringLiteral("MM-dd HH:mm"));
        // The original start is what tells a moved occurrence from a regular one: "s changé 05-12
        // 15:00 (05-12 10:00)" stands for the 10:00 occurrence shown at 15:00.
        if (occurrence.IsOfSeries())
            text += QStringLiteral(" (") + occurrence.RecurrenceId.toString(QStringLiteral("MM-dd HH:mm")) + QLatin1Char(')');
        listed << text;
    }
    return listed;
}

// "start – end" with the UTC offsets, which show the wall-clock times kept across summer time.
QStringList Spans(const QList<TOccurrence>& occurrences)
{
    QStringList spans;
    for (const TOccurrence& occurrence : occurrences)
        spans << occurrence.Item.Start.toString(Qt::ISODate) + QStringLiteral(" – ") +
                     occurrence.Item.End.toString(Qt::ISODate);
    return spans;
}

// The expected dates pin down how a rule is counted. A COUNT covers dates that exist, so monthly
// on the 31st, 4 times, runs on to July. An UNTIL day counts whole, so 23:30 on that day is still
// in. Weeks begin on Monday: of every third week from 1 January 2019, the one of 11 May 2026 is
// the 128th step (384 weeks), and its Sunday is the 17th, not the 10th.
TEST(AgendaStorageDates, EachKindWithItsIntervalAndEnd)
{
    struct Case {
        const char* What;
        QDateTime Start;
        TRecurrence Recurrence;
        // The bounds often lie far from the start, to show that intervals are still counted from
        // it: from 1 January 2015 to 3 May 2026 there are 4140 days, exactly 1380 steps of 3.
        QDateTime From, To;
        QStringList Dates;
    } cases[] = {
        {"every 2 days, 4 times", At(2026, 5, 4, 10), Counted(Daily(2), 4), At(2026, 5, 1), At(2026, 6, 1),
         {"2026-05-04 10:00", "2026-05-06 10:00", "2026-05-08 10:00", "2026-05-10 10:00"}},
        {"daily until a day, late that day included", At(2026, 5, 4, 23, 30), Until(Daily(), QDate(2026, 5, 6)),
         At(2026, 5, 1), At(2026, 6, 1), {"2026-05-04 23:30", "2026-05-05 23:30", "2026-05-06 23:30"}},
        {"every 3 days for ever, begun in 2015", At(2015, 1, 1, 8), Daily(3), At(2026, 5, 1), At(2026, 5, 11),
         {"2026-05-03 08:00", "2026-05-06 08:00", "2026-05-09 08:00"}},
        {"every 2 weeks until a Monday", At(2026, 5, 4, 9), Until(Every(TRecurrenceKind::Weekly, 2), QDate(2026, 6, 1)),
         At(2026, 4, 1), At(2026, 7, 1), {"2026-05-04 09:00", "2026-05-18 09:00", "2026-06-01 09:00"}},
        {"weekly on Monday, Wednesday and Friday, 5 times", At(2026, 5, 4, 9),
         Counted(Every(TRecurrenceKind::Weekly, 1, {1, 3, 5}), 5), At(2026, 5, 1), At(2026, 6, 1),
         {"2026-05-04 09:00", "2026-05-06 09:00", "2026-05-08 09:00", "2026-05-11 09:00", "2026-05-13 09:00"}},
        {"every 3 weeks on Tuesday and Sunday, begun in 2019", At(2019, 1, 1, 18),
         Every(TRecurrenceKind::Weekly, 3, {2, 7}), At(2026, 5, 1), At(2026, 6, 1),
         {"2026-05-12 18:00", "2026-05-17 18:00"}},
        {"weekly without days: the start's day", At(2026, 5, 7, 12), Counted(Every(TRecurrenceKind::Weekly), 3),
         At(2026, 5, 1), At(2026, 6, 1), {"2026-05-07 12:00", "2026-05-14 12:00", "2026-05-21 12:00"}},
        {"monthly on the 31st skips the shorter months", At(2027, 1, 31, 10),
         Counted(Every(TRecurrenceKind::Monthly), 4), At(2027, 1, 1), At(2028, 1, 1),
         {"2027-01-31 10:00", "2027-03-31 10:00", "2027-05-31 10:00", "2027-07-31 10:00"}},
        {"every 2 months for ever", At(2025, 11, 15, 10), Every(TRecurrenceKind::Monthly, 2), At(2026, 1, 1),
         At(2026, 7, 1), {"2026-01-15 10:00", "2026-03-15 10:00", "2026-05-15 10:00"}},
        {"yearly on 29 February: leap years only", At(2024, 2, 29, 10), Every(TRecurrenceKind::Yearly),
         At(2024, 1, 1), At(2033, 1, 1), {"2024-02-29 10:00", "2028-02-29 10:00", "2032-02-29 10:00"}},
        {"every 2 years, 3 times", At(2020, 7, 14, 10),
         Counted(Every(TRecurrenceKind::Yearly, 2), 3), At(2019, 1, 1), At(2031, 1, 1),
         {"2020-07-14 10:00", "2022-07-14 10:00", "2024-07-14 10:00"}},
        {"yearly until its last day", At(2020, 12, 25, 20),
         Until(Every(TRecurrenceKind::Yearly), QDate(2022, 12, 25)), At(2019, 1, 1), At(2031, 1, 1),
         {"2020-12-25 20:00", "2021-12-25 20:00", "2022-12-25 20:00"}},
    };
    for (const Case& c : cases) {
        const TAgendaStorage storage(Paris);
        const TAppointment series = Series(QStringLiteral("s"), c.Start, 60, c.Recurrence);
        // The series is passed in and was not added to the storage: SeriesStarts works from its
        // argument.
        EXPECT_EQ(Days(storage.SeriesStarts(series, c.From, c.To)), c.Dates) << c.What;
    }
}

// libical's own dates for a rule text, run from the start to 2031 without skipping ahead; a start
// that the rule does not give is its first date all the same, and the first of its COUNT (RFC
// 5545), which libical's iterator leaves out.
QList<QDateTime> IcalDates(const char* rule, const QDateTime& start)
{
    // The start is written without a zone, so libical reckons in plain wall-clock time. The Paris
    // zone is put on each date afterwards, which keeps the hour the same in summer and winter.
    const QByteArray dtstart = start.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1();
    const icalrecurrencetype recurrence = icalrecurrencetype_from_string(rule);
    icalrecur_iterator* iterator = icalrecur_iterator_new(recurrence, icaltime_from_string(dtstart.constData()));
    QList<QDateTime> dates;
    // A null time marks the end of a rule with COUNT or UNTIL; the year limit stops the rules that
    // have no end.
    for (icaltimetype date = icalrecur_iterator_next(iterator); !icaltime_is_null_time(date) && date.year < 2031;
         date = icalrecur_iterator_next(iterator))
        dates << QDateTime(QDate(date.year, date.month, date.day), QTime(date.hour, date.minute, date.second), Paris);
    icalrecur_iterator_free(iterator);
    // Of the rules below, the one on Monday, Wednesday and Saturday starts on a Thursday, 15 June
    // 2017. libical gives 200 dates without that Thursday; adding it makes 201, so the last one
    // goes. This is right as long as a counted rule ends before 2031, since otherwise the last
    // date in the list would not be the last of the count.
    if (dates.isEmpty() || dates.first() != start) {
        dates.prepend(start);
        if (recurrence.count > 0)
            dates.removeLast();
    }
    return dates;
}

// The storage skips ahead to the weeks asked for and keeps what it found; whatever the order of
// the weeks, they must hold the dates libical gives when it runs the whole rule from its start.
TEST(AgendaStorageDates, AnyWeekInAnyOrderHoldsTheDatesOfTheWholeRule)
{
    // The rule text and the series state the same recurrence twice, once for libical and once for
    // the storage, so both must be edited together. The day given to Until corresponds to an UNTIL
    // at 23:59:59.
    const struct {
        const char* rule;
        TAppointment series;
    } cases[] = {
        {"FREQ=DAILY;INTERVAL=3", Series(QStringLiteral("d3"), At(2015, 3, 7, 9, 30), 60, Daily(3))},
        {"FREQ=DAILY;INTERVAL=2;UNTIL=20270301T235959",
         Series(QStringLiteral("d2"), At(2018, 5, 5, 7), 60, Until(Daily(2), QDate(2027, 3, 1)))},
        {"FREQ=DAILY;COUNT=2500", Series(QStringLiteral("d"), At(2020, 1, 1, 12), 15, Counted(Daily(), 2500))},
        {"FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,FR",
         Series(QStringLiteral("w2"), At(2016, 2, 3, 14), 90,
                Every(TRecurrenceKind::Weekly, 2, {2, 5}))},
        {"FREQ=WEEKLY;INTERVAL=3;BYDAY=MO,WE,SA;COUNT=200",
         Series(QStringLiteral("w3"), At(2017, 6, 15, 18), 60,
                Counted(Every(TRecurrenceKind::Weekly, 3, {1, 3, 6}), 200))},
        {"FREQ=MONTHLY", Series(QStringLiteral("m"), At(2015, 1, 31, 8), 30, Every(TRecurrenceKind::Monthly))},
        {"FREQ=MONTHLY;INTERVAL=2;COUNT=60",
         Series(QStringLiteral("m2"), At(2016, 8, 30, 8), 30,
                Counted(Every(TRecurrenceKind::Monthly, 2), 60))},
        {"FREQ=YEARLY", Series(QStringLiteral("y"), At(2016, 2, 29, 7), 30, Every(TRecurrenceKind::Yearly))},
    };
    // The weeks jump back and forth, and 4 May 2026 comes twice. Several sit on the end of a rule.
    // The 2500 daily dates stop on Wednesday 4 November 2026, so the week of the 2nd holds three.
    // The 200 dates of the three-week rule stop on 3 April 2021, so the week of 19 April, the next
    // one in step, must be empty; not counting the start would put one date there. Others hold a
    // 29 February, or the change to summer time on 29 March 2026.
    const QDate mondays[] = {QDate(2026, 5, 4),  QDate(2026, 4, 27), QDate(2026, 5, 11), QDate(2030, 2, 25),
                             QDate(2017, 10, 2), QDate(2026, 6, 8),  QDate(2026, 5, 4),  QDate(2015, 1, 26),
                             QDate(2026, 11, 2), QDate(2021, 4, 19), QDate(2027, 2, 22), QDate(2027, 3, 1),
                             QDate(2020, 2, 24), QDate(2026, 12, 28), QDate(2026, 3, 23), QDate(2026, 3, 30),
                             QDate(2024, 2, 26)};
    for (const auto& c : cases) {
        const QList<QDateTime> all = IcalDates(c.rule, c.series.Start);
        EXPECT_EQ(Days(TAgendaStorage(Paris).SeriesStarts(c.series, At(2015, 1, 1), At(2031, 1, 1))), Days(all))
            << c.rule;
        // This storage is new, so nothing found by the question over the whole span above can help
        // it.
        const TAgendaStorage storage(Paris);
        for (const QDate& monday : mondays) {
            const QDateTime from(monday, QTime(0, 0), Paris);
            // Adding days keeps midnight as midnight, so the week of 23 March 2026 is an hour
            // short and still ends where the next one begins.
            const QDateTime to = from.addDays(7);
            QList<QDateTime> expected;
            // The filter has the same bounds as SeriesStarts: the start of the week belongs to it,
            // the start of the next does not.
            std::copy_if(all.begin(), all.end(), std::back_inserter(expected),
                         [&](const QDateTime& start) { return start >= from && start < to; });
            EXPECT_EQ(Days(storage.SeriesStarts(c.series, from, to)), Days(expected))
                << c.rule << ' ' << qPrintable(monday.toString(Qt::ISODate));
        }
    }
}

// A deleted date is not made up for at the end: of the four dates 4 to 7 May, three remain once
// the 5th is deleted, and the 8th does not appear.
TEST(AgendaStorageDates, DeletedOccurrencesStillCountAndStartsAreHalfOpen)
{
    TAppointment series = Series(QStringLiteral("s"), At(2026, 5, 4, 10), 60, Counted(Daily(), 4));
    series.Exceptions = {At(2026, 5, 5, 10)};
    TAgendaStorage storage(Paris);
    storage.Add(series);
    EXPECT_EQ(Listed(storage.Occurrences(At(2026, 5, 1), At(2026, 6, 1))),
              (QStringList{"s 05-04 10:00 (05-04 10:00)", "s 05-06 10:00 (05-06 10:00)", "s 05-07 10:00 (05-07 10:00)"}));
    // Both bounds fall exactly on an occurrence. The one at the lower bound is given and the one
    // at the upper bound is not, so adjoining ranges neither repeat nor lose a date. The deleted
    // 5th is missing here too.
    EXPECT_EQ(Days(storage.SeriesStarts(series, At(2026, 5, 4, 10), At(2026, 5, 7, 10))),
              (QStringList{"2026-05-04 10:00", "2026-05-06 10:00"}));
}

// Two separate things are expected of an override: it hides the regular occurrence at its original
// start, and it is listed by its new start. The range runs from 11 to 13 May, so an override whose
// original date lies outside it must still be found. The one moved from the 20th to the 12th joins
// the regular occurrence of the 12th without replacing it.
TEST(AgendaStorageOccurrences, AChangedOccurrenceShowsWhereItWasMoved)
{
    const TAppointment series = Series(QStringLiteral("s"), At(2026, 5, 1, 10), 60, Daily());
    struct Case {
        const char* What;
        QDateTime Original, Moved;
        QStringList Listed;
    } cases[] = {
        {"moved within the week", At(2026, 5, 12, 10), At(2026, 5, 12, 15),
         {"s 05-11 10:00 (05-11 10:00)", "s changé 05-12 15:00 (05-12 10:00)", "s 05-13 10:00 (05-13 10:00)"}},
        {"moved out of the week", At(2026, 5, 12, 10), At(2026, 5, 20, 10),
         {"s 05-11 10:00 (05-11 10:00)", "s 05-13 10:00 (05-13 10:00)"}},
        {"moved into the week from a later one", At(2026, 5, 20, 10), At(2026, 5, 12, 8),
         {"s 05-11 10:00 (05-11 10:00)", "s changé 05-12 08:00 (05-20 10:00)", "s 05-12 10:00 (05-12 10:00)",
          "s 05-13 10:00 (05-13 10:00)"}},
        {"moved into the week from an earlier one", At(2026, 5, 5, 10), At(2026, 5, 11, 9),
         {"s changé 05-11 09:00 (05-05 10:00)", "s 05-11 10:00 (05-11 10:00)", "s 05-12 10:00 (05-12 10:00)",
          "s 05-13 10:00 (05-13 10:00)"}},
    };
    for (const Case& c : cases) {
        TAgendaStorage storage(Paris);
        storage.Assign({series, Override(series, c.Original, c.Moved)});
        EXPECT_EQ(Listed(storage.Occurrences(At(2026, 5, 11), At(2026, 5, 14))), c.Listed) << c.What;
    }
}

// An occurrence keeps the wall-clock time of its series, so the UTC offset changes and the hour
// does not. A timed one keeps its length in elapsed time: 02:30 does not exist on 28 March 2027,
// so that occurrence runs from 03:30 to 04:30, still an hour. An all-day one goes from midnight to
// midnight, even on that day of 23 hours.
TEST(AgendaStorageOccurrences, WallClockTimesAcrossTheChangesOfSummerTime)
{
    // The first day has 24 hours, as the clocks change on the next one; the days after it must
    // follow the calendar rather than repeat this length, or the second would end at 01:00.
    TAppointment allDay = Series(QStringLiteral("d"), At(2027, 3, 27), 24 * 60, Counted(Daily(), 3));
    allDay.AllDay = true;
    struct Case {
        const char* What;
        TAppointment Series;
        QDateTime From, To;
        QStringList Spans;
    } cases[] = {
        {"weekly 10:00 into summer time",
         Series(QStringLiteral("w"), At(2027, 3, 21, 10), 60, Every(TRecurrenceKind::Weekly)),
         At(2027, 3, 20), At(2027, 4, 5),
         {"2027-03-21T10:00:00+01:00 – 2027-03-21T11:00:00+01:00",
          "2027-03-28T10:00:00+02:00 – 2027-03-28T11:00:00+02:00",
          "2027-04-04T10:00:00+02:00 – 2027-04-04T11:00:00+02:00"}},
        {"weekly 10:00 into winter time",
         Series(QStringLiteral("w"), At(2027, 10, 24, 10), 60, Every(TRecurrenceKind::Weekly)),
         At(2027, 10, 23), At(2027, 11, 8),
         {"2027-10-24T10:00:00+02:00 – 2027-10-24T11:00:00+02:00",
          "2027-10-31T10:00:00+01:00 – 2027-10-31T11:00:00+01:00",
          "2027-11-07T10:00:00+01:00 – 2027-11-07T11:00:00+01:00"}},
        {"02:30 skipped by the clocks: an hour later, still an hour long",
         Series(QStringLiteral("g"), At(2027, 3, 27, 2, 30), 60, Daily()), At(2027, 3, 27), At(2027, 3, 30),
         {"2027-03-27T02:30:00+01:00 – 2027-03-27T03:30:00+01:00",
          "2027-03-28T03:30:00+02:00 – 2027-03-28T04:30:00+02:00",
          "2027-03-29T02:30:00+02:00 – 2027-03-29T03:30:00+02:00"}},
        {"02:30 shown twice: the second time, in winter time",
         Series(QStringLiteral("o"), At(2027, 10, 30, 2, 30), 30, Daily()), At(2027, 10, 30), At(2027, 11, 1),
         {"2027-10-30T02:30:00+02:00 – 2027-10-30T03:00:00+02:00",
          "2027-10-31T02:30:00+01:00 – 2027-10-31T03:00:00+01:00"}},
        {"all-day: whole days, the short one included", allDay, At(2027, 3, 27), At(2027, 3, 30),
         {"2027-03-27T00:00:00+01:00 – 2027-03-28T00:00:00+01:00",
          "2027-03-28T00:00:00+01:00 – 2027-03-29T00:00:00+02:00",
          "2027-03-29T00:00:00+02:00 – 2027-03-30T00:00:00+02:00"}},
    };
    for (const Case& c : cases) {
        TAgendaStorage storage(Paris);
        storage.Add(c.Series);
        const QList<TOccurrence> occurrences = storage.Occurrences(c.From, c.To);
        EXPECT_EQ(Spans(occurrences), c.Spans) << c.What;
        // For an unchanged occurrence the two starts are the same instant. This includes the
        // skipped 02:30, whose RecurrenceId is therefore 03:30 as well, the start actually shown.
        for (const TOccurrence& occurrence : occurrences)
            EXPECT_EQ(occurrence.RecurrenceId, occurrence.Item.Start) << c.What;
    }
}

// An appointment is listed if it starts before the end of the range and ends after its start. One
// without duration at the very start has no time inside the range and is listed all the same,
// while one that ends there is not.
TEST(AgendaStorageOccurrences, TheBoundsOfTheRange)
{
    const QDateTime from = At(2026, 5, 11);
    const QDateTime to = At(2026, 5, 12);
    struct Case {
        TAppointment Appointment;
        bool Listed;
    } cases[] = {
        {Single(QStringLiteral("ending at the start of the range"), At(2026, 5, 10, 23), 60), false},
        {Single(QStringLiteral("ending a minute into the range"), At(2026, 5, 10, 23), 61), true},
        {Single(QStringLiteral("without duration at the start of the range"), from, 0), true},
        {Single(QStringLiteral("starting at the end of the range"), to, 60), false},
        {Single(QStringLiteral("without duration at the end of the range"), to, 0), false},
        {Single(QStringLiteral("over the whole range"), At(2026, 5, 10), 3 * 24 * 60), true},
        {Series(QStringLiteral("three days begun on the Saturday before"), At(2026, 5, 9), 3 * 24 * 60,
                Counted(Every(TRecurrenceKind::Weekly), 2)),
         true},
        {Series(QStringLiteral("two days ending at the start of the range"), At(2026, 5, 9), 2 * 24 * 60,
                Counted(Every(TRecurrenceKind::Weekly), 2)),
         false},
    };
    for (const Case& c : cases) {
        TAgendaStorage storage(Paris);
        storage.Add(c.Appointment);
        EXPECT_EQ(storage.Occurrences(from, to).size(), c.Listed ? 1 : 0) << qPrintable(c.Appointment.Uid);
    }
    // A daily appointment from 23:00 to 01:00 touches one day twice: the one begun the evening
    // before reaches in, and that day's own runs out past the end. Both are listed whole, not cut
    // at the bounds.
    TAgendaStorage storage(Paris);
    storage.Add(Series(QStringLiteral("n"), At(2026, 5, 1, 23), 120, Daily()));
    EXPECT_EQ(Listed(storage.Occurrences(from, to)),
              (QStringList{"n 05-10 23:00 (05-10 23:00)", "n 05-11 23:00 (05-11 23:00)"}));
}

// Equal starts keep the order of the storage: the series comes before b at 09:00, and a before c
// at 10:00 although c ends sooner. Occurrences of series and single appointments are sorted
// together.
TEST(AgendaStorageOccurrences, ByStartThenInStorageOrder)
{
    TAgendaStorage storage(Paris);
    storage.Assign({Single(QStringLiteral("a"), At(2026, 5, 11, 10), 30),
                    Series(QStringLiteral("s"), At(2026, 5, 1, 9), 30, Daily()),
                    Single(QStringLiteral("b"), At(2026, 5, 11, 9), 30),
                    Single(QStringLiteral("c"), At(2026, 5, 11, 10), 0)});
    const QList<TOccurrence> occurrences = storage.Occurrences(At(2026, 5, 11), At(2026, 5, 12));
    EXPECT_EQ(Listed(occurrences),
              (QStringList{"s 05-11 09:00 (05-11 09:00)", "b 05-11 09:00", "a 05-11 10:00", "c 05-11 10:00"}));
    // The second entry is b, a single appointment, which has no original start to give.
    EXPECT_FALSE(occurrences[1].RecurrenceId.isValid());
}

// Replace compares each deleted date and each override with the dates of the new rule and drops
// those that no longer match. An override is judged by its original start: with every 2 days from
// the 4th, the one of the 8th stays although it is shown on the 9th, and the one of the 7th goes.
// The match is on the instant, so an hour's shift drops everything and a change of zone drops
// nothing.
TEST(AgendaStorageEdits, AChangedSeriesKeepsWhatStillFallsOnItsDates)
{
    TAppointment series = Series(QStringLiteral("s"), At(2026, 5, 4, 10), 60, Daily());
    series.Exceptions = {At(2026, 5, 5, 10), At(2026, 5, 6, 10)};
    const TAppointment changedDays[] = {Override(series, At(2026, 5, 7, 10), At(2026, 5, 7, 16)),
                                        Override(series, At(2026, 5, 8, 10), At(2026, 5, 9, 16))};
    // Each case edits its own copy of the series, deleted dates included, so the cases do not
    // affect one another.
    const auto changed = [&](auto change) {
        TAppointment edited = series;
        change(edited);
        return edited;
    };
    struct Case {
        const char* What;
        TAppointment Edited;
        QStringList Exceptions, Overridden;
    } cases[] = {
        {"caption only", changed([](TAppointment& s) { s.Caption = QStringLiteral("autre"); }),
         {"2026-05-05 10:00", "2026-05-06 10:00"}, {"2026-05-07 10:00", "2026-05-08 10:00"}},
        {"every 2 days", changed([](TAppointment& s) { s.Recurrence.Interval = 2; }), {"2026-05-06 10:00"},
         {"2026-05-08 10:00"}},
        {"Tuesday and Thursday",
         changed([](TAppointment& s) { s.Recurrence = Every(TRecurrenceKind::Weekly, 1, {2, 4}); }),
         {"2026-05-05 10:00"}, {"2026-05-07 10:00"}},
        {"an hour later", changed([](TAppointment& s) { s.Start = s.Start.addSecs(3600); }), {}, {}},
        {"another zone, the same instants",
         changed([](TAppointment& s) { s.Start = s.Start.toTimeZone(QTimeZone("Europe/London")); }),
         {"2026-05-05 10:00", "2026-05-06 10:00"}, {"2026-05-07 10:00", "2026-05-08 10:00"}},
        {"no longer recurring", changed([](TAppointment& s) { s.Recurrence = TRecurrence(); }), {}, {}},
    };
    for (const Case& c : cases) {
        TAgendaStorage storage(Paris);
        // The other appointment starts at the same instant as the occurrence of the 7th, to show
        // that the dropping goes by uid and not by time alone.
        storage.Assign({series, changedDays[0], changedDays[1], Single(QStringLiteral("other"), At(2026, 5, 7, 10), 60)});
        storage.Replace(c.Edited);
        QList<QDateTime> overridden;
        // The dates are brought to Paris before printing because the London case may leave them in
        // another zone, and Days prints no offset.
        for (const TAppointment& item : storage.Appointments())
            if (item.IsOverride())
                overridden << item.RecurrenceId.toTimeZone(Paris);
        QList<QDateTime> exceptions;
        for (const QDateTime& exception : storage.Find(QStringLiteral("s"))->Exceptions)
            exceptions << exception.toTimeZone(Paris);
        EXPECT_EQ(Days(exceptions), c.Exceptions) << c.What;
        EXPECT_EQ(Days(overridden), c.Overridden) << c.What;
        EXPECT_TRUE(storage.Find(QStringLiteral("other"))) << c.What;
    }
}

// The steps build on one another in a single storage: each expects the state left by the one
// before, so their order matters.
TEST(AgendaStorageEdits, OneOccurrenceChangedThenDeletedThenTheWholeSeries)
{
    TAgendaStorage storage(Paris);
    const TAppointment series = Series(QStringLiteral("s"), At(2026, 5, 4, 10), 60, Daily());
    storage.Assign({series, Single(QStringLiteral("other"), At(2026, 5, 5, 12), 60)});
    const QDateTime fifth = At(2026, 5, 5, 10);

    TAppointment moved = Override(series, fifth, At(2026, 5, 5, 15));
    moved.Recurrence = series.Recurrence; // as copied from the occurrence: an override has none of its own
    storage.SetOccurrence(moved);
    moved.Caption = QStringLiteral("encore changé");
    storage.SetOccurrence(moved);
    // This second override lies just outside the listed day. It is there for the last step, where
    // removing the series has to take a remaining override with it.
    storage.SetOccurrence(Override(series, At(2026, 5, 6, 10), At(2026, 5, 6, 11)));
    ASSERT_TRUE(storage.Find(QStringLiteral("s"), fifth));
    EXPECT_EQ(storage.Find(QStringLiteral("s"), fifth)->Caption, QStringLiteral("encore changé"));
    EXPECT_FALSE(storage.Find(QStringLiteral("s"), fifth)->IsRecurring());
    EXPECT_EQ(Listed(storage.Occurrences(At(2026, 5, 5), At(2026, 5, 6))),
              (QStringList{"other 05-05 12:00", "encore changé 05-05 15:00 (05-05 10:00)"}));

    // Removing an overridden occurrence has two effects: the override goes, and its original start
    // becomes a deleted date. Without the second, the regular occurrence at 10:00 would show
    // again.
    storage.RemoveOccurrence(QStringLiteral("s"), fifth);
    EXPECT_FALSE(storage.Find(QStringLiteral("s"), fifth));
    EXPECT_EQ(storage.Find(QStringLiteral("s"))->Exceptions, QList<QDateTime>{fifth});
    EXPECT_EQ(Listed(storage.Occurrences(At(2026, 5, 5), At(2026, 5, 6))), QStringList{"other 05-05 12:00"});

    storage.Remove(QStringLiteral("s"));
    ASSERT_EQ(storage.Appointments().size(), 1);
    EXPECT_EQ(storage.Appointments()[0].Uid, QStringLiteral("other"));
}

// Add returns the uid under which the appointment is stored, and a caller has to use that one,
// since it can differ from the uid passed in.
TEST(AgendaStorageEdits, NewUidsForEmptyOrTakenOnes)
{
    TAgendaStorage storage(Paris);
    const TAppointment series = Series(QStringLiteral("s"), At(2026, 5, 4, 10), 60, Daily());
    EXPECT_EQ(storage.Add(series), QStringLiteral("s"));
    const QString taken = storage.Add(series);
    const QString empty = storage.Add(Single(QString(), At(2026, 5, 4, 10), 60));
    EXPECT_NE(taken, QStringLiteral("s"));
    EXPECT_TRUE(empty.endsWith(QStringLiteral("@velmo"))) << qPrintable(empty);
    EXPECT_NE(taken, empty);
    // An override shares the uid of its series by design. Giving it a new one would cut it off
    // from the series, so a taken uid is no reason to change it.
    EXPECT_EQ(storage.Add(Override(series, At(2026, 5, 5, 10), At(2026, 5, 5, 11))), QStringLiteral("s"));
}

// The callback reads the storage itself, so each text shows the state at the time of the call and
// proves that the change was already made. An entry is the caption followed by the number of
// deleted dates.
TEST(AgendaStorageEdits, TheOwnerIsToldAfterEachChangeButNotOnLoading)
{
    TAgendaStorage storage(Paris);
    QStringList told;
    storage.SetChangeCallback([&] {
        QStringList state;
        for (const TAppointment& item : storage.Appointments())
            state << item.Caption + QString::number(item.Exceptions.size());
        told << state.join(QLatin1Char(','));
    });
    const TAppointment series = Series(QStringLiteral("s"), At(2026, 5, 4, 10), 60, Daily());
    storage.Assign({series});
    EXPECT_TRUE(told.isEmpty());

    TAppointment renamed = series;
    renamed.Caption = QStringLiteral("r");
    storage.Replace(renamed);
    // A uid that the storage does not hold changes nothing and is not reported, so seven edits
    // give five texts.
    storage.Replace(Single(QStringLiteral("unknown"), At(2026, 5, 4, 10), 60));
    storage.SetOccurrence(Override(renamed, At(2026, 5, 5, 10), At(2026, 5, 5, 11)));
    // Dropping the override and adding the deleted date is told once, as "r1"; the owner sees no
    // state in between.
    storage.RemoveOccurrence(QStringLiteral("s"), At(2026, 5, 5, 10));
    storage.Add(Single(QStringLiteral("a"), At(2026, 5, 6, 10), 60));
    storage.Remove(QStringLiteral("s"));
    storage.Remove(QStringLiteral("unknown"));
    EXPECT_EQ(told, (QStringList{"r0", "r0,r changé0", "r1", "r1,a0", "a0"}));
}

// A series (revision 2) with an overridden occurrence on 05-05 and a single appointment, each
// with the text the file gave it.
struct Loaded {
    // The order of these fields matters: members are initialised in the order of declaration, and
    // the override below is made from the series and the date declared before it.
    TAppointment series = Series(QStringLiteral("s"), At(2026, 5, 4, 10), 60, Daily());
    QDateTime fifth = At(2026, 5, 5, 10);
    TAppointment moved = Override(series, fifth, At(2026, 5, 5, 11));
    TAppointment single = Single(QStringLiteral("a"), At(2026, 5, 6, 10), 60);
    // The 700 milliseconds are there to be lost: the tests expect a LastModified in whole seconds.
    QDateTime now = QDateTime(QDate(2026, 12, 1), QTime(8, 30, 15, 700), QTimeZone::utc());

    // The body runs after all fields are initialised, so the override made from the series does
    // not have revision 2.
    Loaded() { series.Sequence = 2; }

    void Into(TAgendaStorage& storage) const
    {
        TAgendaContent content;
        for (const TAppointment& item : {series, moved, single}) {
            content.Appointments.append(item);
            // Each text contains the caption of its appointment, so a test can tell whose text it
            // found. The second part is a line to be carried along with the appointment.
            content.Texts.insert(AppointmentKey(item), {"texte " + item.Caption.toUtf8(), {"FOO:1\r\n"}});
        }
        content.Kept.Blocks = {"BEGIN:VTODO\r\nEND:VTODO\r\n"};
        storage.Assign(content);
        // The clock refers to this object and is not a copy of the time, so the object must live
        // as long as the storage may use the clock. The tests declare it before the storage for
        // that reason.
        storage.SetClock([this] { return now; });
    }
};

// The new revision is one above the higher of the stored and the passed one, as the cases show: a
// copy with 0 of a series stored with 2 gives 3, and a new override that brings the series' 2
// gives 3 as well. Deleting an occurrence counts as a change of the series, since the series holds
// the deleted dates.
TEST(AgendaStorageRevisions, EachChangeRaisesTheRevisionAndForgetsTheSource)
{
    const Loaded file;
    const struct {
        const char* what;
        std::function<void(TAgendaStorage&)> change;
        QString uid;
        QDateTime recurrenceId;
        int sequence;
    } cases[] = {
        {"Replace", [&](TAgendaStorage& storage) {
             TAppointment renamed = file.single;
             renamed.Caption = QStringLiteral("b");
             storage.Replace(renamed);
         }, "a", {}, 1},
        {"Replace of a series from an older copy", [&](TAgendaStorage& storage) {
             TAppointment renamed = file.series;
             renamed.Caption = QStringLiteral("t");
             renamed.Sequence = 0;
             storage.Replace(renamed);
         }, "s", {}, 3},
        {"RemoveOccurrence", [&](TAgendaStorage& storage) { storage.RemoveOccurrence(QStringLiteral("s"), At(2026, 5, 7, 10)); },
         "s", {}, 3},
        {"SetOccurrence of an override", [&](TAgendaStorage& storage) {
             TAppointment renamed = file.moved;
             renamed.Caption = QStringLiteral("m");
             storage.SetOccurrence(renamed);
         }, "s", file.fifth, 1},
        {"SetOccurrence of a new one, from the series' occurrence", [&](TAgendaStorage& storage) {
             TAppointment alone = Override(file.series, At(2026, 5, 8, 10), At(2026, 5, 8, 12));
             alone.Sequence = file.series.Sequence;
             storage.SetOccurrence(alone);
         }, "s", At(2026, 5, 8, 10), 3},
        {"Add", [&](TAgendaStorage& storage) { storage.Add(Single(QStringLiteral("n"), At(2026, 5, 9, 10), 60)); }, "n", {}, 1},
    };
    for (const auto& c : cases) {
        TAgendaStorage storage(Paris);
        file.Into(storage);
        c.change(storage);
        // An empty original start finds the series or single appointment itself; a valid one finds
        // the override of that date.
        const TAppointment* item = storage.Find(c.uid, c.recurrenceId);
        ASSERT_TRUE(item) << c.what;
        EXPECT_EQ(item->Sequence, c.sequence) << c.what;
        EXPECT_EQ(item->LastModified, QDateTime(QDate(2026, 12, 1), QTime(8, 30, 15), QTimeZone::utc())) << c.what;
        const TAppointmentText text = storage.Texts().value(AppointmentKey(*item));
        // The source is the text as the file had it, which no longer fits a changed appointment.
        // For the added one there is no entry, and the default value passes the same check.
        EXPECT_TRUE(text.Source.isEmpty()) << c.what;
        // An edit must leave its neighbours alone: they keep their source and get no new date of
        // change. The override counts as a neighbour of its series here, as it has a key of its
        // own.
        for (const TAppointment& other : storage.Appointments())
            if (AppointmentKey(other) != AppointmentKey(*item)) {
                EXPECT_EQ(storage.Texts().value(AppointmentKey(other)).Source, "texte " + other.Caption.toUtf8()) << c.what;
                EXPECT_EQ(other.LastModified, QDateTime()) << c.what;
            }
        EXPECT_EQ(storage.Content().Kept.Blocks, QList<QByteArray>{"BEGIN:VTODO\r\nEND:VTODO\r\n"}) << c.what;
    }
}

// The revision is left out of the comparison, so a copy that differs from the stored series by its
// older Sequence is no change. The owner is not told, the stored revision stays at 2 instead of
// falling to 0, and the source text is kept.
TEST(AgendaStorageRevisions, TheSameContentAgainIsNoChange)
{
    const Loaded file;
    TAgendaStorage storage(Paris);
    file.Into(storage);
    int told = 0;
    storage.SetChangeCallback([&] { ++told; });
    TAppointment older = file.series;
    older.Sequence = 0;
    storage.Replace(older);
    storage.SetOccurrence(file.moved);
    EXPECT_EQ(told, 0);
    EXPECT_EQ(storage.Find(QStringLiteral("s"))->Sequence, 2);
    EXPECT_EQ(storage.Texts().value(AppointmentKey(file.series)).Source, "texte s");
}

// Texts are held by key beside the appointments, so each way an appointment can disappear has to
// remove its text too: here an override dropped by Replace, then a single appointment removed
// directly.
TEST(AgendaStorageRevisions, TheTextsOfAppointmentsGoneGoWithThem)
{
    const Loaded file;
    TAgendaStorage storage(Paris);
    file.Into(storage);
    TAppointment later = file.series;
    later.Start = later.Start.addSecs(1800); // the override's date is no longer one of the series
    later.End = later.End.addSecs(1800);
    storage.Replace(later);
    EXPECT_FALSE(storage.Find(QStringLiteral("s"), file.fifth));
    EXPECT_FALSE(storage.Texts().contains(AppointmentKey(file.moved)));
    // A change makes the source outdated but not the carried lines, which belong to the
    // appointment and have to survive the edit.
    EXPECT_EQ(storage.Texts().value(AppointmentKey(file.series)).CarriedLines, QList<QByteArray>{"FOO:1\r\n"});
    storage.Remove(QStringLiteral("a"));
    EXPECT_EQ(storage.Texts().keys(), QList<QString>{AppointmentKey(file.series)});

    // Once the new text has been written, it becomes the source again, in place of the one
    // forgotten by Replace.
    storage.TextsWritten({{AppointmentKey(file.series), "écrit"}});
    EXPECT_EQ(storage.Texts().value(AppointmentKey(file.series)).Source, "écrit");
}

} // namespace
} // namespace velmo
