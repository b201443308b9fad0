#pragma once
// The editor of an appointment: "Sujet", "Lieu", the start and the end, "Toute la journée", the
// availability, the alarm choice, the notes and the recurrence. Editing one occurrence of a series
// hides the recurrence. Tests replace the dialog with a hook.
#include "agenda/appointment.h"

#include <QDialog>
#include <QTimeZone>
#include <functional>

namespace velmo {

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
};

// Whether a change to an occurrence of a series applies to it alone or to the whole series.
enum class TOccurrenceChoice { Occurrence, Series, Cancel };
// Asks with the buttons "Cette occurrence", "Toute la série" and "Annuler" (or the test hook).
TOccurrenceChoice AskOccurrenceOrSeries(QWidget* parent, const QString& question);
using TOccurrenceChoiceHook = std::function<TOccurrenceChoice(const QString& question)>;
void SetOccurrenceChoiceHook(TOccurrenceChoiceHook hook);

} // namespace velmo
