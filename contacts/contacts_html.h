#pragma once
// The readable page of the address book sent with the data file: a table of every stored contact,
// all columns but the comments.
#include "contacts/csv_table.h"

#include <QString>
#include <QStringList>

namespace velmo {

// The page's lines: the head, a tinted header row of the column names in bold, then every stored
// row in stored order (whatever the search shows), alternately white and tinted. A cell shows its
// field with ";" and line breaks restored (a break as "<br>") and the characters < > & " '
// written as entities; an empty cell is "&nbsp;".
QStringList ContactsHtmlLines(const TCSVTable& table);
// Writes the page as Windows-1252 text with CR LF line ends, through a new file renamed over the
// old one; the page is the user's alone (mode 0600). Throws EFileError or EEncodingError.
void CreateHTMLFile(const TCSVTable& table, const QString& path);

} // namespace velmo
