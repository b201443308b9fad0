#pragma once
// The group "Périodicité" of the appointment editor: the kind of repetition, every how many days,
// weeks, months or years, the days of a weekly series, and its end. While the user leaves them as
// they were shown, the recurrence given stays whole, a rule kept as another program wrote it too.
#include "agenda/appointment.h"

#include <QGroupBox>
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
    explicit TRecurrenceBox(QWidget* parent = nullptr);

    // Shows the recurrence of a series that starts on the day start (a kept rule as its fields,
    // with KeptNote).
    void SetRecurrence(const TRecurrence& recurrence, const QDate& start);
    // The recurrence given to SetRecurrence while the fields show it as they did; else the one the
    // fields give to a series that starts on the day start: a weekly one with no day ticked takes
    // the start's day.
    TRecurrence Recurrence(const QDate& start) const;

    QComboBox* Kind;
    QSpinBox* Interval;
    QLabel* Unit;
    std::array<QCheckBox*, 7> Days; // Monday first
    QRadioButton* NoEnd;
    QRadioButton* EndAfter;
    QSpinBox* Count;
    QRadioButton* EndOn;
    QDateEdit* Until;
    // "Règle d'un autre programme, conservée telle quelle : …", while a kept rule stays.
    QLabel* KeptNote;

private:
    TRecurrence FieldsRecurrence(const QDate& start) const;
    bool Untouched() const { return FieldsRecurrence(shownStart_) == shown_; }
    // Shows the fields of the chosen kind.
    void KindChange();
    void FieldChange();

    QWidget* details_;
    QWidget* weekDays_;
    TRecurrence given_;
    TRecurrence shown_; // what the fields gave once given_ was shown
    QDate shownStart_;
};

} // namespace velmo
