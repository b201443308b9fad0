#pragma once
// The group "Périodicité" of the appointment editor: the kind of repetition, every how many days,
// weeks, months or years, the days of a weekly series, and its end.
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

    // Shows the recurrence of a series that starts on the day start.
    void SetRecurrence(const TRecurrence& recurrence, const QDate& start);
    // The recurrence the fields give to a series that starts on the day start: a weekly one with
    // no day ticked takes the start's day.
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

private:
    // Shows the fields of the chosen kind.
    void KindChange();

    QWidget* details_;
    QWidget* weekDays_;
};

} // namespace velmo
