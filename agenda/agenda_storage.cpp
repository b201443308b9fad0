// The agenda's appointments in memory, and their occurrences between two instants.
#include "agenda/agenda_storage.h"

#include "agenda/agenda_clock.h"
#include "agenda/wall_clock.h"

#include <QHash>
#include <QUuid>
#include <algorithm>
#include <vector>

namespace velmo {
namespace {

bool IsSeries(const TAppointment& item)
{
    return item.IsRecurring() && !item.IsOverride();
}

bool IsItem(const TAppointment& item, const QString& uid, const QDateTime& recurrenceId)
{
    return item.Uid == uid && item.RecurrenceId.isValid() == recurrenceId.isValid() && item.RecurrenceId == recurrenceId;
}

// An appointment without duration is there when it starts in [from, to); any other when it
// began before `to` and ends after `from`.
bool Overlaps(qint64 start, qint64 end, qint64 from, qint64 to)
{
    return end > start ? start < to && end > from : start >= from && start < to;
}

QList<qint64> MSecsOf(const QList<QDateTime>& instants)
{
    QList<qint64> msecs;
    msecs.reserve(instants.size());
    for (const QDateTime& instant : instants)
        msecs.append(instant.toMSecsSinceEpoch());
    return msecs;
}

// An occurrence found, made a TOccurrence once they are in order.
struct TFound {
    qint64 At;
    const TAppointment* Item;
    QDateTime Start, End; // a series' occurrence: its own start and end
};

// The occurrences of a series that overlap [from, to), except the deleted ones and those
// changed alone (listed as stored appointments of their own).
void AppendSeries(TSeriesExpansion& expansion, const TAppointment& series, const QList<qint64>& overridden,
                  qint64 from, qint64 to, std::vector<TFound>& found)
{
    const QList<qint64> exceptions = MSecsOf(series.Exceptions);
    // The longest occurrence on the clocks; its length in time differs by a change of summer time
    // at most.
    const qint64 longest = std::max<qint64>(0, expansion.Longest()) + MSecsPerDay;
    for (const TSeriesOccurrence& occurrence : expansion.Starting(from - longest, to))
        if (Overlaps(occurrence.StartMSecs, occurrence.EndMSecs, from, to) &&
            !exceptions.contains(occurrence.StartMSecs) && !overridden.contains(occurrence.StartMSecs))
            found.push_back({occurrence.StartMSecs, &series, occurrence.Start, occurrence.End});
}

} // namespace

QString NewAppointmentUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@velmo");
}

TAgendaStorage::TAgendaStorage(const QTimeZone& zone)
    : zone_(zone), clock_(AgendaNow)
{
}

const TAppointment* TAgendaStorage::Find(const QString& uid, const QDateTime& recurrenceId) const
{
    for (const TAppointment& item : items_)
        if (IsItem(item, uid, recurrenceId))
            return &item;
    return nullptr;
}

void TAgendaStorage::Assign(QList<TAppointment> appointments)
{
    TAgendaContent content;
    content.Appointments = std::move(appointments);
    Assign(std::move(content));
}

void TAgendaStorage::Assign(TAgendaContent content)
{
    items_ = std::move(content.Appointments);
    texts_ = std::move(content.Texts);
    kept_ = std::move(content.Kept);
    expansions_.Clear();
}

TAgendaContent TAgendaStorage::Content() const
{
    return TAgendaContent{items_, texts_, kept_};
}

void TAgendaStorage::TextsWritten(const QHash<QString, QByteArray>& sources)
{
    for (auto source = sources.cbegin(); source != sources.cend(); ++source)
        texts_[source.key()].Source = source.value();
}

QString TAgendaStorage::Add(TAppointment appointment, QList<QByteArray> carried)
{
    if (!appointment.IsOverride() && (appointment.Uid.isEmpty() || Find(appointment.Uid)))
        appointment.Uid = NewAppointmentUid();
    Revise(appointment, appointment.Sequence);
    if (!carried.isEmpty())
        texts_.insert(AppointmentKey(appointment), TAppointmentText{QByteArray(), std::move(carried)});
    items_.append(appointment);
    Changed();
    return appointment.Uid;
}

void TAgendaStorage::Replace(const TAppointment& appointment)
{
    const auto item = std::find_if(items_.begin(), items_.end(), [&](const TAppointment& stored) {
        return IsItem(stored, appointment.Uid, appointment.RecurrenceId);
    });
    if (item == items_.end() || SameContent(*item, appointment))
        return;
    const bool datesChanged = !appointment.IsOverride() &&
                              (item->Recurrence != appointment.Recurrence || item->Start != appointment.Start ||
                               item->Start.timeZone() != appointment.Start.timeZone());
    const int stored = item->Sequence;
    *item = appointment;
    Revise(*item, stored);
    if (datesChanged)
        DropStale(*item);
    Changed();
}

void TAgendaStorage::Remove(const QString& uid)
{
    const QString removed = uid;
    for (const TAppointment& item : items_)
        if (item.Uid == removed)
            texts_.remove(AppointmentKey(item));
    if (items_.removeIf([&](const TAppointment& item) { return item.Uid == removed; }) == 0)
        return;
    expansions_.Forget(removed);
    Changed();
}

