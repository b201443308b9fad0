// What the scheduler does when the user creates, opens, moves, resizes, labels or deletes an
// occurrence: a change to a series' occurrence first asks whether it applies to it alone.
#include "agenda/ui/scheduler.h"

#include "agenda/alarm_choice.h"
#include "agenda/occurrence_edits.h"
#include "agenda/shown_times.h"
#include "agenda/ui/appointment_editor.h"
#include "agenda/ui/scheduler_menu.h"
#include "agenda/ui/scheduler_view.h"
#include "common/ui/message_box.h"

namespace velmo {

namespace {

const QString ChangeQuestion = QStringLiteral("Modifier cette occurrence ou toute la série ?");
const QString DeleteQuestion = QStringLiteral("Supprimer cette occurrence ou toute la série ?");
constexpr int NewMinutes = 30;
constexpr int DayCellNewHour = 8; // a new timed appointment of a day without times starts at 08:00

} // namespace

TOccurrenceChoice TScheduler::Choose(const TOccurrence& occurrence, const QString& question)
{
    return IsOfSeries(occurrence) ? AskOccurrenceOrSeries(this, question) : TOccurrenceChoice::Occurrence;
}

void TScheduler::NewAppointment(const QDateTime& start, const QDateTime& end, bool allDay)
{
    TAppointment item;
    item.Start = start;
    item.End = end;
    item.AllDay = allDay;
    const TEditResult result = TAppointmentEditor::Edit(this, item, storage_.Zone(), false);
    if (result.Outcome != TEditOutcome::Saved)
        return;
    storage_.Add(result.Appointment);
}

void TScheduler::OpenOccurrence(const TOccurrence& occurrence)
{
    const TOccurrenceChoice choice = Choose(occurrence, ChangeQuestion);
    if (choice == TOccurrenceChoice::Cancel)
        return;
    const bool alone = IsOfSeries(occurrence) && choice == TOccurrenceChoice::Occurrence;
    const TAppointment* stored = storage_.Find(occurrence.Item.Uid);
    const TAppointment shown = alone || !stored ? OccurrenceAlone(occurrence) : *stored;
    const TEditResult result = TAppointmentEditor::Edit(this, shown, storage_.Zone(), alone);
    switch (result.Outcome) {
    case TEditOutcome::Cancelled:
        return;
    case TEditOutcome::Saved:
        if (alone)
            storage_.SetOccurrence(result.Appointment);
        else
            storage_.Replace(result.Appointment);
        break;
    case TEditOutcome::Deleted:
        if (alone)
            DeleteOccurrenceAlone(storage_, occurrence);
        else
            storage_.Remove(occurrence.Item.Uid);
        break;
    }
}

void TScheduler::ChangeAsChosen(const TOccurrence& occurrence, const std::function<void(TAppointment&)>& change)
{
    switch (Choose(occurrence, ChangeQuestion)) {
    case TOccurrenceChoice::Cancel:
        return;
    case TOccurrenceChoice::Occurrence:
        ChangeOccurrence(storage_, occurrence, change);
        break;
    case TOccurrenceChoice::Series:
        ChangeSeries(storage_, occurrence.Item.Uid, change);
        break;
    }
}

void TScheduler::MoveOccurrence(const TOccurrence& occurrence, const QDateTime& start, const QDateTime& end)
{
    switch (Choose(occurrence, ChangeQuestion)) {
    case TOccurrenceChoice::Cancel:
        return;
    case TOccurrenceChoice::Occurrence:
        ChangeOccurrence(storage_, occurrence, [&](TAppointment& item) {
            item.Start = InZoneOf(start, item.Start);
            item.End = InZoneOf(end, item.End);
        });
        break;
    case TOccurrenceChoice::Series:
        MoveSeries(storage_, occurrence, start);
        break;
    }
}

void TScheduler::ResizeOccurrence(const TOccurrence& occurrence, const QDateTime& end)
{
    switch (Choose(occurrence, ChangeQuestion)) {
    case TOccurrenceChoice::Cancel:
        return;
    case TOccurrenceChoice::Occurrence:
        ChangeOccurrence(storage_, occurrence, [&](TAppointment& item) { item.End = InZoneOf(end, item.End); });
        break;
    case TOccurrenceChoice::Series:
        ResizeSeries(storage_, occurrence, end);
        break;
    }
}

void TScheduler::DeleteOccurrence(const TOccurrence& occurrence)
{
    if (!IsOfSeries(occurrence)) {
        if (MsgBox(QStringLiteral("Supprimer ce rendez-vous ?"), MB_YESNO) != IDYES)
            return;
        storage_.Remove(occurrence.Item.Uid);
    } else {
        switch (AskOccurrenceOrSeries(this, DeleteQuestion)) {
        case TOccurrenceChoice::Cancel:
            return;
        case TOccurrenceChoice::Occurrence:
            DeleteOccurrenceAlone(storage_, occurrence);
            break;
        case TOccurrenceChoice::Series:
            storage_.Remove(occurrence.Item.Uid);
            break;
        }
    }
}

void TScheduler::ShowMenu(const TSchedulerHit& hit, const QPoint& globalPos)
{
    if (hit.Kind == TSchedulerHit::TKind::Item) {
        const TOccurrence occurrence = view_->Occurrences()[hit.Occurrence];
        RunAppointmentMenu(this, occurrence.Item, storage_.Zone(), globalPos,
                           {[&] { OpenOccurrence(occurrence); }, [&] { DeleteOccurrence(occurrence); },
                            [&](const std::optional<TRgb>& label) {
                                ChangeAsChosen(occurrence, [&](TAppointment& item) { SetAlarmLabel(item, label); });
                            },
                            [&](TAvailability state) {
                                ChangeAsChosen(occurrence, [&](TAppointment& item) { item.State = state; });
                            }});
        return;
    }
    const bool timed = hit.Kind == TSchedulerHit::TKind::Slot;
    const QDateTime start = view_->Moment(hit.Day, timed ? hit.Minute : DayCellNewHour * 60);
    const QDateTime day = view_->Moment(hit.Day, 0);
    RunSlotMenu(this, globalPos,
                {[&] { NewAppointment(start, start.addSecs(NewMinutes * 60), false); },
                 [&] { NewAppointment(day, day.addDays(1), true); }});
}

} // namespace velmo
