// The group "Périodicité" driven as the user drives it: the days of the month offered from the
// start, the working days, each form shown and given back, the captions that follow the start,
// and a rule the fields cannot express said in words, read-only, until another kind is chosen.
#include "agenda/kept_rule.h"
#include "agenda/recurrence_builders.h"
#include "agenda/ui/recurrence_box.h"
#include "support/qstring_printer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");
// The 13th falls in days 8 to 14, which makes it the second Saturday of March.
const QDate SecondSaturday(2027, 3, 13);
// The fifth Sunday of that month. The box is expected to offer it as the last one, not as a fifth.
const QDate LastSundayOfOctober(2027, 10, 31);

// The box is tested alone, without the editor: SetRecurrence fills the fields for a given start,
// the test changes them, and Recurrence reads them back for a start passed again by the caller.
class RecurrenceBoxTest : public ::testing::Test {
protected:
    // Qt reports a child as visible only if its parents are shown, so without this the checks with
    // isVisible that expect true would fail.
    void SetUp() override { box.show(); }
    // The texts of the form of a day of the week: its position, its day and its month.
    QStringList WeekDayForm() const
    {
        return {box.Position->currentText(), box.PositionDay->currentText(), box.PositionMonth->text()};
    }

    TRecurrenceBox box;
};

TEST_F(RecurrenceBoxTest, AMonthlySeriesOffersTheDaysOfTheStart)
{
    box.SetRecurrence({}, SecondSaturday);
    box.Kind->setCurrentIndex(3);
    EXPECT_TRUE(box.OnStartDay->isChecked());
    EXPECT_EQ(box.OnStartDay->text(), QStringLiteral("le 13 du mois"));
    EXPECT_EQ(box.OnLastDay->text(), QStringLiteral("le dernier jour du mois"));
    EXPECT_EQ(WeekDayForm(), (QStringList{"2e", "samedi", "du mois"}));
    // The position and day are already filled from the start, but stay disabled until the form
    // that uses them is chosen.
    EXPECT_FALSE(box.Position->isEnabled());
    EXPECT_FALSE(box.Days[0]->isVisible());
    EXPECT_EQ(box.Recurrence(SecondSaturday), Every(TRecurrenceKind::Monthly));

    QTest::mouseClick(box.OnWeekDay, Qt::LeftButton);
    EXPECT_TRUE(box.Position->isEnabled());
    EXPECT_EQ(box.Recurrence(SecondSaturday), OnWeekDay(Every(TRecurrenceKind::Monthly), 2, Qt::Saturday));
    // Entry 4 of the positions is the last one, given back as -1. The days begin with Monday at
    // index 0, while the recurrence uses Qt's numbers, where Monday is 1.
    box.Position->setCurrentIndex(4);
    box.PositionDay->setCurrentIndex(0);
    EXPECT_EQ(box.Recurrence(SecondSaturday), OnWeekDay(Every(TRecurrenceKind::Monthly), -1, Qt::Monday));
    QTest::mouseClick(box.OnLastDay, Qt::LeftButton);
    EXPECT_FALSE(box.Position->isEnabled());
    EXPECT_EQ(box.Recurrence(SecondSaturday), OnLastDay(Every(TRecurrenceKind::Monthly)));
}

TEST_F(RecurrenceBoxTest, AYearlySeriesOffersTheDaysOfTheStartsMonth)
{
    box.SetRecurrence({}, LastSundayOfOctober);
    box.Kind->setCurrentIndex(4);
    EXPECT_EQ(box.OnStartDay->text(), QStringLiteral("le 31 octobre"));
    EXPECT_EQ(box.OnLastDay->text(), QStringLiteral("le dernier jour d'octobre"));
    // "d'octobre" also checks the elision before a vowel, where March gives "de mars".
    EXPECT_EQ(WeekDayForm(), (QStringList{"dernier", "dimanche", "d'octobre"}));
    QTest::mouseClick(box.OnWeekDay, Qt::LeftButton);
    EXPECT_EQ(box.Recurrence(LastSundayOfOctober), OnWeekDay(Every(TRecurrenceKind::Yearly), -1, Qt::Sunday));
}

