// The appointment editor driven as the user drives it: the fields and the recurrence it gives back,
// the refusals that keep it open, the times of the spring gap moved and said, one occurrence edited
// without its series, "Supprimer", the alarm choices, the quarter-hour arrows and the question
// "Cette occurrence" / "Toute la série".
#include "agenda/alarm_labels.h"
#include "agenda/kept_rule.h"
#include "agenda/recurrence_builders.h"
#include "agenda/ui/appointment_editor.h"
#include "agenda/ui/recurrence_box.h"
#include "support/qstring_printer.h"
#include "support/scripted_dialogs.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace velmo {
namespace {

// Paris keeps UTC+1 in December and UTC+2 once the clocks jump on the last Sunday of March, and
// the spring gap test rests on that jump. It is also the agenda zone passed to the editors here,
// so their date and time fields read in Paris time whatever zone the appointment has.
const QTimeZone Paris("Europe/Paris");

// The zone defaults to Paris. Tests on a foreign zone must pass it, since the same clock reading
// is then another instant: 10:00 in New York in December is 16:00 in Paris.
QDateTime At(int year, int month, int day, int hour, int minute, const QTimeZone& zone = Paris)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), zone);
}

// A one-hour appointment on a Monday, which is why the weekly kind finds Days[0] ticked. Its Uid
// is what makes the editor treat it as existing, with the title "Rendez-vous" and a visible delete
// button; tests that need a new appointment clear the Uid or start from an empty TAppointment.
TAppointment Stored()
{
    TAppointment appointment;
    appointment.Uid = QStringLiteral("rdv-1");
    appointment.Caption = QStringLiteral("Dentiste");
    appointment.Start = At(2026, 12, 14, 10, 0);
    appointment.End = At(2026, 12, 14, 11, 0);
    return appointment;
}

// Edit blocks in a modal loop until the editor closes, so a test cannot touch the fields after
// calling it. Run therefore takes the user's gestures as a function, plays them from inside that
// loop, and returns what Edit gave back. Message boxes raised meanwhile are answered by the
// scripted dialogs, and their texts stay readable afterwards.
class AppointmentEditorTest : public ::testing::Test {
protected:
    // Runs Edit with the action played on the editor once it is shown; an editor the action left
    // open is noted and cancelled.
    TEditResult Run(const TAppointment& appointment, bool occurrenceOnly,
                    const std::function<void(TAppointmentEditor&)>& action)
    {
        // The timer has to be armed before Edit is called: with a delay of zero it fires as soon
        // as the dialog's own event loop turns, when the editor is the active modal widget. Armed
        // after Edit, it would not run until the dialog had closed.
        QTimer::singleShot(0, [this, action] {
            auto* editor = qobject_cast<TAppointmentEditor*>(QApplication::activeModalWidget());
            // A failed ASSERT leaves only this lambda, not Run or the test, so the caller still
            // goes on to look at a result.
            ASSERT_NE(editor, nullptr);
            action(*editor);
            // An accepted or deleted appointment has already hidden the editor here, while a
            // refusal or a "No" leaves it visible. The value must be read before the reject below,
            // which hides the editor in either case.
            leftOpen = editor->isVisible();
            if (leftOpen)
                editor->reject();
        });
        // An editor that Run had to reject comes back as Cancelled. That outcome alone does not
        // tell a refusal from a cancellation, so tests of refusals look at leftOpen too.
        return TAppointmentEditor::Edit(nullptr, appointment, Paris, occurrenceOnly);
    }

    // Declared before the three references below, because members are initialised in declaration
    // order and the references bind to parts of this object.
    TScriptedDialogs dialogs{IDYES}; // each question gets answer, Yes unless the test changes it
    // A reference, so clearing it empties the dialogs' own list. Tests that loop over cases must
    // clear it on each turn, otherwise the messages of earlier cases would still be in the
    // comparison.
    QStringList& messages = dialogs.Messages;
    int& lastFlags = dialogs.LastFlags;
    // Writing to it changes the reply given to the next question, as the deletion test does to say
    // No and then Yes.
    int& answer = dialogs.Unanswered;
    // Overwritten by each Run whose action was played, so it speaks of the latest one and must be
    // checked before the next.
    bool leftOpen = false;
};

