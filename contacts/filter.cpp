#include "contacts/filter.h"

#include "common/text_file.h"
#include "common/unit_strings.h"


#include <string>
#include <vector>

namespace velmo {

namespace {

const QString TermSeparator = QStringLiteral(" et ");

// The text without the blanks (spaces and control characters) at its two ends.
QString TrimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() <= u' ')
        ++first;
    while (end > first && text[end - 1].unicode() <= u' ')
        --end;
    return text.mid(first, end - first);
}

// A name made only of a whole number of zero or more, as the column it numbers.
bool ReadColumnNumber(const QString& name, int& column)
{
    if (name.isEmpty() || name.front().isSpace() || name.back().isSpace())
        return false;
    bool ok = false;
    column = name.toInt(&ok);
    return ok && column >= 0;
}

// For each UTF-16 unit, its upper-case form when that form is one character that Windows-1252
// holds; the unit itself otherwise (µ and ß keep their form).
std::vector<char16_t> BuildUpperTable()
{
    std::vector<char16_t> upper(0x10000);
    for (char32_t code = 0; code < 0x10000; ++code) {
        const char32_t mapped = QChar::toUpper(code);
        upper[code] = static_cast<char16_t>(IsWindows1252Character(mapped) ? mapped : code);
    }
    return upper;
}

const std::vector<char16_t>& UpperTable()
{
    static const std::vector<char16_t> table = BuildUpperTable();
    return table;
}

} // namespace

TFilter::TFilter(const QString& filterText, const QStringList& columnNames, QList<int>& columns)
{
    columns.clear();
    QStringList terms;
    SplitText(terms, TrimBlanks(filterText), TermSeparator);
    for (const QString& term : terms) {
        const qsizetype equals = term.indexOf(QLatin1Char('='));
        const int column = equals < 0 ? -1 : FindColumn(term.left(equals), columnNames);
        if (column >= 0)
            columns.append(column);
        Terms.append(LowerAsciiLetters(column < 0 ? term : term.mid(equals + 1)));
        TermColumns.append(column);
    }
}

bool TFilter::Accepts(const QString& line, const QStringList& values) const
{
    for (qsizetype k = 0; k < Terms.size(); ++k) {
        const int column = TermColumns[k];
        if (column >= values.size())
            return false;
        if (FindNoCase(Terms[k], column < 0 ? line : values[column]) == 0)
            return false;
    }
    return true;
}

int FindColumn(const QString& name, const QStringList& columnNames)
{
    int number = -1;
    if (ReadColumnNumber(name, number))
        return number;
    if (name.isEmpty())
        return -1;
    const QString wanted = LowerAsciiLetters(name);
    for (qsizetype column = 0; column < columnNames.size(); ++column)
        if (LowerAsciiLetters(columnNames[column]).contains(wanted))
            return static_cast<int>(column);
    return -1;
}

int FindNoCase(const QString& term, const QString& text)
{
    if (term.isEmpty() || term.size() > text.size())
        return 0;
    const std::vector<char16_t>& upper = UpperTable();
    std::u16string wanted(static_cast<std::size_t>(term.size()), u'\0');
    for (qsizetype j = 0; j < term.size(); ++j)
        wanted[j] = upper[term[j].unicode()];
    const QChar* chars = text.constData();
    const qsizetype last = text.size() - term.size();
    for (qsizetype at = 0; at <= last; ++at) {
        qsizetype j = 0;
        while (j < term.size() && upper[chars[at + j].unicode()] == wanted[j])
            ++j;
        if (j == term.size())
            return static_cast<int>(at + 1);
    }
    return 0;
}

} // namespace velmo
