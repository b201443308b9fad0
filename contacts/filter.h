#pragma once
// The structured form of the contacts search: terms joined by " et ", each a bare value looked for
// in the whole stored line, or a column name or number, "=", and a value looked for in that column.
#include <QList>
#include <QString>
#include <QStringList>

namespace velmo {

class TFilter {
public:
    // Parses the text; columns is cleared and receives, in term order, the column of each term that
    // names one.
    TFilter(const QString& filterText, const QStringList& columnNames, QList<int>& columns);
    // True when every term occurs (case-insensitively, Windows-1252 upper case) in the line or in
    // its column's value; values is indexed by column, filled at the listed columns.
    bool Accepts(const QString& line, const QStringList& values) const;

    QStringList Terms;       // lower-cased in A-Z only
    QList<int> TermColumns;  // -1 for the whole line
};

// The column that a term's name designates: a whole number names its column (existing or not);
// otherwise the first column whose lower-cased name contains the lower-cased name; -1 for none.
int FindColumn(const QString& name, const QStringList& columnNames);

// The 1-based position of the first occurrence of the term in the text, comparing characters by
// their Windows-1252 upper-case form (é and É equal, e and é not); 0 when there is none or the
// term is empty.
int FindNoCase(const QString& term, const QString& text);

} // namespace velmo