TEST_F(AppointmentEditorTest, GivesBackAnAllDayWeeklySeries)
{
    // With no Uid the editor opens as a new appointment, which the window title confirms.
    TAppointment fresh;
    fresh.Start = At(2026, 12, 14, 9, 0);
    fresh.End = At(2026, 12, 14, 10, 0);
    const TEditResult result = Run(fresh, false, [](TAppointmentEditor& editor) {
        EXPECT_EQ(editor.windowTitle(), QStringLiteral("Nouveau rendez-vous"));
        QTest::keyClicks(editor.Subject, QStringLiteral("Salon du livre"));
        QTest::keyClicks(editor.Place, QStringLiteral("Lyon"));
        editor.Notes->setPlainText(QStringLiteral("Badge à retirer"));
        QTest::mouseClick(editor.AllDay, Qt::LeftButton);
        EXPECT_FALSE(editor.StartTime->isVisible());
        EXPECT_FALSE(editor.EndTime->isVisible());
        // The field holds the last day included, while the appointment stores an exclusive end: 16
        // December here is saved as 17 December at 00:00.
        editor.EndDate->setDate(QDate(2026, 12, 16));
        editor.State->setCurrentIndex(3);
        editor.Label->setCurrentIndex(3);
        TRecurrenceBox& box = *editor.Periodicity;
        // Entries of the kind list used in these tests: 0 is no recurrence, 1 daily, 2 weekly, 3
        // monthly and 4 yearly.
        box.Kind->setCurrentIndex(2);
        EXPECT_TRUE(box.Days[0]->isChecked()); // the start's Monday
        // Days is indexed from 0 for Monday, but WeekDays counts from 1 as Qt does. Monday already
        // ticked plus Days[2], Wednesday, must therefore give {1, 3}.
        QTest::mouseClick(box.Days[2], Qt::LeftButton);
        QTest::mouseClick(box.EndAfter, Qt::LeftButton);
        box.Count->setValue(5);
        QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
    });
    // ASSERT rather than EXPECT, since the fields compared below mean nothing if the appointment
    // was not saved.
    ASSERT_EQ(result.Outcome, TEditOutcome::Saved);
    EXPECT_TRUE(messages.isEmpty());
    const TAppointment& saved = result.Appointment;
    EXPECT_EQ(saved.Caption, QStringLiteral("Salon du livre"));
    EXPECT_EQ(saved.Location, QStringLiteral("Lyon"));
    EXPECT_EQ(saved.Message, QStringLiteral("Badge à retirer"));
    EXPECT_TRUE(saved.AllDay);
    // The 09:00 typed nowhere but present in the fresh appointment is dropped: an all-day
    // appointment starts at midnight in the agenda's zone.
    EXPECT_EQ(saved.Start, At(2026, 12, 14, 0, 0));
    EXPECT_EQ(saved.End, At(2026, 12, 17, 0, 0));
    EXPECT_EQ(saved.State, TAvailability::OutOfOffice);
    EXPECT_EQ(saved.LabelColor, std::optional<TRgb>(0xA4DE64));
    TRecurrence weekly;
    weekly.Kind = TRecurrenceKind::Weekly;
    weekly.WeekDays = {1, 3};
    weekly.End = TRecurrenceEnd::AfterCount;
    weekly.Count = 5;
    EXPECT_EQ(saved.Recurrence, weekly);

    // The way back: the exclusive end of 17 December at 00:00 must show as the 16th again. If
    // reading and writing did not undo each other, each opening and saving would shift the end by
    // a day.
    const TAppointmentEditor reopened(saved, Paris, false);
    EXPECT_EQ(reopened.EndDate->date(), QDate(2026, 12, 16));
    // This editor is never shown, so isVisible would be false for any field. isHidden tells
    // whether the field itself was hidden.
    EXPECT_TRUE(reopened.StartTime->isHidden());
    EXPECT_EQ(reopened.Appointment(), saved);
}

TEST_F(AppointmentEditorTest, AWeeklySeriesWithNoDayTickedTakesTheStartsDay)
{
    // Run is not needed when only the fields matter: Appointment() reads them without the dialog
    // being shown or closed.
    TAppointmentEditor editor(Stored(), Paris, false);
    editor.Periodicity->Kind->setCurrentIndex(2);
    // Unticks the Monday that came from the stored start, leaving no day at all. The day must then
    // be taken from the start as it stands when the fields are read: 17 December 2026 is a
    // Thursday, hence 4 and not 1.
    editor.Periodicity->Days[0]->setChecked(false);
    editor.StartDate->setDate(QDate(2026, 12, 17));
    editor.EndDate->setDate(QDate(2026, 12, 17));
    EXPECT_EQ(editor.Appointment().Recurrence.WeekDays, QList<int>{4});
}

