#pragma once
// The agenda as its file holds it: the appointments, the exact text each one had in the file, and
// every part of the file the agenda does not use (tasks, notes, components of other programs, the
// calendar's own properties, the events it could not read), kept to be written back as they were.
#include "agenda/appointment.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmo {

// An appointment's text in the file.
struct TAppointmentText {
    // Its VEVENT exactly as read or last written, folding and line ends included; empty once the
    // appointment changed, which is then written anew.
    QByteArray Source;
    // The lines a text written anew carries on, unless it holds a property of that name itself,
    // each ending with CR LF: its property lines that libical could not read.
    QList<QByteArray> CarriedLines;
};

struct TKeptZone {
    QByteArray Tzid;
    QByteArray Bytes;
};

// A property of an appointment too large to be read (TooLargeToRead, icalendar_parts.h): it stays
// in the appointment's text, and goes on in it when the appointment is written anew.
struct THeldProperty {
    QByteArray Name; // "DESCRIPTION"
    QString Caption; // the appointment's subject
};

// What the file holds besides the appointments, each part as its exact bytes.
struct TKeptParts {
    // The calendar's own property lines, but VERSION, PRODID and CALSCALE, which the agenda writes.
    QList<QByteArray> CalendarLines;
    // The VTIMEZONEs read, by TZID: those the agenda does not write itself are written back.
    QList<TKeptZone> Zones;
    // The events not read and every other component, in the file's order.
    QList<QByteArray> Blocks;
    // Why each event among Blocks was not read, in French ("date de début illisible").
    QStringList UnreadReasons;
    // The properties of the appointments read that were too large to be read, in the file's order.
    QList<THeldProperty> HeldProperties;
};

struct TAgendaContent {
    QList<TAppointment> Appointments;
    QHash<QString, TAppointmentText> Texts; // by AppointmentKey
    TKeptParts Kept;
};

// The name of a stored appointment, its UID and its RECURRENCE-ID in UTC: "uid<TAB>2026-03-09T16:30:00Z",
// "uid<TAB>" for a series or a single appointment.
QString AppointmentKey(const QString& uid, const QDateTime& recurrenceId);
QString AppointmentKey(const TAppointment& appointment);
// Where each appointment of the list is, by AppointmentKey.
QHash<QString, qsizetype> AppointmentIndex(const QList<TAppointment>& appointments);

// The hash of each appointment's text as last read or written (ContentHash), by AppointmentKey:
// what a change made meanwhile by another writer is told from.
using TAgendaBase = QHash<QString, QByteArray>;
// The base of the texts that hold their source.
TAgendaBase BaseOf(const QHash<QString, TAppointmentText>& texts);

} // namespace velmo
