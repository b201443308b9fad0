// The names of stored appointments and the hashes of their texts.
#include "agenda/agenda_content.h"

#include "common/file_stamp.h"

namespace velmo {

QString AppointmentKey(const QString& uid, const QDateTime& recurrenceId)
{
    return uid + u'\t' + (recurrenceId.isValid() ? recurrenceId.toUTC().toString(Qt::ISODate) : QString());
}

QString AppointmentKey(const TAppointment& appointment)
{
    return AppointmentKey(appointment.Uid, appointment.RecurrenceId);
}

TAgendaBase BaseOf(const QHash<QString, TAppointmentText>& texts)
{
    TAgendaBase base;
    for (auto text = texts.cbegin(); text != texts.cend(); ++text)
        if (!text->Source.isEmpty())
            base.insert(text.key(), ContentHash(text->Source));
    return base;
}

QHash<QString, qsizetype> AppointmentIndex(const QList<TAppointment>& appointments)
{
    QHash<QString, qsizetype> index;
    index.reserve(appointments.size());
    for (qsizetype i = 0; i < appointments.size(); ++i)
        index.insert(AppointmentKey(appointments[i]), i);
    return index;
}

} // namespace velmo