TEST_F(AppointmentEditorTest, RefusedFieldsKeepTheEditorOpen)
{
    // The label only serves to name the failing case; each fill puts a single field in conflict
    // with the stored start of 14 December at 10:00.
    const struct {
        const char* what;
        std::function<void(TAppointmentEditor&)> fill;
        QString message;
    } cases[] = {
        {"end before start", [](TAppointmentEditor& e) { e.EndTime->setTime(QTime(9, 45)); },
         QStringLiteral("La fin est avant le début.")},
        {"all-day ending the day before",
         [](TAppointmentEditor& e) {
             e.AllDay->setChecked(true);
             // With the exclusive end, the 13th would become 14 December at 00:00, which equals
             // the all-day start instead of preceding it. The case makes sure the check still
             // refuses the dates as the user sees them.
             e.EndDate->setDate(QDate(2026, 12, 13));
         },
         QStringLiteral("La fin est avant le début.")},
        {"until before the start",
         [](TAppointmentEditor& e) {
             e.Periodicity->Kind->setCurrentIndex(1);
             e.Periodicity->EndOn->setChecked(true);
             // One day before the start, so the series would end before its first occurrence. The
             // two fields of the appointment itself are in order, and only the recurrence is
             // refused.
             e.Periodicity->Until->setDate(QDate(2026, 12, 13));
         },
         QStringLiteral("La date « Jusqu'au » de la périodicité est avant le début.")},
    };
    for (const auto& c : cases) {
        messages.clear();
        const TEditResult result = Run(Stored(), false, [&c](TAppointmentEditor& editor) {
            c.fill(editor);
            QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
        });
        // Both are needed: leftOpen proves that OK did not close the editor, and Cancelled that
        // nothing was handed back as saved once Run rejected it.
        EXPECT_TRUE(leftOpen) << c.what;
        EXPECT_EQ(result.Outcome, TEditOutcome::Cancelled) << c.what;
        EXPECT_EQ(messages, QStringList{c.message}) << c.what;
    }
}

TEST_F(AppointmentEditorTest, ATimeOfTheSpringGapIsMovedPastItAndSaid)
{
    // On 28 March 2027 Paris goes from 02:00 straight to 03:00. A time inside that hour is moved
    // forward by the length of the gap, so 02:30 becomes 03:30 and 02:15 becomes 03:15. One case
    // puts the start in the gap and the other the end, because the wording differs; in both the
    // end stays after the start once moved.
    const struct {
        QTime start, end;
        QString message;
        QDateTime savedStart, savedEnd;
    } cases[] = {
        {QTime(2, 30), QTime(4, 0),
         QStringLiteral("L'heure 02:30 n'existe pas le 28/03/2027 (passage à l'heure d'été) : le rendez-vous "
                        "commence à 03:30."),
         At(2027, 3, 28, 3, 30), At(2027, 3, 28, 4, 0)},
        {QTime(1, 0), QTime(2, 15),
         QStringLiteral("L'heure 02:15 n'existe pas le 28/03/2027 (passage à l'heure d'été) : le rendez-vous "
                        "se termine à 03:15."),
         At(2027, 3, 28, 1, 0), At(2027, 3, 28, 3, 15)},
    };
    for (const auto& c : cases) {
        messages.clear();
        const TEditResult result = Run(Stored(), false, [&c](TAppointmentEditor& editor) {
            editor.StartDate->setDate(QDate(2027, 3, 28));
            editor.EndDate->setDate(QDate(2027, 3, 28));
            editor.StartTime->setTime(c.start);
            editor.EndTime->setTime(c.end);
            QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
        });
        // Unlike the refusals, this message does not hold the editor open: the moved time is
        // announced and the appointment saved by the same click.
        ASSERT_EQ(result.Outcome, TEditOutcome::Saved) << qPrintable(c.message);
        EXPECT_EQ(messages, QStringList{c.message});
        // The flags show a plain notice with an OK button, not a question that could be answered
        // No.
        EXPECT_EQ(lastFlags, MB_OK | MB_ICONINFORMATION);
        EXPECT_EQ(result.Appointment.Start, c.savedStart);
        EXPECT_EQ(result.Appointment.End, c.savedEnd);
        // QDateTime compares instants, so the line above would accept the right moment written
        // with another offset. 7200 seconds is UTC+2, summer time, which the end must carry in
        // both cases.
        EXPECT_EQ(result.Appointment.End.offsetFromUtc(), 7200);
    }
}

