// The recurrence group of the appointment editor.
#include "agenda/ui/recurrence_box.h"

#include "agenda/recurrence_words.h"
#include "agenda/ui/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>
#include <iterator>

namespace velmo {

namespace {

QSpinBox* MakeCountField(QWidget* parent)
{
    auto* field = new QSpinBox(parent);
    field->setRange(1, 999);
    return field;
}

QString UnitOf(TRecurrenceKind kind)
{
    switch (kind) {
    case TRecurrenceKind::Daily: return QStringLiteral("jour(s)");
    case TRecurrenceKind::Weekly: return QStringLiteral("semaine(s)");
    case TRecurrenceKind::Monthly: return QStringLiteral("mois");
    case TRecurrenceKind::Yearly: return QStringLiteral("an(s)");
    case TRecurrenceKind::None: break;
    }
    return {};
}

int PositionIndex(int position)
{
    const auto found = std::find(std::begin(OfferedPositions), std::end(OfferedPositions), position);
    return found == std::end(OfferedPositions) ? 0 : int(found - std::begin(OfferedPositions));
}

bool ByMonthDay(TRecurrenceKind kind)
{
    return kind == TRecurrenceKind::Monthly || kind == TRecurrenceKind::Yearly;
}

} // namespace

TRecurrenceBox::TRecurrenceBox(QWidget* parent) : QGroupBox(QStringLiteral("Périodicité"), parent)
{
    Kind = new QComboBox(this);
    Kind->addItems({QStringLiteral("Aucune"), QStringLiteral("Quotidienne"), QStringLiteral("Hebdomadaire"),
                    QStringLiteral("Mensuelle"), QStringLiteral("Annuelle")});
    KeptNote = new QLabel(this);
    KeptNote->setWordWrap(true);

    details_ = new QWidget(this);
    interval_ = new QWidget(details_);
    Interval = MakeCountField(interval_);
    Unit = new QLabel(interval_);
    auto* intervalRow = new QHBoxLayout(interval_);
    intervalRow->setContentsMargins({});
    intervalRow->addWidget(new QLabel(QStringLiteral("Tous les"), interval_));
    intervalRow->addWidget(Interval);
    intervalRow->addWidget(Unit);
    intervalRow->addStretch();
    WorkDays = new QCheckBox(QStringLiteral("Tous les jours ouvrables (du lundi au vendredi)"), details_);

    weekDays_ = new QWidget(details_);
    auto* daysRow = new QHBoxLayout(weekDays_);
    daysRow->setContentsMargins({});
    const char* const dayNames[] = {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
    for (int day = 0; day < 7; ++day) {
        Days[day] = new QCheckBox(QString::fromUtf8(dayNames[day]), weekDays_);
        daysRow->addWidget(Days[day]);
    }
    daysRow->addStretch();

    // Their own parent keeps these three apart from the radio buttons of the end.
    monthDays_ = new QWidget(details_);
    OnStartDay = new QRadioButton(monthDays_);
    OnWeekDay = new QRadioButton(QStringLiteral("le"), monthDays_);
    Position = new QComboBox(monthDays_);
    for (int position : OfferedPositions)
        Position->addItem(PositionWords(position));
    PositionDay = new QComboBox(monthDays_);
    for (int day = Qt::Monday; day <= Qt::Sunday; ++day)
        PositionDay->addItem(WeekDayName(day));
    PositionMonth = new QLabel(monthDays_);
    OnLastDay = new QRadioButton(monthDays_);
    auto* weekDayRow = new QHBoxLayout;
    weekDayRow->addWidget(OnWeekDay);
    weekDayRow->addWidget(Position);
    weekDayRow->addWidget(PositionDay);
    weekDayRow->addWidget(PositionMonth);
    weekDayRow->addStretch();
    auto* monthDaysColumn = new QVBoxLayout(monthDays_);
    monthDaysColumn->setContentsMargins({});
    monthDaysColumn->addWidget(OnStartDay);
    monthDaysColumn->addLayout(weekDayRow);
    monthDaysColumn->addWidget(OnLastDay);

    NoEnd = new QRadioButton(QStringLiteral("Sans fin"), details_);
    EndAfter = new QRadioButton(QStringLiteral("Après"), details_);
    Count = MakeCountField(details_);
    EndOn = new QRadioButton(QStringLiteral("Jusqu'au"), details_);
    Until = MakeDayField(details_);

    auto* grid = new QGridLayout(details_);
    grid->setContentsMargins({});
    grid->addWidget(interval_, 0, 0, 1, 4);
    grid->addWidget(WorkDays, 1, 0, 1, 4);
    grid->addWidget(weekDays_, 2, 0, 1, 4);
    grid->addWidget(monthDays_, 3, 0, 1, 4);
    grid->addWidget(NoEnd, 4, 0);
    grid->addWidget(EndAfter, 5, 0);
    grid->addWidget(Count, 5, 1);
    grid->addWidget(new QLabel(QStringLiteral("occurrence(s)"), details_), 5, 2);
    grid->addWidget(EndOn, 6, 0);
    grid->addWidget(Until, 6, 1, 1, 2);
    grid->setColumnStretch(3, 1);

    auto* column = new QVBoxLayout(this);
    column->addWidget(Kind, 0, Qt::AlignLeft);
    column->addWidget(KeptNote);
    column->addWidget(details_);

    const auto kindChange = [this] { KindChange(); };
    connect(Kind, &QComboBox::currentIndexChanged, this, kindChange);
    connect(WorkDays, &QCheckBox::toggled, this, kindChange);
    connect(OnWeekDay, &QRadioButton::toggled, this, kindChange);
    connect(EndAfter, &QRadioButton::toggled, Count, &QWidget::setEnabled);
    connect(EndOn, &QRadioButton::toggled, Until, &QWidget::setEnabled);
    SetRecurrence({}, {});
}

void TRecurrenceBox::SetRecurrence(const TRecurrence& recurrence, const QDate& start, const QTimeZone& zone,
                                   bool allDay)
{
    given_ = recurrence;
    start_ = start;
    const bool kept = !recurrence.KeptLines.isEmpty();
    KeptNote->setText(QStringLiteral("Règle d'un autre programme, conservée telle quelle : ") +
                      RecurrenceInWords(recurrence.KeptLines, zone, allDay));
    if (kept && Kind->count() == KeptEntry)
        Kind->addItem(QStringLiteral("Personnalisée"));
    else if (!kept && Kind->count() > KeptEntry)
        Kind->removeItem(KeptEntry);
    const TRecurrenceFields fields = FieldsOf(recurrence, start);
    ShowFields(fields);
    Kind->setCurrentIndex(kept ? KeptEntry : static_cast<int>(fields.Kind));
    KindChange();
    shown_ = RecurrenceOf(ShownFields(), start);
    shownStart_ = start;
}

void TRecurrenceBox::SetStart(const QDate& start)
{
    start_ = start;
    if (!OnWeekDay->isChecked()) {
        const TDayPosition offered = StartPosition(start);
        Position->setCurrentIndex(PositionIndex(offered.Position));
        PositionDay->setCurrentIndex(offered.Day - 1);
    }
    ShowCaptions();
}

TRecurrence TRecurrenceBox::Recurrence(const QDate& start) const
{
    return Untouched() ? given_ : RecurrenceOf(ShownFields(), start);
}

TRecurrenceFields TRecurrenceBox::ShownFields() const
{
    TRecurrenceFields fields;
    fields.Kind = ShownKind();
    fields.Interval = Interval->value();
    fields.WorkDays = WorkDays->isChecked();
    for (int day = 0; day < 7; ++day)
        if (Days[day]->isChecked())
            fields.WeekDays << day + 1;
    fields.MonthDay = OnWeekDay->isChecked()   ? TMonthDay::WeekDay
                      : OnLastDay->isChecked() ? TMonthDay::LastDay
                                               : TMonthDay::StartDay;
    fields.Position = {OfferedPositions[std::max(0, Position->currentIndex())], PositionDay->currentIndex() + 1};
    fields.End = EndAfter->isChecked() ? TRecurrenceEnd::AfterCount
                 : EndOn->isChecked()  ? TRecurrenceEnd::OnDate
                                       : TRecurrenceEnd::Never;
    fields.Count = Count->value();
    fields.Until = Until->date();
    return fields;
}

void TRecurrenceBox::ShowFields(const TRecurrenceFields& fields)
{
    Interval->setValue(fields.Interval);
    WorkDays->setChecked(fields.WorkDays);
    for (int day = 0; day < 7; ++day)
        Days[day]->setChecked(fields.WeekDays.contains(day + 1));
    OnStartDay->setChecked(fields.MonthDay == TMonthDay::StartDay);
    OnWeekDay->setChecked(fields.MonthDay == TMonthDay::WeekDay);
    OnLastDay->setChecked(fields.MonthDay == TMonthDay::LastDay);
    Position->setCurrentIndex(PositionIndex(fields.Position.Position));
    PositionDay->setCurrentIndex(std::clamp(fields.Position.Day, 1, 7) - 1);
    NoEnd->setChecked(fields.End == TRecurrenceEnd::Never);
    EndAfter->setChecked(fields.End == TRecurrenceEnd::AfterCount);
    EndOn->setChecked(fields.End == TRecurrenceEnd::OnDate);
    Count->setValue(fields.Count);
    Count->setEnabled(EndAfter->isChecked());
    Until->setDate(fields.Until);
    Until->setEnabled(EndOn->isChecked());
}

TRecurrenceKind TRecurrenceBox::ShownKind() const
{
    // The kept entry shows the fields of the rule's nearest reading.
    if (KeepsLines())
        return FieldsOf(given_, start_).Kind;
    return static_cast<TRecurrenceKind>(std::clamp(Kind->currentIndex(), 0, KeptEntry - 1));
}

bool TRecurrenceBox::KeepsLines() const
{
    return Kind->currentIndex() == KeptEntry;
}

bool TRecurrenceBox::Untouched() const
{
    if (!given_.KeptLines.isEmpty())
        return KeepsLines();
    return RecurrenceOf(ShownFields(), shownStart_) == shown_;
}

void TRecurrenceBox::KindChange()
{
    const TRecurrenceKind kind = ShownKind();
    details_->setVisible(kind != TRecurrenceKind::None);
    details_->setEnabled(!KeepsLines());
    WorkDays->setVisible(kind == TRecurrenceKind::Daily);
    weekDays_->setVisible(kind == TRecurrenceKind::Weekly);
    monthDays_->setVisible(ByMonthDay(kind));
    // The working days are every one of them, each week.
    Interval->setEnabled(kind != TRecurrenceKind::Daily || !WorkDays->isChecked());
    Position->setEnabled(OnWeekDay->isChecked());
    PositionDay->setEnabled(OnWeekDay->isChecked());
    Unit->setText(UnitOf(kind));
    KeptNote->setVisible(KeepsLines());
    ShowCaptions();
}

void TRecurrenceBox::ShowCaptions()
{
    const TRecurrenceKind kind = ShownKind();
    if (!ByMonthDay(kind))
        return;
    OnStartDay->setText(StartDayCaption(kind, start_));
    PositionMonth->setText(PositionMonthCaption(kind, start_));
    OnLastDay->setText(LastDayCaption(kind, start_));
}

} // namespace velmo