void TAgendaStorage::RemoveOccurrence(const QString& uid, const QDateTime& recurrenceId)
{
    const QString series = uid;
    const QDateTime original = recurrenceId;
    bool changed = false;
    for (TAppointment& item : items_)
        if (IsItem(item, series, QDateTime()) && IsSeries(item) && !item.Exceptions.contains(original)) {
            item.Exceptions.append(original);
            Revise(item, item.Sequence);
            changed = true;
        }
    if (items_.removeIf([&](const TAppointment& item) { return IsItem(item, series, original); }) > 0) {
        texts_.remove(AppointmentKey(series, original));
        changed = true;
    }
    if (changed)
        Changed();
}

void TAgendaStorage::SetOccurrence(const TAppointment& occurrence, std::optional<QList<QByteArray>> carried)
{
    if (!occurrence.IsOverride())
        return;
    TAppointment changed = occurrence;
    changed.Recurrence = TRecurrence();
    changed.Exceptions.clear();
    const auto item = std::find_if(items_.begin(), items_.end(), [&](const TAppointment& stored) {
        return IsItem(stored, changed.Uid, changed.RecurrenceId);
    });
    if (item != items_.end()) {
        if (SameContent(*item, changed))
            return;
        const int stored = item->Sequence;
        *item = changed;
        Revise(*item, stored);
    } else {
        Revise(changed, changed.Sequence);
        if (!carried)
            carried = texts_.value(AppointmentKey(changed.Uid, QDateTime())).CarriedLines;
        if (!carried->isEmpty())
            texts_.insert(AppointmentKey(changed), TAppointmentText{QByteArray(), std::move(*carried)});
        items_.append(changed);
    }
    Changed();
}

QList<TOccurrence> TAgendaStorage::Occurrences(const QDateTime& from, const QDateTime& to) const
{
    QHash<QString, QList<qint64>> overridden;
    for (const TAppointment& item : items_)
        if (item.IsOverride())
            overridden[item.Uid].append(item.RecurrenceId.toMSecsSinceEpoch());
    const QList<qint64> none;
    const qint64 fromMSecs = from.toMSecsSinceEpoch();
    const qint64 toMSecs = to.toMSecsSinceEpoch();
    std::vector<TFound> found;
    for (const TAppointment& item : items_) {
        if (!item.Start.isValid())
            continue;
        if (IsSeries(item)) {
            const auto changed = overridden.constFind(item.Uid);
            AppendSeries(expansions_.For(item), item, changed == overridden.cend() ? none : *changed, fromMSecs,
                         toMSecs, found);
            continue;
        }
        const qint64 start = item.Start.toMSecsSinceEpoch();
        const qint64 end = item.End.isValid() ? item.End.toMSecsSinceEpoch() : start;
        if (Overlaps(start, end, fromMSecs, toMSecs))
            found.push_back({start, &item, QDateTime(), QDateTime()});
    }
    std::stable_sort(found.begin(), found.end(), [](const TFound& a, const TFound& b) { return a.At < b.At; });
    QList<TOccurrence> occurrences;
    occurrences.reserve(qsizetype(found.size()));
    for (const TFound& one : found) {
        if (!one.Start.isValid()) {
            occurrences.append(TOccurrence{*one.Item, one.Item->RecurrenceId});
            continue;
        }
        TOccurrence& occurrence = occurrences.emplaceBack(TOccurrence{*one.Item, one.Start});
        occurrence.Item.Start = one.Start;
        occurrence.Item.End = one.End;
    }
    return occurrences;
}

QList<QDateTime> TAgendaStorage::SeriesStarts(const TAppointment& series, const QDateTime& from, const QDateTime& to) const
{
    QList<QDateTime> starts;
    if (!IsSeries(series) || !series.Start.isValid())
        return starts;
    const QList<qint64> exceptions = MSecsOf(series.Exceptions);
    for (const TSeriesOccurrence& occurrence :
         expansions_.For(series).Starting(from.toMSecsSinceEpoch(), to.toMSecsSinceEpoch()))
        if (!exceptions.contains(occurrence.StartMSecs))
            starts.append(occurrence.Start);
    return starts;
}

void TAgendaStorage::DropStale(TAppointment series)
{
    // Recurrence lines kept as the file gave them may not all move exactly with their series
    // (MovedRuleLine): what they excluded stays.
    if (!series.Recurrence.KeptLines.isEmpty())
        return;
    series.Exceptions.clear();
    const auto isDate = [&](const QDateTime& instant) {
        return instant.isValid() && !SeriesStarts(series, instant, instant.addMSecs(1)).isEmpty();
    };
    for (TAppointment& item : items_)
        if (IsItem(item, series.Uid, QDateTime()))
            item.Exceptions.removeIf([&](const QDateTime& exception) { return !isDate(exception); });
    items_.removeIf([&](const TAppointment& item) {
        const bool stale = item.Uid == series.Uid && item.IsOverride() && !isDate(item.RecurrenceId);
        if (stale)
            texts_.remove(AppointmentKey(item));
        return stale;
    });
}

void TAgendaStorage::Revise(TAppointment& item, int given)
{
    item.Sequence = std::max(item.Sequence, given) + 1;
    item.LastModified = ChangeTime(clock_());
    const auto text = texts_.find(AppointmentKey(item));
    if (text != texts_.end())
        text->Source.clear();
}

void TAgendaStorage::Changed()
{
    if (changed_)
        changed_();
}

} // namespace velmo
