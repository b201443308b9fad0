#pragma once
// The backslash escapes of vCard text values, and the splitting of structured and list values.
#include <QString>
#include <QStringList>

namespace velmo {

// Backslash, comma and semicolon get a backslash; every line break (CR LF, LF or CR) becomes \n.
QString EscapeVCardText(const QString& text);
// \n and \N give LF; \\, \, \; and \: give the character; any other backslash stays as it is.
QString UnescapeVCardText(const QString& value);
// The parts of a value between the separators that no backslash escapes, still escaped.
QStringList SplitVCardValue(const QString& value, QChar separator);

} // namespace velmo
