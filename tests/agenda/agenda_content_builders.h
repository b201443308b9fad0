#pragma once
// Appointments and their texts for the tests of the agenda's content: its merge and what a session
// could not save.
#include "agenda/agenda_content.h"

#include <QStringList>
#include <QTimeZone>
#include <algorithm>

namespace velmo::testing {

// An hour on Monday 14 December 2026 at 10:00, Paris time.
inline TAppointment AppointmentAt(const QString& uid, const QString& caption)
{
    TAppointment item;
    item.Uid = uid;
    item.Caption = caption;
    item.Start = QDateTime(QDate(2026, 12, 14), QTime(10, 0), QTimeZone("Europe/Paris"));
    item.End = item.Start.addSecs(3600);
    return item;
}

// The text of the appointment in a file.
inline QByteArray SourceOf(const TAppointment& item)
{
    return "BEGIN:VEVENT\r\nUID:" + item.Uid.toUtf8() + "\r\nSUMMARY:" + item.Caption.toUtf8() + "\r\nLOCATION:" +
           item.Location.toUtf8() + "\r\nSEQUENCE:" + QByteArray::number(item.Sequence) + "\r\nEND:VEVENT\r\n";
}

// The subjects of the content's appointments, sorted.
inline QStringList Captions(const TAgendaContent& content)
{
    QStringList captions;
    for (const TAppointment& item : content.Appointments)
        captions << item.Caption;
    std::sort(captions.begin(), captions.end());
    return captions;
}

} // namespace velmo::testing
