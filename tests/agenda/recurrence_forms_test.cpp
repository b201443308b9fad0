// The common forms of a series besides "every n days, weeks, months or years": a day of the week by
// its position in the month, the last day of the month, the working days. What the one builder of
// rules writes for each, read back as the same fields (no line kept), and their first dates; the
// position and the day offered from the start, the fields of the editor and their captions.
#include "agenda/agenda_storage.h"
#include "agenda/icalendar_file.h"
#include "agenda/recurrence_builders.h"
#include "agenda/recurrence_forms.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");

QDateTime At(int year, int month, int day, int hour)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Paris);
}

// The RRULE line of the only event of a text (those of its VTIMEZONE before it left out).
std::string RuleLine(const QByteArray& text)
{
    for (const QByteArray& line : text.sliced(text.indexOf("BEGIN:VEVENT")).split('\n'))
        if (line.startsWith("RRULE"))
            return line.trimmed().toStdString();
    return std::string();
}

TEST(RecurrenceForms, EachFormIsWrittenByTheBuilderAndReadBackWithItsDates)
{
    const struct {
        const char* what;
        QDateTime start;
        bool allDay;
        TRecurrence recurrence;
        QByteArray line;
        QStringList dates; // the first four
    } cases[] = {
        {"le 2e samedi de chaque mois",
         At(2027, 3, 13, 10),
         false,
         OnWeekDay(Every(TRecurrenceKind::Monthly), 2, Qt::Saturday),
         "RRULE:FREQ=MONTHLY;BYDAY=2SA",
         {"2027-03-13", "2027-04-10", "2027-05-08", "2027-06-12"}},
        {"le dernier dimanche de chaque mois",
         At(2027, 3, 28, 10),
         false,
         OnWeekDay(Every(TRecurrenceKind::Monthly), -1, Qt::Sunday),
         "RRULE:FREQ=MONTHLY;BYDAY=-1SU",
         {"2027-03-28", "2027-04-25", "2027-05-30", "2027-06-27"}},
        {"tous les 2 mois le 3e jeudi, 3 fois",
         At(2027, 1, 21, 10),
         false,
         Counted(OnWeekDay(Every(TRecurrenceKind::Monthly, 2), 3, Qt::Thursday), 3),
         "RRULE:FREQ=MONTHLY;COUNT=3;INTERVAL=2;BYDAY=3TH",
         {"2027-01-21", "2027-03-18", "2027-05-20"}},
        {"le dernier jour du mois",
         At(2027, 1, 31, 18),
         false,
         OnLastDay(Every(TRecurrenceKind::Monthly)),
         "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1",
         {"2027-01-31", "2027-02-28", "2027-03-31", "2027-04-30"}},
        {"chaque année le dernier dimanche d'octobre",
         At(2027, 10, 31, 9),
         false,
         OnWeekDay(Every(TRecurrenceKind::Yearly), -1, Qt::Sunday),
         "RRULE:FREQ=YEARLY;BYDAY=-1SU;BYMONTH=10",
         {"2027-10-31", "2028-10-29", "2029-10-28", "2030-10-27"}},
        {"chaque année le dernier jour de février, toute la journée, jusqu'en 2031",
         At(2028, 2, 29, 0),
         true,
         Until(OnLastDay(Every(TRecurrenceKind::Yearly)), QDate(2031, 12, 31)),
         "RRULE:FREQ=YEARLY;UNTIL=20311231;BYMONTHDAY=-1;BYMONTH=2",
         {"2028-02-29", "2029-02-28", "2030-02-28", "2031-02-28"}},
        {"tous les jours ouvrables",
         At(2027, 3, 5, 8),
         false,
         Every(TRecurrenceKind::Weekly, 1, {1, 2, 3, 4, 5}),
         "RRULE:FREQ=WEEKLY;BYDAY=MO,TU,WE,TH,FR",
         {"2027-03-05", "2027-03-08", "2027-03-09", "2027-03-10"}},
        // A start that is no date of its form is a date all the same, the first of the series.
        {"le dernier jour du mois, commencé le 13",
         At(2027, 3, 13, 18),
         false,
         OnLastDay(Every(TRecurrenceKind::Monthly)),
         "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1",
         {"2027-03-13", "2027-03-31", "2027-04-30", "2027-05-31"}},
    };
    for (const auto& c : cases) {
        TAppointment series;
        series.Uid = QStringLiteral("forme@velmo");
        series.AllDay = c.allDay;
        series.Start = c.start;
        series.End = c.allDay ? c.start.addDays(1) : c.start.addSecs(3600);
        series.Recurrence = c.recurrence;
        const QByteArray text = WriteICalendar({series});
        EXPECT_EQ(RuleLine(text), c.line.toStdString()) << c.what;
        const QList<TAppointment> read = ReadICalendar(text, Paris);
        ASSERT_EQ(read.size(), 1) << c.what;
        EXPECT_EQ(read[0].Recurrence, c.recurrence) << c.what;

        QStringList dates;
        for (const QDateTime& start : TAgendaStorage(Paris).SeriesStarts(read[0], c.start, c.start.addYears(5))) {
            EXPECT_EQ(start.time(), c.start.time()) << c.what;
            if (dates.size() < c.dates.size())
                dates.append(start.date().toString(Qt::ISODate));
        }
        EXPECT_EQ(dates, c.dates) << c.what;
    }
}

