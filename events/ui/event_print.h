#pragma once
// Printing an event file: one page, a framed title and one line per event.
#include "common/errors/error.h"

#include <QString>
#include <QStringList>
#include <memory>

class QPrinter;

namespace velmo {

// No printer, or a printer that refuses the job (TErrorCode::NoPrinter, PrintNotStarted, PrintFailed).
class EPrintError : public EVelmoError {
public:
    using EVelmoError::EVelmoError;
};

// "Velmo - " + the file field's text: the page title and the job's name.
QString PrintTitle(const QString& fileText);
// A Gregorian line "0512=Jean" prints "le 12/05 : Jean"; any other its first "=" as " : ".
QString PrintedLine(const QString& line);

// Draws the title and the lines on one page of the printer (lines past the bottom are left out).
// Throws EPrintError when the printer cannot start the job.
void PrintEventList(QPrinter& printer, const QString& fileText, const QStringList& lines);

// The system's default printer; throws EPrintError when there is none.
std::unique_ptr<QPrinter> DefaultPrinter();

} // namespace velmo