TEST_F(RecurrenceBoxTest, TheWorkingDaysAreDailyFromMondayToFriday)
{
    box.SetRecurrence({}, SecondSaturday);
    box.Kind->setCurrentIndex(1);
    EXPECT_TRUE(box.WorkDays->isVisible());
    // An interval left over from the daily form. It must not reach the result, since the working
    // days are a weekly rule with an interval of 1.
    box.Interval->setValue(3);
    QTest::mouseClick(box.WorkDays, Qt::LeftButton);
    EXPECT_FALSE(box.Interval->isEnabled());
    const TRecurrence workDays = Every(TRecurrenceKind::Weekly, 1, {1, 2, 3, 4, 5});
    EXPECT_EQ(box.Recurrence(SecondSaturday), workDays);

    // The same weekly rule read back must appear as daily with the working days ticked, not as
    // weekly with five days.
    box.SetRecurrence(workDays, SecondSaturday);
    EXPECT_EQ(box.Kind->currentIndex(), 1);
    EXPECT_TRUE(box.WorkDays->isChecked());
    box.Kind->setCurrentIndex(2);
    EXPECT_FALSE(box.WorkDays->isVisible());
    EXPECT_TRUE(box.Days[4]->isChecked());
    // The start is a Saturday, and it must not be added to the five days when the weekly kind
    // takes them over.
    EXPECT_FALSE(box.Days[5]->isChecked());
    EXPECT_EQ(box.Recurrence(SecondSaturday), workDays);
}

TEST_F(RecurrenceBoxTest, EachFormIsShownAndGivenBack)
{
    const struct {
        TRecurrence recurrence;
        // A pointer to member, so each case can name the button expected to be checked before any
        // particular box is involved.
        QRadioButton* TRecurrenceBox::*chosen;
        // When another form is chosen, the weekday fields still show what the start would offer,
        // "2e samedi"; they show the rule's own values only if the rule uses them.
        QStringList weekDayForm;
    } cases[] = {
        {OnWeekDay(Every(TRecurrenceKind::Monthly, 2), 3, Qt::Thursday),
         &TRecurrenceBox::OnWeekDay,
         {"3e", "jeudi", "du mois"}},
        {Counted(OnWeekDay(Every(TRecurrenceKind::Yearly), -1, Qt::Friday), 4),
         &TRecurrenceBox::OnWeekDay,
         {"dernier", "vendredi", "de mars"}},
        {Until(OnLastDay(Every(TRecurrenceKind::Monthly)), QDate(2028, 1, 31)),
         &TRecurrenceBox::OnLastDay,
         {"2e", "samedi", "du mois"}},
        {Every(TRecurrenceKind::Yearly, 2), &TRecurrenceBox::OnStartDay, {"2e", "samedi", "de mars"}},
    };
    for (const auto& c : cases) {
        // The same box serves all the cases, so each call must also clear what the previous rule
        // left, such as the count of 4 or the end date.
        box.SetRecurrence(c.recurrence, SecondSaturday);
        EXPECT_TRUE((box.*c.chosen)->isChecked());
        EXPECT_EQ(WeekDayForm(), c.weekDayForm);
        EXPECT_EQ(box.Position->isEnabled(), c.chosen == &TRecurrenceBox::OnWeekDay);
        EXPECT_EQ(box.Recurrence(SecondSaturday), c.recurrence);
        // Read from the fields as the user left them, it is the same.
        box.Interval->setValue(box.Interval->value() + 1);
        box.Interval->setValue(box.Interval->value() - 1);
        box.Kind->setCurrentIndex(0);
        // The enumerators of TRecurrenceKind follow the order of the list, which lets the kind
        // serve as index. Passing through "none" and back must not lose the form or the end of the
        // series.
        box.Kind->setCurrentIndex(static_cast<int>(c.recurrence.Kind));
        EXPECT_EQ(box.Recurrence(SecondSaturday), c.recurrence);
    }
}

