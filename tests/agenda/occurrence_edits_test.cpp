// The changes to the storage for one occurrence or for its whole series.
#include "agenda/kept_rule.h"
#include "agenda/occurrence_edits.h"
#include "agenda/recurrence_builders.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");

QDateTime At(int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Paris);
}

// Weekly on Mondays and Wednesdays from Monday 14 December, 10:00 to 11:00, until 31 December; the
// occurrence of the 16th deleted, the one of the 21st moved to 14:00.
class SeriesEdits : public ::testing::Test {
protected:
    void SetUp() override
    {
        TAppointment series;
        series.Uid = QStringLiteral("series@velmo");
        series.Caption = QStringLiteral("Cours");
        series.Start = At(12, 14, 10);
        series.End = At(12, 14, 11);
        series.Recurrence.Kind = TRecurrenceKind::Weekly;
        series.Recurrence.WeekDays = {1, 3};
        series.Recurrence.End = TRecurrenceEnd::OnDate;
        series.Recurrence.Until = QDate(2026, 12, 31);
        series.Exceptions = {At(12, 16, 10)};
        storage.Assign({series});
        TAppointment moved = series;
        moved.Recurrence = TRecurrence();
        moved.Exceptions.clear();
        moved.RecurrenceId = At(12, 21, 10);
        moved.Start = At(12, 21, 14);
        moved.End = At(12, 21, 15);
        storage.SetOccurrence(moved);
    }
    const TAppointment& Series() const { return *storage.Find(QStringLiteral("series@velmo")); }
    // The occurrence of the 14th as a storage that expands series lists it.
    TOccurrence First() const { return {Series(), At(12, 14, 10)}; }

    TAgendaStorage storage{Paris};
};

TEST_F(SeriesEdits, AnOccurrenceIsNamedByItsOriginalStart)
{
    TAppointment single;
    single.Uid = QStringLiteral("single@velmo");
    single.Start = At(12, 15, 9);
    EXPECT_FALSE(OriginalStart({single, QDateTime()}).isValid());
    EXPECT_EQ(OriginalStart(First()), At(12, 14, 10));
    EXPECT_EQ(OriginalStart({Series(), QDateTime()}), At(12, 14, 10)); // a series listed once
    const TAppointment* moved = storage.Find(QStringLiteral("series@velmo"), At(12, 21, 10));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(OriginalStart({*moved, QDateTime()}), At(12, 21, 10));

    const TAppointment alone = OccurrenceAlone(First());
    EXPECT_FALSE(alone.IsRecurring());
    EXPECT_TRUE(alone.Exceptions.isEmpty());
    EXPECT_EQ(alone.RecurrenceId, At(12, 14, 10));
    EXPECT_EQ(alone.Uid, Series().Uid);
}

TEST_F(SeriesEdits, ChangingAnOccurrenceAloneLeavesTheSeries)
{
    const TAppointment before = Series();
    ChangeOccurrence(storage, First(), [](TAppointment& item) { item.Caption = QStringLiteral("Cours annulé"); });
    EXPECT_EQ(Series(), before);
    const TAppointment* changed = storage.Find(QStringLiteral("series@velmo"), At(12, 14, 10));
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->Caption, QStringLiteral("Cours annulé"));
    EXPECT_FALSE(changed->IsRecurring());

    ChangeSeries(storage, QStringLiteral("series@velmo"), [](TAppointment& item) { item.Location = QStringLiteral("Salle 2"); });
    EXPECT_EQ(Series().Location, QStringLiteral("Salle 2"));
    EXPECT_EQ(Series().Recurrence, before.Recurrence);
}

// "Cette occurrence" copies the series' reminders; a label chosen for it alone leaves the series'.
TEST_F(SeriesEdits, AnOccurrenceChangedAloneCarriesTheReminders)
{
    const QList<TReminder> reminders{
        {TTrigger::FromStart, -86400, {}, "BEGIN:VALARM\r\nTRIGGER:-P1D\r\nEND:VALARM\r\n"},
        {TTrigger::FromEnd, 0, {}, "BEGIN:VALARM\r\nTRIGGER;RELATED=END:PT0S\r\nEND:VALARM\r\n"}};
    ChangeSeries(storage, QStringLiteral("series@velmo"), [&](TAppointment& item) { item.Reminders = reminders; });
    EXPECT_EQ(OccurrenceAlone(First()).Reminders, reminders);

    ChangeOccurrence(storage, First(), [](TAppointment& item) { item.Caption = QStringLiteral("Cours annulé"); });
    const TAppointment* changed = storage.Find(QStringLiteral("series@velmo"), At(12, 14, 10));
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->Reminders, reminders);

    ChangeOccurrence(storage, First(), [](TAppointment& item) { item.Reminders.clear(); });
    EXPECT_TRUE(storage.Find(QStringLiteral("series@velmo"), At(12, 14, 10))->Reminders.isEmpty());
    EXPECT_EQ(Series().Reminders, reminders);
}

