#pragma once
// The editor of an appointment: "Sujet", "Lieu", the start and the end, "Toute la journée", the
// availability, the alarm choice, the notes and the recurrence. Editing one occurrence of a series
// hides the recurrence. Tests replace the dialog with a hook.
#include "agenda/appointment.h"
#include "agenda/local_time.h"

#include <QDialog>
#include <QTimeZone>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTimeEdit;

namespace velmo {

class TRecurrenceBox;

enum class TEditOutcome { Cancelled, Saved, Deleted };

struct TEditResult {
    TEditOutcome Outcome = TEditOutcome::Cancelled;
    TAppointment Appointment; // Saved: the edited fields (Uid and RecurrenceId kept)
};

class TAppointmentEditor : public QDialog {
    Q_OBJECT
public:
    // zone: the agenda's time zone, in which the times are shown and entered. occurrenceOnly:
    // one occurrence of a series is edited, without its recurrence.
    TAppointmentEditor(const TAppointment& appointment, const QTimeZone& zone, bool occurrenceOnly,
                       QWidget* parent = nullptr);
    ~TAppointmentEditor() override;

    // The appointment as the fields give it.
    TAppointment Appointment() const;

    // Runs the editor (or the test hook) and says what the user did.
    static TEditResult Edit(QWidget* parent, const TAppointment& appointment, const QTimeZone& zone,
                            bool occurrenceOnly);
    using THook = std::function<TEditResult(const TAppointment& appointment, bool occurrenceOnly)>;
    // An empty hook restores the dialog.
    static void SetHook(THook hook);

    // Checks the fields, says when a time was moved out of a gap of the zone, and closes.
    void OkClick();
    // Asks for confirmation and closes with the outcome Deleted.
    void DeleteClick();
    // Hides the times of an all-day appointment.
    void AllDayClick();

    QLineEdit* Subject;
    QLineEdit* Place;
    QDateEdit* StartDate;
    QTimeEdit* StartTime;
    QDateEdit* EndDate;
    QTimeEdit* EndTime;
    QCheckBox* AllDay;
    // The start on the clocks of the appointment's own zone, when it is not the agenda's
    // (OwnZoneNote); hidden otherwise.
    QLabel* ZoneNote;
    QComboBox* State;
    // The alarm choices of AlarmLabels, in their order, then, for reminders that none of them
    // gives, "Personnalisé : " and their words (alarm_choice.h).
    QComboBox* Label;
    QPlainTextEdit* Notes;
    TRecurrenceBox* Periodicity; // hidden when one occurrence is edited
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;
    QPushButton* ButtonDelete; // only for an appointment already stored

private:
    struct TShownTimes {
        bool AllDay;
        QDate StartDate, EndDate; // EndDate: the last day of an all-day appointment
        QTime StartTime, EndTime;
        bool operator==(const TShownTimes&) const = default;
    };
    struct TEditedTimes {
        TExistingTime Start, End;
    };
    TShownTimes ShownTimes() const;
    void ShowTimes(const TShownTimes& times);
    // The start and the end the fields give in the zone, moved out of its gaps, then put in the
    // appointment's own zones (a timed appointment's: the agenda's zone only shows them); while
    // the fields show the appointment's own times, they are kept as they were.
    TEditedTimes EditedTimes() const;
    // The French sentence that refuses the fields, or an empty one.
    QString Refusal(const TAppointment& edited) const;

    TAppointment original_;
    QTimeZone zone_;
    bool occurrenceOnly_;
    TShownTimes opened_; // the times shown at opening
};

// Whether a change to an occurrence of a series applies to it alone or to the whole series.
enum class TOccurrenceChoice { Occurrence, Series, Cancel };
// Asks with the buttons "Cette occurrence", "Toute la série" and "Annuler" (or the test hook).
TOccurrenceChoice AskOccurrenceOrSeries(QWidget* parent, const QString& question);
using TOccurrenceChoiceHook = std::function<TOccurrenceChoice(const QString& question)>;
void SetOccurrenceChoiceHook(TOccurrenceChoiceHook hook);

} // namespace velmo
