#pragma once
// The list exports, one writer per form; agenda_export.cpp chooses among them.
#include "agenda/appointment.h"
#include "agenda/export_report.h"
#include "common/errors/error.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>

namespace velmo {

// "Rendez-vous n° 3": the heading of the occurrence numbered 3.
QString ExportHeading(int number);

// The page, UTF-8: a heading and a small table of the rows for each occurrence. It holds every
// character.
QByteArray ExportHtml(const QList<TOccurrence>& occurrences);
// Writes the document, UTF-8: <agenda>, then one <rendez-vous numero="n"> for each occurrence.
// The characters XML cannot hold are dropped (XmlText); the report says where. Throws EFileError
// when the file cannot be written.
TExportReport WriteExportXml(const QList<TOccurrence>& occurrences, const QString& path);
// Writes the text export, Windows-1252 with CR LF line ends: for each occurrence the heading
// alone, then one line per row, each field quoted and the fields separated by a tab; a line break
// of the notes stays inside its quoted field. The characters Windows-1252 cannot hold are
// replaced (ToWindows1252Replacing); the report says where. Throws EFileError when the file
// cannot be written.
TExportReport WriteExportText(const QList<TOccurrence>& occurrences, const QString& path);
// Writes the workbook: the sheet "Agenda", headings in bold in column A, labels in column A and
// values in column B. It is made as a new file beside the target and renamed over it
// (TNewFileBeside), so a failure leaves neither a partial file nor the new one. The characters a
// cell cannot hold are dropped (WorkbookText); the report says where. Throws ExportFailed when the
// workbook cannot be made, EFileError when the file cannot be written.
TExportReport WriteExportWorkbook(const QList<TOccurrence>& occurrences, const QString& path);

// The export error for the file at path (its name without the folder) and the French reason.
EVelmoError ExportFailure(const QString& path, const std::string& reason);

} // namespace velmo
