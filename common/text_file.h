#pragma once
// Data files are Windows-1252 text with CR LF line ends; inside the program text is QString.
// These functions convert exactly at the file boundary.
#include "common/errors/error.h"

#include <QString>
#include <QStringList>

class QIODevice;

namespace velmo {

// A file that cannot be read or written: TErrorCode::FileUnreadable or FileUnwritable, with the
// file's name and the French reason.
class EFileError : public EVelmoError {
public:
    using EVelmoError::EVelmoError;
};

// Text that Windows-1252 cannot hold, or bytes that are not Windows-1252 text.
class EEncodingError : public EVelmoError {
public:
    using EVelmoError::EVelmoError;
};

// All lines of the file (CR LF, LF or CR accepted), without line ends. Throws EFileError.
QStringList ReadTextLines(const QString& path);
// Writes the lines with CR LF after each, through a temporary file renamed over the target, so
// the old content survives any failure. Throws EFileError; throws EEncodingError before touching
// the disk when a character has no Windows-1252 form.
void WriteTextLines(const QString& path, const QStringList& lines);
// Writes the encoded lines to an open device; throws EFileError naming fileName when the device
// takes fewer bytes than given.
void WriteEncodedLines(QIODevice& device, const QStringList& lines, const QString& fileName);

// True when every character of the text has a Windows-1252 form.
bool FitsWindows1252(const QString& text);

QByteArray ToWindows1252(const QString& text); // throws EEncodingError
QString FromWindows1252(const QByteArray& bytes);

} // namespace velmo
