// What the file does not hold of the agenda, kept and put back.
#include "agenda/agenda_unsaved.h"

#include "agenda/icalendar_file.h"
#include "agenda/icalendar_names.h"
#include "agenda/icalendar_parts.h"
#include "common/file_stamp.h"

#include <QSet>
#include <algorithm>

namespace velmo {
namespace {

// The hash that the text's own BasePropertyName line holds, or nothing.
QByteArray BaseHashIn(const QByteArray& source)
{
    TContentLines lines(source);
    int depth = 0;
    while (lines.Next()) {
        const QByteArray name = ContentLineName(lines.Unfolded());
        if (name == "BEGIN" || name == "END")
            depth += name == "BEGIN" ? 1 : -1;
        else if (depth == 1 && name == BasePropertyName)
            return QByteArray::fromHex(lines.Unfolded().sliced(lines.Unfolded().indexOf(':') + 1).trimmed());
    }
    return QByteArray();
}

} // namespace

QByteArray UnsavedAppointmentsText(const TAgendaContent& content, const TAgendaBase& base)
{
    TAgendaContent unsaved;
    for (const TAppointment& item : content.Appointments) {
        const QString key = AppointmentKey(item);
        if (!content.Texts.value(key).Source.isEmpty())
            continue;
        unsaved.Appointments.append(item);
        const auto seen = base.constFind(key);
        if (seen != base.cend())
            unsaved.Texts.insert(key, {QByteArray(), {QByteArray(BasePropertyName) + ':' + seen->toHex() + "\r\n"}});
    }
    return unsaved.Appointments.isEmpty() ? QByteArray() : WriteICalendarContent(unsaved).Text;
}

QStringList RemovedAppointments(const TAgendaBase& base, const TAgendaContent& content)
{
    QSet<QString> held;
    for (const TAppointment& item : content.Appointments)
        held.insert(AppointmentKey(item));
    QStringList removed;
    for (auto seen = base.cbegin(); seen != base.cend(); ++seen)
        if (!held.contains(seen.key()))
            removed.append(seen.key());
    std::sort(removed.begin(), removed.end());
    return removed;
}

QList<TUnsavedAppointment> ReadUnsavedAppointments(const QByteArray& text, const QTimeZone& zone)
{
    const TAgendaContent content = ReadICalendarContent(text, zone);
    QList<TUnsavedAppointment> unsaved;
    for (const TAppointment& item : content.Appointments)
        unsaved.append({item, BaseHashIn(content.Texts.value(AppointmentKey(item)).Source)});
    return unsaved;
}

TAgendaMerge RestoreAppointments(const TAgendaContent& agenda, const QList<TUnsavedAppointment>& changed,
                                 const QStringList& removed)
{
    TAgendaMerge merge;
    TAgendaContent& content = merge.Content;
    content = agenda;
    const QSet<QString> gone(removed.cbegin(), removed.cend());
    const qsizetype before = content.Appointments.size();
    content.Appointments.removeIf([&](const TAppointment& item) { return gone.contains(AppointmentKey(item)); });
    merge.Removed = int(before - content.Appointments.size());
    for (const QString& key : removed)
        content.Texts.remove(key);

    QList<TAppointment> copies;
    QHash<QString, qsizetype> index;
    for (qsizetype i = 0; i < content.Appointments.size(); ++i)
        index.insert(AppointmentKey(content.Appointments[i]), i);
    for (const auto& [item, baseHash] : changed) {
        const QString key = AppointmentKey(item);
        const auto there = index.constFind(key);
        if (there == index.cend()) {
            index.insert(key, content.Appointments.size());
            content.Appointments.append(item);
            ++merge.Taken;
            continue;
        }
        TAppointment& stored = content.Appointments[*there];
        if (SameContent(item, stored))
            continue;
        TAppointmentText& text = content.Texts[key];
        const bool storedAsSeen = !baseHash.isEmpty() && !text.Source.isEmpty() && ContentHash(text.Source) == baseHash;
        const bool changedWins = storedAsSeen || OursWins(item, stored);
        if (!storedAsSeen)
            copies.append(ConflictCopy(changedWins ? stored : item));
        if (changedWins) {
            stored = item;
            text.Source.clear();
            ++merge.Taken;
        }
    }
    for (const TAppointment& copy : copies) {
        content.Appointments.append(copy);
        merge.Copies.append(copy.Caption);
    }
    merge.OursKept = merge.Removed > 0 || merge.Taken > 0 || !merge.Copies.isEmpty();
    return merge;
}

} // namespace velmo
