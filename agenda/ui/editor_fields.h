#pragma once
// The date and time fields of the appointment editor: days as dd/MM/yyyy with a calendar, times as
// HH:mm whose arrows go from quarter to quarter of an hour (any minute can still be typed).
#include <QDateEdit>
#include <QTimeEdit>

namespace velmo {

QDateEdit* MakeDayField(QWidget* parent);

class TQuarterTimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit TQuarterTimeEdit(QWidget* parent = nullptr);
    // Each step goes to the next (or previous) quarter of an hour, within the day.
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};

} // namespace velmo