TEST_F(SeriesEdits, ShiftingASeriesMovesItsDaysExceptionsAndChangedOccurrences)
{
    ShiftSeries(storage, QStringLiteral("series@velmo"), 1, 30 * 60);
    EXPECT_EQ(Series().Start, At(12, 15, 10, 30));
    EXPECT_EQ(Series().End, At(12, 15, 11, 30));
    EXPECT_EQ(Series().Recurrence.WeekDays, (QList<int>{2, 4}));
    EXPECT_EQ(Series().Recurrence.Until, QDate(2027, 1, 1));
    EXPECT_EQ(Series().Exceptions, QList<QDateTime>{At(12, 17, 10, 30)});
    EXPECT_EQ(storage.Find(QStringLiteral("series@velmo"), At(12, 21, 10)), nullptr);
    const TAppointment* moved = storage.Find(QStringLiteral("series@velmo"), At(12, 22, 10, 30));
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->Start, At(12, 22, 14, 30));

    // Back over the start of the week: Monday and Wednesday become Sunday and Tuesday, in order.
    ShiftSeries(storage, QStringLiteral("series@velmo"), -2, 0);
    EXPECT_EQ(Series().Recurrence.WeekDays, (QList<int>{2, 7}));
    EXPECT_EQ(Series().Start, At(12, 13, 10, 30));
}

TEST_F(SeriesEdits, MovingOrResizingTheSeriesFromOneOccurrence)
{
    // The occurrence of the 14th taken to the 15th at 10:30, given in UTC: a day and half an hour
    // on the clocks of the storage's zone.
    MoveSeries(storage, First(), At(12, 15, 10, 30).toUTC());
    EXPECT_EQ(Series().Start, At(12, 15, 10, 30));
    EXPECT_EQ(Series().End, At(12, 15, 11, 30));
    EXPECT_EQ(Series().Recurrence.WeekDays, (QList<int>{2, 4}));
    EXPECT_EQ(Series().Exceptions, QList<QDateTime>{At(12, 17, 10, 30)});
    ASSERT_NE(storage.Find(QStringLiteral("series@velmo"), At(12, 22, 10, 30)), nullptr);

    // The changed occurrence of the 22nd (14:30 to 15:30) taken back to 10:30: its own start is
    // what moves, so the series goes back four hours.
    const TAppointment moved = *storage.Find(QStringLiteral("series@velmo"), At(12, 22, 10, 30));
    MoveSeries(storage, {moved, QDateTime()}, At(12, 22, 10, 30));
    EXPECT_EQ(Series().Start, At(12, 15, 6, 30));

    // Resized from an occurrence: every date of the series lasts as long.
    ResizeSeries(storage, {Series(), At(12, 15, 6, 30)}, At(12, 15, 9, 0));
    EXPECT_EQ(Series().Start, At(12, 15, 6, 30));
    EXPECT_EQ(Series().End, At(12, 15, 9, 0));
}

TEST_F(SeriesEdits, DeletingTheOccurrenceAloneKeepsTheSeries)
{
    DeleteOccurrenceAlone(storage, {*storage.Find(QStringLiteral("series@velmo"), At(12, 21, 10)), At(12, 21, 10)});
    EXPECT_NE(storage.Find(QStringLiteral("series@velmo")), nullptr);
    EXPECT_EQ(storage.Find(QStringLiteral("series@velmo"), At(12, 21, 10)), nullptr);

    TAppointment single;
    single.Uid = QStringLiteral("single@velmo");
    single.Start = At(12, 15, 9);
    single.End = At(12, 15, 10);
    storage.Add(single);
    DeleteOccurrenceAlone(storage, {single, QDateTime()});
    EXPECT_EQ(storage.Find(QStringLiteral("single@velmo")), nullptr);
    EXPECT_NE(storage.Find(QStringLiteral("series@velmo")), nullptr);
}

// "Le 2e samedi" moved a day later is "le 2e dimanche"; "le dernier jour du mois" stays so.
TEST_F(SeriesEdits, ADayOfTheMonthMovesWithItsSeries)
{
    const QString uid = QStringLiteral("marche@velmo");
    const struct {
        TRecurrence recurrence;
        TRecurrence moved;
    } cases[] = {
        {OnWeekDay(Every(TRecurrenceKind::Monthly), 2, Qt::Saturday),
         OnWeekDay(Every(TRecurrenceKind::Monthly), 2, Qt::Sunday)},
        {OnWeekDay(Every(TRecurrenceKind::Yearly), -1, Qt::Sunday),
         OnWeekDay(Every(TRecurrenceKind::Yearly), -1, Qt::Monday)},
        {OnLastDay(Every(TRecurrenceKind::Monthly)), OnLastDay(Every(TRecurrenceKind::Monthly))},
    };
    for (const auto& c : cases) {
        TAppointment series;
        series.Uid = uid;
        series.Start = At(12, 12, 8);
        series.End = At(12, 12, 12);
        series.Recurrence = c.recurrence;
        storage.Assign({series});
        MoveSeries(storage, {series, series.Start}, At(12, 13, 8));
        EXPECT_EQ(storage.Find(uid)->Recurrence, c.moved);
    }
}

