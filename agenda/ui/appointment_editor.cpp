// The appointment editor and the question "Cette occurrence" / "Toute la série".
#include "agenda/ui/appointment_editor.h"

#include "agenda/alarm_choice.h"
#include "agenda/alarm_labels.h"
#include "agenda/shown_times.h"
#include "agenda/ui/editor_fields.h"
#include "agenda/ui/recurrence_box.h"
#include "common/ui/message_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace velmo {

namespace {

// The dialog's result when the appointment was deleted (beside Accepted and Rejected).
constexpr int DeletedResult = 2;
const QTime Midnight(0, 0);

TAppointmentEditor::THook& EditorHook()
{
    static TAppointmentEditor::THook hook;
    return hook;
}

TOccurrenceChoiceHook& OccurrenceChoiceHook()
{
    static TOccurrenceChoiceHook hook;
    return hook;
}

QIcon Swatch(const std::optional<TRgb>& color)
{
    QPixmap pixmap(12, 12);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::darkGray);
    painter.setBrush(color ? QBrush(QColor::fromRgb(*color)) : QBrush(Qt::NoBrush));
    painter.drawRect(0, 0, 11, 11);
    return QIcon(pixmap);
}

// The entry shown for the appointment's alarm: its label's, or the one after the labels, which
// says its reminders.
int ShownAlarmEntry(const TAppointment& appointment)
{
    return ShownAlarmLabel(appointment).value_or(int(AlarmLabels().size()));
}

QComboBox* MakeLabelList(QWidget* parent, const TAppointment& appointment, const QTimeZone& zone)
{
    auto* list = new QComboBox(parent);
    for (const TAlarmLabel& label : AlarmLabels())
        list->addItem(Swatch(label.Color), label.Caption);
    if (!ShownAlarmLabel(appointment))
        list->addItem(Swatch(appointment.LabelColor), CustomAlarmCaption(appointment, zone));
    list->setCurrentIndex(ShownAlarmEntry(appointment));
    return list;
}

QString WithoutSeconds(const QTime& time)
{
    return time.toString(QStringLiteral("HH:mm"));
}

QString GapMessage(const QDate& date, const QTime& typed, const QDateTime& moved, const QString& verb)
{
    return QStringLiteral("L'heure %1 n'existe pas le %2 (passage à l'heure d'été) : le rendez-vous %3 à %4.")
        .arg(WithoutSeconds(typed), date.toString(QStringLiteral("dd/MM/yyyy")), verb, WithoutSeconds(moved.time()));
}

} // namespace

