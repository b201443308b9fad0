#pragma once
// The text of vCard values as the address book's fields hold it: on one line, with CR LF line
// breaks, and the parts of structured and list values unescaped.
#include <QString>
#include <QStringList>

namespace velmo {

// Line breaks, which single-line fields cannot show, become ", "; each line is trimmed and the
// empty ones are left out.
QString OneLine(QString text);
// Line breaks as CR LF, the form of the comments field.
QString CrLfLines(QString text);
// The parts that are not blank, trimmed, joined by ", ".
QString JoinedNonEmpty(const QStringList& parts);
// The unescaped components of a structured value (N, ADR, ORG).
QStringList Components(const QString& value);
// The values of a list ("Paul,Marc", or a component of N), unescaped and on one line, the empty ones
// left out.
QStringList ListValues(const QString& value);

} // namespace velmo
