// The agenda's appointments in memory.
#include "agenda/agenda_storage.h"

#include <QUuid>
#include <algorithm>

namespace velmo {

QString NewAppointmentUid()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral("@velmo");
}

TAgendaStorage::TAgendaStorage(const QTimeZone& zone) : zone_(zone) {}

const TAppointment* TAgendaStorage::Find(const QString& uid, const QDateTime& recurrenceId) const
{
    for (const TAppointment& item : items_)
        if (item.Uid == uid && item.RecurrenceId == recurrenceId && item.RecurrenceId.isValid() == recurrenceId.isValid())
            return &item;
    return nullptr;
}

void TAgendaStorage::Assign(QList<TAppointment> appointments)
{
    items_ = std::move(appointments);
}

QString TAgendaStorage::Add(TAppointment appointment)
{
    if (!appointment.IsOverride() && (appointment.Uid.isEmpty() || Find(appointment.Uid)))
        appointment.Uid = NewAppointmentUid();
    items_.append(appointment);
    Changed();
    return appointment.Uid;
}

void TAgendaStorage::Replace(const TAppointment& appointment)
{
    for (TAppointment& item : items_)
        if (item.Uid == appointment.Uid && item.RecurrenceId == appointment.RecurrenceId) {
            item = appointment;
            Changed();
            return;
        }
}

void TAgendaStorage::Remove(const QString& uid)
{
    items_.removeIf([&](const TAppointment& item) { return item.Uid == uid; });
    Changed();
}

void TAgendaStorage::RemoveOccurrence(const QString& uid, const QDateTime& recurrenceId)
{
    items_.removeIf([&](const TAppointment& item) { return item.Uid == uid && item.RecurrenceId == recurrenceId; });
    Changed();
}

void TAgendaStorage::SetOccurrence(const TAppointment& occurrence)
{
    for (TAppointment& item : items_)
        if (item.Uid == occurrence.Uid && item.RecurrenceId == occurrence.RecurrenceId) {
            item = occurrence;
            Changed();
            return;
        }
    items_.append(occurrence);
    Changed();
}

QList<TOccurrence> TAgendaStorage::Occurrences(const QDateTime& from, const QDateTime& to) const
{
    QList<TOccurrence> found;
    for (const TAppointment& item : items_) {
        const bool overlaps = item.Start == item.End ? item.Start >= from && item.Start < to
                                                     : item.Start < to && item.End > from;
        if (overlaps)
            found.append(TOccurrence{item, QDateTime()});
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const TOccurrence& a, const TOccurrence& b) { return a.Item.Start < b.Item.Start; });
    return found;
}

QList<QDateTime> TAgendaStorage::SeriesStarts(const TAppointment& series, const QDateTime& from, const QDateTime& to) const
{
    return {};
}

void TAgendaStorage::Changed()
{
    if (changed_)
        changed_();
}

} // namespace velmo