TAppointmentEditor::TAppointmentEditor(const TAppointment& appointment, const QTimeZone& zone, bool occurrenceOnly,
                                       QWidget* parent)
    : QDialog(parent), original_(appointment), zone_(zone), occurrenceOnly_(occurrenceOnly)
{
    setWindowTitle(appointment.Uid.isEmpty() && appointment.Caption.isEmpty() ? QStringLiteral("Nouveau rendez-vous")
                                                                               : QStringLiteral("Rendez-vous"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    Subject = new QLineEdit(appointment.Caption, this);
    Place = new QLineEdit(appointment.Location, this);
    StartDate = MakeDayField(this);
    StartTime = new TQuarterTimeEdit(this);
    EndDate = MakeDayField(this);
    EndTime = new TQuarterTimeEdit(this);
    AllDay = new QCheckBox(QStringLiteral("Toute la journée"), this);
    ZoneNote = new QLabel(OwnZoneNote(appointment, zone), this);
    ZoneNote->setWordWrap(true);
    ZoneNote->setVisible(!ZoneNote->text().isEmpty());
    State = new QComboBox(this);
    for (TAvailability state : {TAvailability::Free, TAvailability::Tentative, TAvailability::Busy, TAvailability::OutOfOffice})
        State->addItem(AvailabilityCaption(state));
    State->setCurrentIndex(static_cast<int>(appointment.State));
    Label = MakeLabelList(this, appointment, zone);
    Notes = new QPlainTextEdit(appointment.Message, this);
    Periodicity = new TRecurrenceBox(this);
    ButtonOk = new QPushButton(QStringLiteral("OK"), this);
    ButtonOk->setDefault(true);
    ButtonCancel = new QPushButton(QStringLiteral("Annuler"), this);
    ButtonDelete = new QPushButton(QStringLiteral("Supprimer"), this);
    ButtonDelete->setVisible(!appointment.Uid.isEmpty());

    auto* fields = new QGridLayout;
    const auto addRow = [this, fields](const QString& caption, const QList<QWidget*>& widgets, int lastSpan) {
        const int row = fields->rowCount();
        fields->addWidget(new QLabel(caption, this), row, 0);
        for (int i = 0; i < widgets.size(); ++i)
            fields->addWidget(widgets[i], row, 1 + i, 1, i + 1 == widgets.size() ? lastSpan : 1);
    };
    addRow(QStringLiteral("Sujet"), {Subject}, 3);
    addRow(QStringLiteral("Lieu"), {Place}, 3);
    addRow(QStringLiteral("Début"), {StartDate, StartTime, AllDay}, 1);
    addRow(QStringLiteral("Fin"), {EndDate, EndTime}, 1);
    fields->addWidget(ZoneNote, fields->rowCount(), 1, 1, 3);
    addRow(QStringLiteral("Etat"), {State}, 1);
    addRow(QStringLiteral("Alarme"), {Label}, 1);
    fields->setColumnStretch(3, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonDelete);
    buttons->addStretch();
    buttons->addWidget(ButtonOk);
    buttons->addWidget(ButtonCancel);

    auto* column = new QVBoxLayout(this);
    column->addLayout(fields);
    column->addWidget(Periodicity);
    column->addWidget(new QLabel(QStringLiteral("Notes"), this));
    column->addWidget(Notes, 1);
    column->addLayout(buttons);

    const QDateTime start = appointment.AllDay ? appointment.Start : appointment.Start.toTimeZone(zone);
    const QDateTime end = appointment.AllDay ? appointment.End : appointment.End.toTimeZone(zone);
    const bool endsAtMidnightAfter = end.time() == Midnight && end.date() > start.date();
    ShowTimes({appointment.AllDay, start.date(),
               appointment.AllDay && endsAtMidnightAfter ? end.date().addDays(-1) : end.date(), start.time(),
               end.time()});
    opened_ = ShownTimes();
    // A series repeats on the days of its own zone.
    Periodicity->SetRecurrence(appointment.Recurrence, appointment.Start.date(), zone, appointment.AllDay);
    Periodicity->setVisible(!occurrenceOnly);

    connect(AllDay, &QCheckBox::toggled, this, [this] { AllDayClick(); });
    connect(StartDate, &QDateEdit::dateChanged, this, [this] { Periodicity->SetStart(EditedTimes().Start.Time.date()); });
    connect(ButtonOk, &QPushButton::clicked, this, [this] { OkClick(); });
    connect(ButtonCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(ButtonDelete, &QPushButton::clicked, this, [this] { DeleteClick(); });
}

TAppointmentEditor::~TAppointmentEditor() = default;

TAppointment TAppointmentEditor::Appointment() const
{
    TAppointment edited = original_;
    edited.Caption = Subject->text();
    edited.Location = Place->text();
    edited.Message = Notes->toPlainText();
    const TEditedTimes times = EditedTimes();
    edited.Start = times.Start.Time;
    edited.End = times.End.Time;
    edited.AllDay = AllDay->isChecked();
    edited.State = static_cast<TAvailability>(State->currentIndex());
    // A colour of no label, and reminders, stay as they were until another label is chosen.
    const int chosen = Label->currentIndex();
    if (chosen != ShownAlarmEntry(original_) && chosen < AlarmLabels().size())
        SetAlarmLabel(edited, AlarmLabels()[chosen].Color);
    if (!occurrenceOnly_)
        edited.Recurrence = Periodicity->Recurrence(edited.Start.date());
    return edited;
}

TEditResult TAppointmentEditor::Edit(QWidget* parent, const TAppointment& appointment, const QTimeZone& zone,
                                     bool occurrenceOnly)
{
    if (EditorHook())
        return EditorHook()(appointment, occurrenceOnly);
    TAppointmentEditor editor(appointment, zone, occurrenceOnly, parent);
    switch (editor.exec()) {
    case QDialog::Accepted: return {TEditOutcome::Saved, editor.Appointment()};
    case DeletedResult: return {TEditOutcome::Deleted, appointment};
    default: return {TEditOutcome::Cancelled, appointment};
    }
}

void TAppointmentEditor::SetHook(THook hook)
{
    EditorHook() = std::move(hook);
}

void TAppointmentEditor::OkClick()
{
    const QString refusal = Refusal(Appointment());
    if (!refusal.isEmpty()) {
        MsgBox(refusal, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const TEditedTimes times = EditedTimes();
    if (times.Start.Moved)
        MsgBox(GapMessage(StartDate->date(), StartTime->time(), times.Start.Time.toTimeZone(zone_),
                          QStringLiteral("commence")),
               MB_OK | MB_ICONINFORMATION);
    if (times.End.Moved)
        MsgBox(GapMessage(EndDate->date(), EndTime->time(), times.End.Time.toTimeZone(zone_),
                          QStringLiteral("se termine")),
               MB_OK | MB_ICONINFORMATION);
    accept();
}

void TAppointmentEditor::DeleteClick()
{
    if (MsgBox(QStringLiteral("Supprimer ce rendez-vous ?"), MB_YESNO) == IDYES)
        done(DeletedResult);
}

void TAppointmentEditor::AllDayClick()
{
    StartTime->setVisible(!AllDay->isChecked());
    EndTime->setVisible(!AllDay->isChecked());
}

TAppointmentEditor::TShownTimes TAppointmentEditor::ShownTimes() const
{
    return {AllDay->isChecked(), StartDate->date(), EndDate->date(), StartTime->time(), EndTime->time()};
}

void TAppointmentEditor::ShowTimes(const TShownTimes& times)
{
    AllDay->setChecked(times.AllDay);
    StartDate->setDate(times.StartDate);
    EndDate->setDate(times.EndDate);
    StartTime->setTime(times.StartTime);
    EndTime->setTime(times.EndTime);
    AllDayClick();
}

TAppointmentEditor::TEditedTimes TAppointmentEditor::EditedTimes() const
{
    const TShownTimes shown = ShownTimes();
    if (shown == opened_)
        return {{original_.Start, false}, {original_.End, false}};
    if (shown.AllDay)
        return {ExistingLocalTime(shown.StartDate, Midnight, zone_),
                ExistingLocalTime(shown.EndDate.addDays(1), Midnight, zone_)};
    const auto minute = [](const QTime& time) { return QTime(time.hour(), time.minute()); };
    TEditedTimes times{ExistingLocalTime(shown.StartDate, minute(shown.StartTime), zone_),
                       ExistingLocalTime(shown.EndDate, minute(shown.EndTime), zone_)};
    // Typed on the agenda's clocks, kept in the appointment's own zone, where its series repeats.
    if (!original_.AllDay) {
        times.Start.Time = InZoneOf(times.Start.Time, original_.Start);
        times.End.Time = InZoneOf(times.End.Time, original_.End);
    }
    return times;
}

QString TAppointmentEditor::Refusal(const TAppointment& edited) const
{
    if (edited.AllDay ? edited.End <= edited.Start : edited.End < edited.Start)
        return QStringLiteral("La fin est avant le début.");
    const TRecurrence& recurrence = edited.Recurrence;
    if (!occurrenceOnly_ && recurrence.End == TRecurrenceEnd::OnDate && recurrence.Until < edited.Start.date())
        return QStringLiteral("La date « Jusqu'au » de la périodicité est avant le début.");
    return {};
}

TOccurrenceChoice AskOccurrenceOrSeries(QWidget* parent, const QString& question)
{
    if (OccurrenceChoiceHook())
        return OccurrenceChoiceHook()(question);
    QMessageBox box(QMessageBox::Question, QStringLiteral("Velmo"), question, QMessageBox::NoButton, parent);
    QPushButton* occurrence = box.addButton(QStringLiteral("Cette occurrence"), QMessageBox::YesRole);
    QPushButton* series = box.addButton(QStringLiteral("Toute la série"), QMessageBox::NoRole);
    QPushButton* cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    box.setDefaultButton(occurrence);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == occurrence)
        return TOccurrenceChoice::Occurrence;
    if (box.clickedButton() == series)
        return TOccurrenceChoice::Series;
    return TOccurrenceChoice::Cancel;
}

void SetOccurrenceChoiceHook(TOccurrenceChoiceHook hook)
{
    OccurrenceChoiceHook() = std::move(hook);
}

} // namespace velmo
