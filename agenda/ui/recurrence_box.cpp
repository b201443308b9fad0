// The recurrence group of the appointment editor.
#include "agenda/ui/recurrence_box.h"

#include "agenda/kept_rule.h"
#include "agenda/ui/editor_fields.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace velmo {

namespace {

constexpr int DefaultCount = 10;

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

} // namespace

TRecurrenceBox::TRecurrenceBox(QWidget* parent) : QGroupBox(QStringLiteral("Périodicité"), parent)
{
    Kind = new QComboBox(this);
    Kind->addItems({QStringLiteral("Aucune"), QStringLiteral("Quotidienne"), QStringLiteral("Hebdomadaire"),
                    QStringLiteral("Mensuelle"), QStringLiteral("Annuelle")});
    KeptNote = new QLabel(this);
    KeptNote->setWordWrap(true);

    details_ = new QWidget(this);
    Interval = MakeCountField(details_);
    Unit = new QLabel(details_);

    weekDays_ = new QWidget(details_);
    auto* daysRow = new QHBoxLayout(weekDays_);
    daysRow->setContentsMargins({});
    const char* const dayNames[] = {"lun.", "mar.", "mer.", "jeu.", "ven.", "sam.", "dim."};
    for (int day = 0; day < 7; ++day) {
        Days[day] = new QCheckBox(QString::fromUtf8(dayNames[day]), weekDays_);
        daysRow->addWidget(Days[day]);
    }
    daysRow->addStretch();

    NoEnd = new QRadioButton(QStringLiteral("Sans fin"), details_);
    EndAfter = new QRadioButton(QStringLiteral("Après"), details_);
    Count = MakeCountField(details_);
    EndOn = new QRadioButton(QStringLiteral("Jusqu'au"), details_);
    Until = MakeDayField(details_);

    auto* grid = new QGridLayout(details_);
    grid->setContentsMargins({});
    grid->addWidget(new QLabel(QStringLiteral("Tous les"), details_), 0, 0);
    grid->addWidget(Interval, 0, 1);
    grid->addWidget(Unit, 0, 2);
    grid->addWidget(weekDays_, 1, 0, 1, 4);
    grid->addWidget(NoEnd, 2, 0);
    grid->addWidget(EndAfter, 3, 0);
    grid->addWidget(Count, 3, 1);
    grid->addWidget(new QLabel(QStringLiteral("occurrence(s)"), details_), 3, 2);
    grid->addWidget(EndOn, 4, 0);
    grid->addWidget(Until, 4, 1, 1, 2);
    grid->setColumnStretch(3, 1);

    auto* column = new QVBoxLayout(this);
    column->addWidget(Kind, 0, Qt::AlignLeft);
    column->addWidget(KeptNote);
    column->addWidget(details_);

    connect(Kind, &QComboBox::currentIndexChanged, this, [this] { KindChange(); });
    connect(EndAfter, &QRadioButton::toggled, Count, &QWidget::setEnabled);
    connect(EndOn, &QRadioButton::toggled, Until, &QWidget::setEnabled);
    const auto fieldChange = [this] { FieldChange(); };
    connect(Kind, &QComboBox::currentIndexChanged, this, fieldChange);
    connect(Interval, &QSpinBox::valueChanged, this, fieldChange);
    for (QCheckBox* day : Days)
        connect(day, &QCheckBox::toggled, this, fieldChange);
    for (QRadioButton* end : {NoEnd, EndAfter, EndOn})
        connect(end, &QRadioButton::toggled, this, fieldChange);
    connect(Count, &QSpinBox::valueChanged, this, fieldChange);
    connect(Until, &QDateEdit::dateChanged, this, fieldChange);
    SetRecurrence({}, {});
}

void TRecurrenceBox::SetRecurrence(const TRecurrence& recurrence, const QDate& start)
{
    given_ = recurrence;
    // A rule may be long (a list of a thousand days): the note shows its beginning.
    constexpr qsizetype ShownRuleLength = 200;
    QStringList values;
    for (const QByteArray& line : recurrence.KeptLines)
        values.append(QString::fromUtf8(RuleLineValue(line)));
    QString rule = values.join(QStringLiteral(" ; "));
    if (rule.size() > ShownRuleLength)
        rule = rule.first(ShownRuleLength) + u'…';
    KeptNote->setText(QStringLiteral("Règle d'un autre programme, conservée telle quelle : %1").arg(rule));
    Kind->setCurrentIndex(static_cast<int>(recurrence.Kind));
    Interval->setValue(recurrence.Interval);
    const QList<int> days = recurrence.WeekDays.isEmpty() ? QList<int>{start.dayOfWeek()} : recurrence.WeekDays;
    for (int day = 0; day < 7; ++day)
        Days[day]->setChecked(days.contains(day + 1));
    NoEnd->setChecked(recurrence.End == TRecurrenceEnd::Never);
    EndAfter->setChecked(recurrence.End == TRecurrenceEnd::AfterCount);
    EndOn->setChecked(recurrence.End == TRecurrenceEnd::OnDate);
    Count->setValue(recurrence.End == TRecurrenceEnd::AfterCount ? recurrence.Count : DefaultCount);
    Count->setEnabled(EndAfter->isChecked());
    Until->setDate(recurrence.End == TRecurrenceEnd::OnDate ? recurrence.Until : start);
    Until->setEnabled(EndOn->isChecked());
    KindChange();
    shown_ = FieldsRecurrence(start);
    shownStart_ = start;
    FieldChange();
}

TRecurrence TRecurrenceBox::Recurrence(const QDate& start) const
{
    return Untouched() ? given_ : FieldsRecurrence(start);
}

TRecurrence TRecurrenceBox::FieldsRecurrence(const QDate& start) const
{
    TRecurrence recurrence;
    recurrence.Kind = static_cast<TRecurrenceKind>(Kind->currentIndex());
    if (recurrence.Kind == TRecurrenceKind::None)
        return recurrence;
    recurrence.Interval = Interval->value();
    if (recurrence.Kind == TRecurrenceKind::Weekly) {
        for (int day = 0; day < 7; ++day)
            if (Days[day]->isChecked())
                recurrence.WeekDays << day + 1;
        if (recurrence.WeekDays.isEmpty())
            recurrence.WeekDays << start.dayOfWeek();
    }
    if (EndAfter->isChecked()) {
        recurrence.End = TRecurrenceEnd::AfterCount;
        recurrence.Count = Count->value();
    } else if (EndOn->isChecked()) {
        recurrence.End = TRecurrenceEnd::OnDate;
        recurrence.Until = Until->date();
    }
    return recurrence;
}

void TRecurrenceBox::KindChange()
{
    const auto kind = static_cast<TRecurrenceKind>(Kind->currentIndex());
    details_->setVisible(kind != TRecurrenceKind::None);
    weekDays_->setVisible(kind == TRecurrenceKind::Weekly);
    Unit->setText(UnitOf(kind));
}

void TRecurrenceBox::FieldChange()
{
    KeptNote->setVisible(!given_.KeptLines.isEmpty() && Untouched());
}

} // namespace velmo