// The start's rank among the same days of the week of its month, the last when none follows.
TEST(RecurrenceForms, TheStartOffersItsPositionInItsMonth)
{
    const struct {
        QDate start;
        TDayPosition offered;
    } cases[] = {
        {QDate(2027, 3, 13), {2, Qt::Saturday}},  {QDate(2027, 3, 1), {1, Qt::Monday}},
        {QDate(2027, 3, 24), {4, Qt::Wednesday}}, {QDate(2027, 3, 25), {-1, Qt::Thursday}},
        {QDate(2027, 3, 28), {-1, Qt::Sunday}},   {QDate(2027, 10, 31), {-1, Qt::Sunday}},
        {QDate(2027, 2, 22), {-1, Qt::Monday}},   {QDate(2027, 2, 21), {3, Qt::Sunday}},
        {QDate(2028, 2, 29), {-1, Qt::Tuesday}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartPosition(c.start), c.offered) << c.start.toString(Qt::ISODate).toStdString();
}

// What the fields show of each recurrence gives it back; the working days are shown as a daily
// series, and every form offers the start's days.
TEST(RecurrenceForms, TheFieldsGiveBackWhatTheyShow)
{
    const QDate start(2027, 3, 13);
    const TRecurrence recurrences[] = {
        {},
        Every(TRecurrenceKind::Daily, 3),
        Every(TRecurrenceKind::Weekly, 1, {1, 2, 3, 4, 5}),
        Every(TRecurrenceKind::Weekly, 2, {1, 2, 3, 4, 5}),
        Counted(Every(TRecurrenceKind::Weekly, 1, {2, 6}), 7),
        OnWeekDay(Every(TRecurrenceKind::Monthly), -1, Qt::Sunday),
        Until(OnLastDay(Every(TRecurrenceKind::Yearly)), QDate(2030, 3, 31)),
        Every(TRecurrenceKind::Yearly, 4),
    };
    for (const TRecurrence& recurrence : recurrences) {
        const TRecurrenceFields fields = FieldsOf(recurrence, start);
        EXPECT_EQ(RecurrenceOf(fields, start), recurrence);
        EXPECT_EQ(fields.Until, recurrence.End == TRecurrenceEnd::OnDate ? recurrence.Until : start);
    }
    const TRecurrenceFields workDays = FieldsOf(Every(TRecurrenceKind::Weekly, 1, {1, 2, 3, 4, 5}), start);
    EXPECT_EQ(workDays.Kind, TRecurrenceKind::Daily);
    EXPECT_TRUE(workDays.WorkDays);
    const TRecurrenceFields monthly = FieldsOf(Every(TRecurrenceKind::Monthly), start);
    EXPECT_EQ(monthly.Position, (TDayPosition{2, Qt::Saturday}));
    EXPECT_EQ(monthly.WeekDays, QList<int>{Qt::Saturday});
    EXPECT_EQ(monthly.Count, DefaultCount);
    // A weekly series with no day ticked takes the start's.
    TRecurrenceFields none = FieldsOf(Every(TRecurrenceKind::Weekly), start);
    none.WeekDays.clear();
    EXPECT_EQ(RecurrenceOf(none, start).WeekDays, QList<int>{Qt::Saturday});
}

TEST(RecurrenceForms, TheCaptionsNameTheStartsDayAndMonth)
{
    const QDate thirteenth(2027, 3, 13);
    const QDate first(2027, 10, 1);
    EXPECT_EQ((QStringList{StartDayCaption(TRecurrenceKind::Monthly, thirteenth),
                           PositionMonthCaption(TRecurrenceKind::Monthly, thirteenth),
                           LastDayCaption(TRecurrenceKind::Monthly, thirteenth)}),
              (QStringList{"le 13 du mois", "du mois", "le dernier jour du mois"}));
    EXPECT_EQ((QStringList{StartDayCaption(TRecurrenceKind::Yearly, first),
                           PositionMonthCaption(TRecurrenceKind::Yearly, first),
                           LastDayCaption(TRecurrenceKind::Yearly, first)}),
              (QStringList{"le 1er octobre", "d'octobre", "le dernier jour d'octobre"}));
}

} // namespace
} // namespace velmo
