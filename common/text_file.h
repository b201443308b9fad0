#pragma once
// Data files are Windows-1252 text with CR LF line ends; inside the program text is QString.
// These functions convert exactly at the file boundary.
#include "common/errors/error.h"
#include "common/file_bytes.h"

#include <QString>
#include <QStringList>

namespace velmo {

// Text that Windows-1252 cannot hold, or bytes that are not Windows-1252 text.
class EEncodingError : public EVelmoError {
public:
    using EVelmoError::EVelmoError;
};

// All lines of the file (CR LF, LF or CR accepted), without line ends. Only a regular file of at
// most MaxFileMegabytes Mo is read (ReadFileBytes). Throws EFileError.
QStringList ReadTextLines(const QString& path);
// The same, and the stamp of what was read.
QStringList ReadTextLines(const QString& path, TFileStamp& stamp);
// The lines of Windows-1252 text held in memory, read as ReadTextLines reads a file.
QStringList TextLines(const QByteArray& bytes);
// The lines as the file holds them: Windows-1252, CR LF after each. Throws EEncodingError when a
// character has no Windows-1252 form.
QByteArray TextBytes(const QStringList& lines);
// Writes the lines with CR LF after each, through a new file synced and renamed over the target
// (ReplaceFileBytes), so the old content survives any failure. Returns the stamp of what was
// written. Throws EFileError ("disque plein" when the disk or the quota is full); throws
// EEncodingError before touching the disk when a character has no Windows-1252 form.
TFileStamp WriteTextLines(const QString& path, const QStringList& lines, TFileAccess access = TFileAccess::Shared);

// True when every character of the text has a Windows-1252 form.
bool FitsWindows1252(const QString& text);
// True when Windows-1252 holds the character (a Unicode code point).
bool IsWindows1252Character(char32_t code);

QByteArray ToWindows1252(const QString& text); // throws EEncodingError
QString FromWindows1252(const QByteArray& bytes);

// Windows-1252 bytes made from any text, and how many of the text's characters (code points, a
// lone surrogate half counting as one) had no Windows-1252 form and were replaced.
struct TWindows1252Text {
    QByteArray Bytes;
    int Replaced = 0;
};
// What becomes of a character that has no Latin letters either (a pictograph): "?" (an export
// says where it stood) or nothing (a field of the address book, whose change is shown first).
enum class TUnheldCharacter { Question, Dropped };
// The text as Windows-1252 whatever it holds. A letter and the accents that follow it are first
// composed ("e" and U+0301 give "é"); a character Windows-1252 still cannot hold is written in
// Latin letters by ICU's "Any-Latin; Latin-ASCII" ("Łukasz" gives "Lukasz", "安藤" "an teng"), and
// what is not held after that becomes "?" or is dropped. The characters Windows-1252 holds stay as
// they are. Throws EEncodingError (ConverterMissing) only when ICU lacks its tables.
TWindows1252Text ToWindows1252Replacing(const QString& text, TUnheldCharacter unheld = TUnheldCharacter::Question);
// The lines as TextBytes gives them, each character converted as ToWindows1252Replacing does.
TWindows1252Text TextBytesReplacing(const QStringList& lines);

} // namespace velmo
