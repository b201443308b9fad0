#pragma once
// Exports of the agenda's occurrences as a list: for each one a heading "Rendez-vous n° %d" and the
// rows "Sujet", "Lieu", "Description", "Toute la journée", "Début", "Fin" and "Etat".
#include "agenda/agenda_content.h"
#include "agenda/appointment.h"
#include "agenda/export_report.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmo {

enum class TExportKind { Workbook, Html, Text, Xml };

// The file name with its extension replaced by the kind's one ("xlsx", "html", "txt", "xml"),
// added when it has none: "agenda.txt" becomes "agenda.xlsx" for the workbook.
QString ExportFileName(const QString& chosenName, TExportKind kind);
// The file name with its extension replaced by `extension`, by the same rule.
QString WithExtension(const QString& chosenName, const QString& extension);

// The rows of one occurrence: label and value, in the order above ("Oui"/"Non", the dates as
// "14/12/2026 09:30", the availability as "Libre", "Variable", "Occupé" or "Sorti").
QList<QPair<QString, QString>> ExportRows(const TAppointment& occurrence);

// Writes the occurrences, numbered from 1, to path (whose extension the caller chose) through a
// new file renamed over the old one. A character the form cannot hold does not stop the export:
// the text replaces it, the XML and the workbook drop it (the HTML page holds every character);
// the report returned says how many and in which occurrences. Throws EVelmoError (ExportFailed,
// values: the file name and the French reason) when the file cannot be written.
TExportReport ExportOccurrences(const QList<TOccurrence>& occurrences, TExportKind kind, const QString& path);
// Writes the agenda as an iCalendar file that other calendars read, alarms included, with all that
// its file holds besides (each appointment's lines its fields do not hold, the tasks and other
// components kept). Throws EVelmoError (ExportFailed) as ExportOccurrences does.
void ExportICalendarFile(const TAgendaContent& content, const QString& path);

} // namespace velmo