TEST_F(AppointmentEditorTest, OneOccurrenceIsEditedWithoutItsSeries)
{
    // The occurrence carries the rule, the exceptions and its own identifier. None of them can be
    // seen in this mode, so the test fills them in to prove that they pass through the editor
    // untouched.
    TAppointment occurrence = Stored();
    occurrence.Recurrence.Kind = TRecurrenceKind::Daily;
    occurrence.Recurrence.Interval = 2;
    occurrence.Exceptions = {At(2026, 12, 10, 10, 0)};
    // The moment the series gave this occurrence. It must stay at 10:00 even though the start is
    // moved to 14:00 below, since it is the link between the edited occurrence and its place in
    // the series.
    occurrence.RecurrenceId = At(2026, 12, 14, 10, 0);
    const TEditResult result = Run(occurrence, true, [](TAppointmentEditor& editor) {
        EXPECT_FALSE(editor.Periodicity->isVisible());
        editor.Subject->setText(QStringLiteral("Dentiste (reporté)"));
        editor.StartTime->setTime(QTime(14, 0));
        editor.EndTime->setTime(QTime(15, 0));
        QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
    });
    ASSERT_EQ(result.Outcome, TEditOutcome::Saved);
    // Starting from a copy and changing only the three edited values makes the comparison cover
    // the rest of the appointment as well.
    TAppointment expected = occurrence;
    expected.Caption = QStringLiteral("Dentiste (reporté)");
    expected.Start = At(2026, 12, 14, 14, 0);
    expected.End = At(2026, 12, 14, 15, 0);
    EXPECT_EQ(result.Appointment, expected);
}

