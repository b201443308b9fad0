// The import of an iCalendar file into the storage.
#include "agenda/agenda_import.h"

#include "agenda/agenda_file.h"
#include "agenda/icalendar_file.h"
#include "common/file_bytes.h"

#include <QHash>

namespace velmo {

int ImportICalendarFile(TAgendaStorage& storage, const QString& path)
{
    return AddImported(storage, ReadImportedCalendar(path, storage.Zone()));
}

TAgendaContent ReadImportedCalendar(const QString& path, const QTimeZone& zone)
{
    return ReadICalendarContent(ReadFileBytes(path, MaxAgendaFileMegabytes), zone);
}

int AddImported(TAgendaStorage& storage, const TAgendaContent& imported)
{
    const auto carried = [&](const TAppointment& item) { return imported.Texts.value(AppointmentKey(item)).CarriedLines; };
    // Series first, so that a series whose identifier was already used takes a new one that its
    // changed occurrences follow.
    QHash<QString, QString> newUids;
    for (const TAppointment& item : imported.Appointments)
        if (!item.IsOverride())
            newUids.insert(item.Uid, storage.Add(item, carried(item)));
    for (TAppointment item : imported.Appointments)
        if (item.IsOverride() && newUids.contains(item.Uid)) {
            const QList<QByteArray> lines = carried(item);
            item.Uid = newUids.value(item.Uid);
            storage.SetOccurrence(item, lines);
        }
    return int(newUids.size());
}

} // namespace velmo
