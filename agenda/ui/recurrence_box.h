#pragma once
// The group "Périodicité" of the appointment editor: the kind of repetition, every how many days,
// weeks, months or years, the working days, the days of a weekly series, the day of the month of a
// monthly or yearly one ("le 13 du mois", "le 2e samedi du mois", "le dernier jour du mois"), and
// its end. While the user leaves them as they were shown, the recurrence given stays whole. A rule
// the fields cannot express (kept as another program wrote it) is said in words, the kind
// "Personnalisée", its fields disabled; choosing another kind replaces it.
#include "agenda/appointment.h"
#include "agenda/recurrence_forms.h"

#include <QGroupBox>
#include <QTimeZone>
#include <array>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace velmo {

class TRecurrenceBox : public QGroupBox {
    Q_OBJECT
public:
    // The entry of Kind that keeps the lines of a rule the fields cannot express, after the five
    // kinds (TRecurrenceKind); there while such a rule is given.
    static constexpr int KeptEntry = 5;

    explicit TRecurrenceBox(QWidget* parent = nullptr);

    // Shows the recurrence of a series that starts on the day `start`. Kept lines are said in words
    // (their instants on the clocks of `zone`, without times for an all-day series), over the
    // disabled fields of their nearest reading.
    void SetRecurrence(const TRecurrence& recurrence, const QDate& start, const QTimeZone& zone = QTimeZone::utc(),
                       bool allDay = false);
    // The start changed in the editor: the captions of the days of the month follow it, and so do
    // the position and the day of the week offered until that form is chosen.
    void SetStart(const QDate& start);
    // The recurrence given to SetRecurrence while the fields show it as they did (and while the
    // kept entry is chosen); else the one the fields give to a series that starts on the day start.
    TRecurrence Recurrence(const QDate& start) const;

    QComboBox* Kind; // "Aucune" … "Annuelle", then "Personnalisée" (KeptEntry)
    QSpinBox* Interval;
    QLabel* Unit;
    QCheckBox* WorkDays;            // daily: "Tous les jours ouvrables (du lundi au vendredi)"
    std::array<QCheckBox*, 7> Days; // weekly, Monday first
    QRadioButton* OnStartDay;       // monthly and yearly: "le 13 du mois", "le 13 mars"
    QRadioButton* OnWeekDay;        // "le" [Position] [PositionDay] PositionMonth
    QComboBox* Position;            // "1er" … "4e", "dernier" (OfferedPositions)
    QComboBox* PositionDay;         // "lundi" … "dimanche"
    QLabel* PositionMonth;          // "du mois", "d'octobre"
    QRadioButton* OnLastDay;        // "le dernier jour du mois", "le dernier jour de février"
    QRadioButton* NoEnd;
    QRadioButton* EndAfter;
    QSpinBox* Count;
    QRadioButton* EndOn;
    QDateEdit* Until;
    // "Règle d'un autre programme, conservée telle quelle : " and the rule in words, while it stays.
    QLabel* KeptNote;

private:
    TRecurrenceFields ShownFields() const;
    void ShowFields(const TRecurrenceFields& fields);
    TRecurrenceKind ShownKind() const;
    bool KeepsLines() const;
    bool Untouched() const;
    // Shows the fields of the chosen kind and of the chosen day of the month.
    void KindChange();
    void ShowCaptions();

    QWidget* details_;
    QWidget* interval_;
    QWidget* weekDays_;
    QWidget* monthDays_;
    TRecurrence given_;
    TRecurrence shown_; // what the fields gave once given_ was shown
    QDate shownStart_;
    QDate start_;
};

} // namespace velmo