TEST_F(RecurrenceBoxTest, TheCaptionsAndTheOfferedDayFollowTheStart)
{
    box.SetRecurrence(Every(TRecurrenceKind::Monthly), SecondSaturday);
    // 28 March 2027 is both the fourth and the last Sunday of its month, and "dernier" is what the
    // box offers.
    box.SetStart(QDate(2027, 3, 28));
    EXPECT_EQ(box.OnStartDay->text(), QStringLiteral("le 28 du mois"));
    EXPECT_EQ(WeekDayForm(), (QStringList{"dernier", "dimanche", "du mois"}));
    QTest::mouseClick(box.OnWeekDay, Qt::LeftButton);
    // A form chosen stays as it is.
    box.SetStart(QDate(2027, 4, 1));
    // The first of the month is written "1er", the other days as plain numbers.
    EXPECT_EQ(box.OnStartDay->text(), QStringLiteral("le 1er du mois"));
    EXPECT_EQ(WeekDayForm(), (QStringList{"dernier", "dimanche", "du mois"}));
    box.Kind->setCurrentIndex(4);
    EXPECT_EQ(box.OnStartDay->text(), QStringLiteral("le 1er avril"));
    EXPECT_EQ(box.PositionMonth->text(), QStringLiteral("d'avril"));
}

TEST_F(RecurrenceBoxTest, ARuleTheFieldsCannotExpressIsSaidInWordsAndKept)
{
    const QDateTime start(QDate(2027, 1, 12), QTime(19, 0), Paris);
    // Two weekdays in a month and an extra date are both beyond the fields, so the rule is kept
    // and each part has to appear in the note.
    const TRecurrence kept =
        RecurrenceOfLines({"RRULE:FREQ=MONTHLY;BYDAY=2TU,4TU", "RDATE;VALUE=DATE:20271225"}, start, false);
    box.SetRecurrence(kept, start.date(), Paris, false);
    EXPECT_EQ(box.Kind->currentIndex(), TRecurrenceBox::KeptEntry);
    EXPECT_EQ(box.Kind->currentText(), QStringLiteral("Personnalisée"));
    EXPECT_TRUE(box.KeptNote->isVisible());
    EXPECT_EQ(box.KeptNote->text(), QStringLiteral("Règle d'un autre programme, conservée telle quelle : Chaque mois, "
                                                   "le 2e et le 4e mardi, et le 25 décembre 2027"));
    // Its nearest reading, which the user cannot change while the rule stays.
    EXPECT_TRUE(box.OnStartDay->isVisible());
    EXPECT_FALSE(box.OnStartDay->isEnabled());
    EXPECT_FALSE(box.NoEnd->isEnabled());
    // Recurrence must return the kept lines along with the reading. Built from the disabled fields
    // alone, it would be a plain monthly series.
    EXPECT_EQ(box.Recurrence(start.date()), kept);

    box.Kind->setCurrentIndex(3);
    EXPECT_FALSE(box.KeptNote->isVisible());
    EXPECT_TRUE(box.OnWeekDay->isEnabled());
    // The chosen kind starts from the nearest reading, monthly on the start's day; the two
    // Tuesdays and the date of 25 December are gone.
    EXPECT_EQ(box.Recurrence(start.date()), Every(TRecurrenceKind::Monthly));
    // The box still holds the rule after another kind was chosen, so going back to the entry
    // brings it back whole.
    box.Kind->setCurrentIndex(TRecurrenceBox::KeptEntry);
    EXPECT_EQ(box.Recurrence(start.date()), kept);

    // A recurrence the fields express has no such entry.
    box.SetRecurrence(Every(TRecurrenceKind::Daily), start.date());
    // The entry must also disappear from a box that had it, with the fields enabled again, or the
    // previous rule could still be picked for this one.
    EXPECT_EQ(box.Kind->count(), TRecurrenceBox::KeptEntry);
    EXPECT_FALSE(box.KeptNote->isVisible());
    EXPECT_TRUE(box.Interval->isEnabled());
}

} // namespace
} // namespace velmo
