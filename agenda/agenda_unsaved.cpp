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
    // The value is the hexadecimal text after the colon. An empty result tells RestoreAppointments
    // that no earlier state is known for the appointment.
    for (const TOwnLine& line : OwnPropertyLines(source))
        if (line.Name == BasePropertyName)
            return QByteArray::fromHex(line.Unfolded.sliced(line.Unfolded.indexOf(':') + 1).trimmed());
    return QByteArray();
}

// The calendars of a text that holds several one after the other, each from its BEGIN line.
QList<QByteArray> CalendarsOf(const QByteArray& text)
{
    static const QByteArray begin = "BEGIN:VCALENDAR";
    QList<qsizetype> starts;
    for (qsizetype at = text.indexOf(begin); at >= 0; at = text.indexOf(begin, at + begin.size()))
        if (at == 0 || text[at - 1] == '\n')
            starts.append(at);
    QList<QByteArray> calendars;
    for (qsizetype i = 0; i < starts.size(); ++i)
        calendars.append(text.mid(starts[i], i + 1 < starts.size() ? starts[i + 1] - starts[i] : -1));
    return calendars;
}

// A removed appointment of RemovedAppointments: its key and the hash of the text it had.
std::pair<QString, QByteArray> RemovedEntry(const QString& entry)
{
    // The last tab is the separator, since the hash in hexadecimal holds none while the key might.
    const qsizetype cut = entry.lastIndexOf(u'\t');
    const QByteArray hash = QByteArray::fromHex(entry.mid(cut + 1).toLatin1());
    // Without a tab, or with an ending that is not as long as a hash, the whole entry is the key
    // and its hash is unknown.
    if (cut < 0 || hash.size() != ContentHash({}).size())
        return {entry, QByteArray()};
    return {entry.left(cut), hash};
}

} // namespace

QByteArray UnsavedAppointmentsText(const TAgendaContent& content, const TAgendaBase& base)
{
    TAgendaContent unsaved;
    for (const TAppointment& item : content.Appointments) {
        const QString key = AppointmentKey(item);
        // A source means that the file holds the appointment as it is. An appointment with no text
        // at all gives an empty source here and is taken as unsaved.
        if (!content.Texts.value(key).Source.isEmpty())
            continue;
        unsaved.Appointments.append(item);
        TAppointmentText text{QByteArray(), content.Texts.value(key).CarriedLines};
        const auto seen = base.constFind(key);
        // The hash of the state last seen travels as one more property line, from which BaseHashIn
        // gets it back. An appointment new to the file has no such line.
        if (seen != base.cend())
            text.CarriedLines.append(QByteArray(BasePropertyName) + ':' + seen->toHex() + "\r\n");
        if (!text.CarriedLines.isEmpty())
            unsaved.Texts.insert(key, std::move(text));
    }
    return unsaved.Appointments.isEmpty() ? QByteArray() : WriteICalendarContent(unsaved, &content).Text;
}

QStringList RemovedAppointments(const TAgendaBase& base, const TAgendaContent& content)
{
    QSet<QString> held;
    for (const TAppointment& item : content.Appointments)
        held.insert(AppointmentKey(item));
    QStringList removed;
    for (auto seen = base.cbegin(); seen != base.cend(); ++seen)
        if (!held.contains(seen.key()))
            removed.append(seen.key() + u'\t' + QString::fromLatin1(seen->toHex()));
    // The order of a QHash is unspecified, so sorting makes equal contents give equal lists.
    std::sort(removed.begin(), removed.end());
    return removed;
}

QList<TUnsavedAppointment> ReadUnsavedAppointments(const QByteArray& text, const QTimeZone& zone)
{
    QList<TUnsavedAppointment> unsaved;
    QHash<QString, qsizetype> index;
    for (const QByteArray& calendar : CalendarsOf(text)) {
        const TAgendaContent content = ReadICalendarContent(calendar, zone);
        for (const TAppointment& item : content.Appointments) {
            const QString key = AppointmentKey(item);
            const TAppointmentText text = content.Texts.value(key);
            const TUnsavedAppointment one{item, BaseHashIn(text.Source), text.CarriedLines};
            const auto earlier = index.constFind(key);
            if (earlier != index.cend()) {
                // A key met again in a later calendar replaces the earlier state but keeps its
                // place in the list.
                unsaved[*earlier] = one;
                continue;
            }
            index.insert(key, unsaved.size());
            unsaved.append(one);
        }
    }
    return unsaved;
}

// Rebuilds our side from the agenda given by taking out the removed keys and putting in the
// changed appointments, then merges it with that same agenda. The hashes collected in `base` tell
// the merge which state each change started from.
TAgendaMerge RestoreAppointments(const TAgendaContent& agenda, const QList<TUnsavedAppointment>& changed,
                                 const QStringList& removed)
{
    TAgendaContent ours = agenda;
    TAgendaBase base;
    QSet<QString> gone;
    for (const QString& entry : removed) {
        const auto [key, hash] = RemovedEntry(entry);
        gone.insert(key);
        if (!hash.isEmpty())
            base.insert(key, hash);
    }
    // Has to come before the index is built, because a removal shifts the positions the index
    // holds. A key that is both removed and changed comes back in the loop below.
    ours.Appointments.removeIf([&](const TAppointment& item) { return gone.contains(AppointmentKey(item)); });
    QHash<QString, qsizetype> index = AppointmentIndex(ours.Appointments);
    for (const auto& [item, baseHash, carried] : changed) {
        const QString key = AppointmentKey(item);
        if (!baseHash.isEmpty())
            base.insert(key, baseHash);
        const auto there = index.constFind(key);
        if (there != index.cend()) {
            ours.Appointments[*there] = item;
        } else {
            // Recorded at once, so that a second entry of the same key replaces this one instead
            // of adding a duplicate.
            index.insert(key, ours.Appointments.size());
            ours.Appointments.append(item);
        }
        // The empty source marks the appointment as changed since the file was written, and the
        // lines given replace those the agenda had for it.
        ours.Texts.insert(key, TAppointmentText{QByteArray(), carried});
    }
    return MergeAgendas(ours, base, agenda);
}

} // namespace velmo