// A rule of another program that the fields cannot express is said in words under the kind
// "Personnalisée", its fields disabled, and stays whole while that kind stays chosen (changed and
// changed back is no change); another kind replaces it, from the fields of its nearest reading.
TEST_F(AppointmentEditorTest, ARuleKeptStaysUntilAnotherKindIsChosen)
{
    TAppointment hourly = Stored();
    hourly.Recurrence = RecurrenceOfLines({"RRULE:FREQ=HOURLY;INTERVAL=2"}, hourly.Start, false);
    // KeptLines filled is the sign of a rule the fields cannot express. Without it the checks on
    // the extra entry below would test nothing.
    ASSERT_FALSE(hourly.Recurrence.KeptLines.isEmpty());
    const TEditResult renamed = Run(hourly, false, [](TAppointmentEditor& editor) {
        TRecurrenceBox& box = *editor.Periodicity;
        EXPECT_EQ(box.Kind->currentIndex(), TRecurrenceBox::KeptEntry);
        EXPECT_EQ(box.Kind->currentText(), QStringLiteral("Personnalisée"));
        EXPECT_TRUE(box.KeptNote->isVisible());
        EXPECT_EQ(box.KeptNote->text(),
                  QStringLiteral("Règle d'un autre programme, conservée telle quelle : Toutes les 2 heures"));
        editor.Subject->setText(QStringLiteral("Relevé des compteurs"));
        // The date moves too, to show that a new start does not make the editor rebuild the kept
        // rule from its disabled fields.
        editor.StartDate->setDate(QDate(2026, 12, 15));
        editor.EndDate->setDate(QDate(2026, 12, 15));
        // Changed and changed back is no change.
        box.Kind->setCurrentIndex(1);
        EXPECT_FALSE(box.KeptNote->isVisible());
        box.Kind->setCurrentIndex(TRecurrenceBox::KeptEntry);
        EXPECT_TRUE(box.KeptNote->isVisible());
        QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
    });
    ASSERT_EQ(renamed.Outcome, TEditOutcome::Saved);
    EXPECT_EQ(renamed.Appointment.Caption, QStringLiteral("Relevé des compteurs"));
    EXPECT_EQ(renamed.Appointment.Start, At(2026, 12, 15, 10, 0));
    EXPECT_EQ(renamed.Appointment.Recurrence, hourly.Recurrence);

    // Choosing an ordinary kind gives the rule up: "none" leaves an empty recurrence and "daily" a
    // plain daily one, with no kept line left in either.
    const struct {
        int kind;
        TRecurrence recurrence;
    } replaced[] = {{0, TRecurrence()}, {1, Every(TRecurrenceKind::Daily)}};
    for (const auto& c : replaced) {
        const TEditResult result = Run(hourly, false, [&c](TAppointmentEditor& editor) {
            editor.Periodicity->Kind->setCurrentIndex(c.kind);
            QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
        });
        ASSERT_EQ(result.Outcome, TEditOutcome::Saved);
        EXPECT_EQ(result.Appointment.Recurrence, c.recurrence) << c.kind;
    }

    // A rule the fields read but do not express (an end at 15:30): its nearest reading is shown,
    // disabled, and the weekly kind chosen starts from it.
    TAppointment weekly = Stored();
    // 14:30 UTC is 15:30 in Paris in December. The weekly rhythm and the Monday fit the fields,
    // but the time of day of the end does not, and that is enough for the rule to be kept.
    weekly.Recurrence = RecurrenceOfLines({"RRULE:FREQ=WEEKLY;UNTIL=20261228T143000Z;BYDAY=MO"}, weekly.Start, false);
    const TEditResult fortnightly = Run(weekly, false, [](TAppointmentEditor& editor) {
        TRecurrenceBox& box = *editor.Periodicity;
        EXPECT_TRUE(box.KeptNote->isVisible());
        EXPECT_EQ(box.KeptNote->text(), QStringLiteral("Règle d'un autre programme, conservée telle quelle : Chaque "
                                                       "semaine, le lundi, jusqu'au 28 décembre 2026 à 15:30"));
        EXPECT_TRUE(box.Days[0]->isVisible());
        EXPECT_FALSE(box.Interval->isEnabled());
        EXPECT_FALSE(box.Days[0]->isEnabled());
        // The kind is the same as the one read, but the ordinary entry is another choice than the
        // kept one: it drops the kept lines and opens the fields, which still hold the values read
        // from the rule.
        box.Kind->setCurrentIndex(2);
        EXPECT_FALSE(box.KeptNote->isVisible());
        EXPECT_TRUE(box.Interval->isEnabled());
        box.Interval->setValue(2);
        QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
    });
    // The recurrence holds the nearest reading beside the kept lines. What the user gets is that
    // reading with the new interval and without the lines, so the end date and the Monday survive.
    TRecurrence expected = weekly.Recurrence;
    expected.Interval = 2;
    expected.KeptLines.clear();
    EXPECT_EQ(fortnightly.Appointment.Recurrence, expected);
    EXPECT_TRUE(TAppointmentEditor(Stored(), Paris, false).Periodicity->KeptNote->isHidden());
    // KeptEntry is the index just after the ordinary kinds, so a count equal to it means that the
    // extra entry is not there.
    EXPECT_EQ(TAppointmentEditor(Stored(), Paris, false).Periodicity->Kind->count(), TRecurrenceBox::KeptEntry);

    // A long rule shows its beginning, and is kept whole.
    TAppointment manyDays = Stored();
    // The line is 10,029 characters long: 28 of prefix, 5000 times "1," and the final 2. The note
    // has to stay under 300 and end with an ellipsis, but shortening must touch the text shown and
    // not the line that is saved.
    const QByteArray longRule = "RRULE:FREQ=MONTHLY;BYSETPOS=" + QByteArray("1,").repeated(5000) + "2";
    manyDays.Recurrence = RecurrenceOfLines({longRule}, manyDays.Start, false);
    const TEditResult kept = Run(manyDays, false, [](TAppointmentEditor& editor) {
        const QString note = editor.Periodicity->KeptNote->text();
        EXPECT_LT(note.size(), 300);
        EXPECT_TRUE(note.endsWith(u'…')) << note.toStdString();
        editor.Subject->setText(QStringLiteral("Relevé"));
        QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
    });
    EXPECT_EQ(kept.Appointment.Recurrence.KeptLines, QList<QByteArray>{longRule});
}