// A rule kept as the file gave it (kept_rule.h) stays through the changes that leave its dates
// alone, and moves with its series.
TEST(KeptRuleEdits, ASeriesMovedMovesItsKeptRule)
{
    const QString uid = QStringLiteral("cours@exemple.org");
    TAppointment series;
    series.Uid = uid;
    series.Start = At(12, 14, 10);
    series.End = At(12, 14, 11);
    series.Recurrence =
        RecurrenceOfLines({"RRULE:FREQ=WEEKLY;UNTIL=20261231T153000Z;BYDAY=MO,WE;BYHOUR=10"}, series.Start, false);
    series.Exceptions = {At(12, 16, 10)};
    TAgendaStorage storage{Paris};
    storage.Assign({series});
    const auto stored = [&] { return *storage.Find(uid); };

    ResizeSeries(storage, {series, series.Start}, At(12, 14, 12));
    ChangeSeries(storage, uid, [](TAppointment& item) { item.LabelColor = 0x102030; });
    EXPECT_EQ(stored().End, At(12, 14, 12));
    EXPECT_EQ(stored().Recurrence, series.Recurrence);

    // A day and an hour later: the fields read the moved line as the file will give it.
    MoveSeries(storage, {series, series.Start}, At(12, 15, 11));
    EXPECT_EQ(stored().Start, At(12, 15, 11));
    EXPECT_EQ(stored().Recurrence, Kept(Until(Every(TRecurrenceKind::Weekly, 1, {2, 4}), QDate(2027, 1, 1)),
                                        {"RRULE:FREQ=WEEKLY;UNTIL=20270101T163000Z;BYDAY=TU,TH;BYHOUR=10"}));
    EXPECT_EQ(stored().Exceptions, QList<QDateTime>{At(12, 17, 11)});
}

// A rule of every two hours is a series: an occurrence changed alone becomes its own, and the
// series moved takes its rule, its deleted occurrences and its changed ones with it.
TEST(KeptRuleEdits, AnHourlySeriesMovesWithItsKeptRule)
{
    const QString uid = QStringLiteral("releve@exemple.org");
    TAppointment hourly;
    hourly.Uid = uid;
    hourly.Start = At(12, 14, 9);
    hourly.End = At(12, 14, 9, 15);
    hourly.Recurrence = RecurrenceOfLines({"RRULE:FREQ=HOURLY;INTERVAL=2;UNTIL=20261214T160000Z"}, hourly.Start, false);
    hourly.Exceptions = {At(12, 14, 13)};
    TAgendaStorage storage{Paris};
    storage.Assign({hourly});
    const auto stored = [&] { return *storage.Find(uid); };
    ASSERT_TRUE(IsOfSeries({hourly, QDateTime()}));

    ChangeOccurrence(storage, {hourly, At(12, 14, 11)},
                     [](TAppointment& item) { item.Caption = QStringLiteral("Relevé"); });
    const TAppointment* changed = storage.Find(uid, At(12, 14, 11));
    ASSERT_NE(changed, nullptr);
    EXPECT_EQ(changed->Caption, QStringLiteral("Relevé"));
    EXPECT_FALSE(changed->IsRecurring());
    EXPECT_EQ(stored().Recurrence, hourly.Recurrence);

    MoveSeries(storage, {stored(), At(12, 14, 9)}, At(12, 15, 10));
    EXPECT_EQ(stored().Start, At(12, 15, 10));
    EXPECT_EQ(stored().End, At(12, 15, 10, 15));
    EXPECT_EQ(stored().Recurrence, Kept({}, {"RRULE:FREQ=HOURLY;INTERVAL=2;UNTIL=20261215T170000Z"}));
    EXPECT_EQ(stored().Exceptions, QList<QDateTime>{At(12, 15, 14)});
    EXPECT_NE(storage.Find(uid, At(12, 15, 12)), nullptr);

    // Its start changed in the editor, the rule and what it excludes stay as they are.
    TAppointment edited = stored();
    edited.Caption = QStringLiteral("Relevé");
    edited.Start = At(12, 16, 8);
    edited.End = At(12, 16, 8, 15);
    storage.Replace(edited);
    EXPECT_EQ(stored().Caption, QStringLiteral("Relevé"));
    EXPECT_EQ(stored().Recurrence, Kept({}, {"RRULE:FREQ=HOURLY;INTERVAL=2;UNTIL=20261215T170000Z"}));
    EXPECT_EQ(stored().Exceptions, QList<QDateTime>{At(12, 15, 14)});
}

} // namespace
} // namespace velmo
