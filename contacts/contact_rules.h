#pragma once
// The small rules of the contacts tab, as plain functions.
#include <QString>
#include <QStringList>
#include <QUrl>
#include <optional>

namespace velmo {

class TCSVTable;

// A text of exactly 10 characters beginning with "0" as five pairs separated by spaces
// ("0612345678" -> "06 12 34 56 78"); any other text unchanged.
QString FormatPhone(const QString& text);
// The width of each of the five grid columns: (grid width - 30) / 5, never below 0.
int GridColumnWidth(int gridWidth);
// Sorts the lines in the French order of texts, ignoring case.
void SortLines(QStringList& lines);
// The distinct non-empty stored values of the column over all rows, sorted ignoring case; of values
// equal but for case the first in row order is kept.
QStringList TypeList(const TCSVTable& table, int column);
// True when some field other than the first and the last is exactly "Data".
bool HasDataLayout(const QString& line);
// Why a typed text cannot be stored ("" when it can): a character Windows-1252 cannot hold, or a
// token the table uses for its escapes.
QString FieldEntryProblem(const QString& text);
// The map page of the address, both values percent-encoded into the query.
QUrl MapAddress(const QString& address, const QString& zip);
// "mailto:" and the address when the text is one e-mail address, else nothing.
std::optional<QUrl> MailAddress(const QString& text);

} // namespace velmo