TEST_F(AppointmentEditorTest, UntouchedAndTypedTimesKeepTheirOwnZone)
{
    const QTimeZone newYork("America/New_York");
    TAppointment imported = Stored();
    // 10:00 in New York is 15:00 UTC in December, thus 16:00 in the Paris fields.
    imported.Start = At(2026, 12, 14, 10, 0, newYork);
    imported.End = At(2026, 12, 14, 11, 0, newYork);
    TAppointmentEditor editor(imported, Paris, false);
    EXPECT_EQ(editor.StartTime->time(), QTime(16, 0));
    editor.Subject->setText(QStringLiteral("Visioconférence"));
    // The zone is checked on its own because comparing two QDateTime values ignores it: 16:00 in
    // Paris and 10:00 in New York are equal.
    EXPECT_EQ(editor.Appointment().Start.timeZone(), newYork);
    // Typed on the agenda's clocks, the times stay in the appointment's own zone.
    editor.EndTime->setTime(QTime(17, 30));
    EXPECT_EQ(editor.Appointment().Start, At(2026, 12, 14, 16, 0));
    EXPECT_EQ(editor.Appointment().Start.timeZone(), newYork);
    EXPECT_EQ(editor.Appointment().End.timeZone(), newYork);
    // 17:30 typed in Paris time is 11:30 in New York, so the typed value is converted and not
    // merely relabelled with the other zone.
    EXPECT_EQ(editor.Appointment().End.time(), QTime(11, 30));
}

// The stand-up at 09:30 on Tuesdays in Sydney, Monday 23:30 in Paris: the times are typed on the
// agenda's clocks, the days of the series are Sydney's.
TEST_F(AppointmentEditorTest, ASeriesOfAFarZoneKeepsItsZoneAndItsDays)
{
    // Sydney is at UTC+11 in December: 09:30 on Tuesday the 15th is 22:30 UTC on Monday the 14th.
    // The two zones disagree on the day itself, which is what the test needs.
    const QTimeZone sydney("Australia/Sydney");
    TAppointment standUp = Stored();
    standUp.Start = At(2026, 12, 15, 9, 30, sydney);
    standUp.End = At(2026, 12, 15, 9, 45, sydney);
    // No day is given on purpose. The ticked one must come from the start in Sydney, Tuesday, and
    // not from the Monday shown in the date field.
    standUp.Recurrence.Kind = TRecurrenceKind::Weekly;
    const TEditResult result = Run(standUp, false, [](TAppointmentEditor& editor) {
        EXPECT_EQ(editor.StartDate->date(), QDate(2026, 12, 14));
        EXPECT_EQ(editor.StartTime->time(), QTime(23, 30));
        EXPECT_TRUE(editor.Periodicity->Days[1]->isChecked()); // Tuesday
        EXPECT_FALSE(editor.ZoneNote->isHidden());
        EXPECT_EQ(editor.ZoneNote->text(), QStringLiteral("À l'heure de Australia/Sydney : mardi 15 décembre 2026 à "
                                                          "09:30 ; la périodicité suit ce fuseau."));
        // Half an hour earlier in Paris is half an hour earlier in Sydney, 09:00 on the 15th.
        // Changing the interval as well makes the recurrence be read from the fields, where the
        // day must still be Tuesday.
        editor.StartTime->setTime(QTime(23, 0));
        editor.Periodicity->Interval->setValue(2);
        QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
    });
    ASSERT_EQ(result.Outcome, TEditOutcome::Saved);
    EXPECT_EQ(result.Appointment.Start, At(2026, 12, 15, 9, 0, sydney));
    EXPECT_EQ(result.Appointment.Start.timeZone(), sydney);
    EXPECT_EQ(result.Appointment.Recurrence.Interval, 2);
    EXPECT_EQ(result.Appointment.Recurrence.WeekDays, QList<int>{Qt::Tuesday});
}

