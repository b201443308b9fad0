// The editor's day and time fields.
#include "agenda/ui/editor_fields.h"

#include <algorithm>

namespace velmo {

namespace {

constexpr int Quarter = 15;
constexpr int LastQuarter = 24 * 60 - Quarter;

int MinuteOfDay(const QTime& time)
{
    return time.hour() * 60 + time.minute();
}

} // namespace

QDateEdit* MakeDayField(QWidget* parent)
{
    auto* field = new QDateEdit(parent);
    field->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    field->setCalendarPopup(true);
    return field;
}

TQuarterTimeEdit::TQuarterTimeEdit(QWidget* parent) : QTimeEdit(parent)
{
    setDisplayFormat(QStringLiteral("HH:mm"));
}

void TQuarterTimeEdit::stepBy(int steps)
{
    const int minute = MinuteOfDay(time());
    // A time between two quarters first goes to the quarter on the side of the step.
    const int quarter = steps > 0 ? minute / Quarter : (minute + Quarter - 1) / Quarter;
    const int target = std::clamp((quarter + steps) * Quarter, 0, std::max(LastQuarter, minute));
    setTime(QTime(target / 60, target % 60));
}

QAbstractSpinBox::StepEnabled TQuarterTimeEdit::stepEnabled() const
{
    const int minute = MinuteOfDay(time());
    StepEnabled enabled = StepNone;
    if (minute < LastQuarter)
        enabled |= StepUpEnabled;
    if (minute > 0)
        enabled |= StepDownEnabled;
    return enabled;
}

} // namespace velmo
