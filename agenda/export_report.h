#pragma once
// What a list export could not write as the appointments hold it, and the sentence that says so.
#include "agenda/appointment.h"

#include <QDateTime>
#include <QList>
#include <QString>

namespace velmo {

// What an export does with the characters its form cannot hold: the text export replaces them,
// the XML export and the workbook drop them.
enum class TExportChange { Replaced, Dropped };

// An exported occurrence some of whose characters were replaced or dropped.
struct TChangedOccurrence {
    QString Caption;
    QDateTime Start;
    bool AllDay = false;
    int Characters = 0;
};

struct TExportReport {
    TExportChange Change = TExportChange::Replaced;
    QList<TChangedOccurrence> Occurrences; // in the order of the export

    // Records that this many characters of the occurrence were changed; nothing when none was.
    void Add(const TAppointment& occurrence, int characters);
    // The characters changed in all the occurrences.
    int Characters() const;
};

// How many occurrences the message names; it counts the others.
inline constexpr int NamedOccurrences = 10;

// The information given once the file at path is written: "L'export « agenda.txt » est écrit.
// 3 caractères que ce format ne peut pas contenir ont été remplacés, dans :" (or "supprimés"),
// then one line for each of the first NamedOccurrences occurrences, « Réunion » du 14/03/2027 à
// 10:00 (the day alone for an all-day one), and "et 2 autres rendez-vous". Lines end with CR LF.
// Empty when nothing was changed.
QString ExportReportMessage(const TExportReport& report, const QString& path);

} // namespace velmo