TEST_F(AppointmentEditorTest, SupprimerAsksThenDeletes)
{
    // No must leave the editor open with nothing deleted, so Run cancels it; Yes closes it with
    // the outcome Deleted.
    for (const int reply : {IDNO, IDYES}) {
        messages.clear();
        answer = reply;
        const TEditResult result = Run(Stored(), false, [](TAppointmentEditor& editor) {
            EXPECT_EQ(editor.windowTitle(), QStringLiteral("Rendez-vous"));
            QTest::mouseClick(editor.ButtonDelete, Qt::LeftButton);
        });
        EXPECT_EQ(messages, QStringList{QStringLiteral("Supprimer ce rendez-vous ?")});
        EXPECT_EQ(lastFlags, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(leftOpen, reply == IDNO);
        EXPECT_EQ(result.Outcome, reply == IDYES ? TEditOutcome::Deleted : TEditOutcome::Cancelled);
    }
    // An appointment without a Uid is not stored yet, so there is nothing to delete and the button
    // is hidden.
    TAppointment fresh = Stored();
    fresh.Uid.clear();
    EXPECT_TRUE(TAppointmentEditor(fresh, Paris, false).ButtonDelete->isHidden());
}

TEST_F(AppointmentEditorTest, TheAlarmListHasTheElevenLabelsAndGivesTheirColours)
{
    TAppointment appointment = Stored();
    appointment.LabelColor = 0x010203; // a colour of no label, as an import may bring
    TAppointmentEditor editor(appointment, Paris, false);
    QStringList captions;
    for (int i = 0; i < editor.Label->count(); ++i)
        captions << editor.Label->itemText(i);
    EXPECT_EQ(captions, (QStringList{"Aucune alarme", "A l'heure exacte", "15 min avant", "30 min avant", "1 h avant",
                                     "2 h avant", "4 h avant", "à 8 h", "à midi", "à 16 h", "à 20 h"}));
    EXPECT_FALSE(editor.Label->itemIcon(7).isNull());
    // Nothing was chosen in the list, so the unknown colour must come back as it was. Reading the
    // colour from the current entry would lose it.
    EXPECT_EQ(editor.Appointment().LabelColor, std::optional<TRgb>(0x010203));
    // Index 0, "Aucune alarme", gives no colour at all rather than a colour standing for none.
    const struct {
        int index;
        std::optional<TRgb> color;
    } choices[] = {{7, 0xD4CE84}, {0, std::nullopt}, {10, 0xFCE674}};
    for (const auto& choice : choices) {
        editor.Label->setCurrentIndex(choice.index);
        EXPECT_EQ(editor.Appointment().LabelColor, choice.color) << choice.index;
    }
}

// Reminders of another calendar: in words at the end of the list, kept until a label is chosen,
// which replaces them; one at a label's moment is that label.
TEST_F(AppointmentEditorTest, RemindersNoLabelGivesAreSaidUntilALabelReplacesThem)
{
    TAppointment appointment = Stored();
    // The colour belongs to "4 h avant", yet the reminders decide what the list shows. Both must
    // come back unchanged while the user leaves the list alone.
    appointment.LabelColor = AlarmLabels()[6].Color;
    // Minus nine days is said as one week and two days, and zero seconds from the end as "à la
    // fin". No label has either moment.
    appointment.Reminders = {{TTrigger::FromStart, -9 * 86400, {}, "BEGIN:VALARM\r\nTRIGGER:-P9D\r\nEND:VALARM\r\n"},
                             {TTrigger::FromEnd, 0, {}, "BEGIN:VALARM\r\nTRIGGER;RELATED=END:PT0S\r\nEND:VALARM\r\n"}};
    const QString custom = QStringLiteral("Personnalisé : 1 semaine et 2 jours avant ; à la fin");

    const TEditResult kept = Run(appointment, false, [&](TAppointmentEditor& editor) {
        // The extra entry follows the labels, so its index equals their number.
        EXPECT_EQ(editor.Label->count(), AlarmLabels().size() + 1);
        EXPECT_EQ(editor.Label->currentText(), custom);
        EXPECT_EQ(editor.Label->currentIndex(), AlarmLabels().size());
        QTest::keyClicks(editor.Subject, QStringLiteral(" (suite)"));
        QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
    });
    ASSERT_EQ(kept.Outcome, TEditOutcome::Saved);
    EXPECT_EQ(kept.Appointment.Caption, QStringLiteral("Dentiste (suite)"));
    EXPECT_EQ(kept.Appointment.Reminders, appointment.Reminders);
    EXPECT_EQ(kept.Appointment.LabelColor, appointment.LabelColor);

    const TEditResult replaced = Run(appointment, false, [](TAppointmentEditor& editor) {
        // Entry 4 is "1 h avant". Choosing it must both empty the reminders and replace the old
        // colour, or the appointment would carry two different alarms.
        editor.Label->setCurrentIndex(4);
        QTest::mouseClick(editor.ButtonOk, Qt::LeftButton);
    });
    ASSERT_EQ(replaced.Outcome, TEditOutcome::Saved);
    EXPECT_TRUE(replaced.Appointment.Reminders.isEmpty());
    EXPECT_EQ(replaced.Appointment.LabelColor, AlarmLabels()[4].Color);

    TAppointmentEditor back(appointment, Paris, false);
    // Leaving the extra entry and coming back must restore the reminders and the old colour, so
    // choosing a label cannot discard them at once.
    back.Label->setCurrentIndex(4);
    back.Label->setCurrentIndex(AlarmLabels().size());
    EXPECT_EQ(back.Appointment(), appointment);

    // Minus 3600 seconds from the start is exactly the label "1 h avant", so no extra entry is
    // added, and that label is shown although the stored colour is still that of "4 h avant".
    appointment.Reminders = {{TTrigger::FromStart, -3600, {}, "BEGIN:VALARM\r\nTRIGGER:-PT1H\r\nEND:VALARM\r\n"}};
    TAppointmentEditor one(appointment, Paris, false);
    EXPECT_EQ(one.Label->count(), AlarmLabels().size());
    EXPECT_EQ(one.Label->currentText(), QStringLiteral("1 h avant"));
    // Showing the label is not choosing it: as long as the user picks nothing, the reminder and
    // its differing colour are given back as they came.
    EXPECT_EQ(one.Appointment(), appointment);
    one.Label->setCurrentIndex(2);
    EXPECT_TRUE(one.Appointment().Reminders.isEmpty());
    EXPECT_EQ(one.Appointment().LabelColor, AlarmLabels()[2].Color);
}

TEST(QuarterTimeEdit, ArrowsGoFromQuarterToQuarterAndAnyMinuteCanBeTyped)
{
    TAppointmentEditor editor(Stored(), Paris, false);
    QTimeEdit* field = editor.StartTime;
    // Off a quarter, an arrow goes to the nearest one in its direction: 10:07 gives 10:15 or
    // 10:00. On a quarter it moves by fifteen minutes, carrying into the hour. The last two cases
    // show that the field stops at the ends of the day instead of wrapping to the other one.
    const struct {
        QTime from;
        Qt::Key key;
        QTime to;
    } steps[] = {
        {QTime(10, 7), Qt::Key_Up, QTime(10, 15)},  {QTime(10, 7), Qt::Key_Down, QTime(10, 0)},
        {QTime(10, 45), Qt::Key_Up, QTime(11, 0)},  {QTime(10, 0), Qt::Key_Down, QTime(9, 45)},
        {QTime(23, 45), Qt::Key_Up, QTime(23, 45)}, {QTime(0, 0), Qt::Key_Down, QTime(0, 0)},
    };
    for (const auto& step : steps) {
        field->setTime(step.from);
        QTest::keyClick(field, step.key);
        EXPECT_EQ(field->time(), step.to) << qPrintable(step.from.toString());
    }
    field->setTime(QTime(8, 0));
    // Typing begins in the hours, and the field passes to the minutes once two digits are in, so
    // "1007" reads as 10:07. The typed minute must not be rounded to a quarter.
    field->setSelectedSection(QDateTimeEdit::HourSection);
    QTest::keyClicks(field, QStringLiteral("1007"));
    EXPECT_EQ(field->time(), QTime(10, 7));
}

TEST(AskOccurrenceOrSeries, TheThreeAnswers)
{
    const auto click = [](const QString& text) {
        // The caption is copied into the returned function, which runs later from the timer, when
        // the parameter no longer exists. The match is exact: a caption that fits no button clicks
        // nothing, and the box would stay open and block the test.
        return [text](QMessageBox& box) {
            for (QAbstractButton* button : box.buttons())
                if (button->text() == text)
                    button->click();
        };
    };
    const struct {
        std::function<void(QMessageBox&)> answer;
        TOccurrenceChoice choice;
    } cases[] = {
        {click(QStringLiteral("Cette occurrence")), TOccurrenceChoice::Occurrence},
        {click(QStringLiteral("Toute la série")), TOccurrenceChoice::Series},
        {click(QStringLiteral("Annuler")), TOccurrenceChoice::Cancel},
        {[](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Escape); }, TOccurrenceChoice::Cancel},
    };
    for (const auto& c : cases) {
        QString shown;
        // Armed before the question is asked, as in Run, because the call below does not return
        // until the box is closed. That also keeps the captured references valid while the
        // function runs.
        QTimer::singleShot(0, [&c, &shown] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            shown = box->text();
            c.answer(*box);
        });
        EXPECT_EQ(AskOccurrenceOrSeries(nullptr, QStringLiteral("Déplacer ce rendez-vous ?")), c.choice);
        EXPECT_EQ(shown, QStringLiteral("Déplacer ce rendez-vous ?"));
    }
}

} // namespace
} // namespace velmo
