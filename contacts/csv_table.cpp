#include "contacts/csv_table.h"

#include "common/file_bytes.h"
#include "common/text_file.h"
#include "common/unit_strings.h"
#include "contacts/bound_values.h"
#include "contacts/filter.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <array>
#include <string_view>

namespace velmo {

namespace {

const QString Separator = QStringLiteral(";");
const QString SemicolonText = QLatin1String(SemicolonToken);
const QString LineBreakText = QLatin1String(LineBreakToken);
const QString CrLf = QStringLiteral("\r\n");

// The folding of every code point below 256; the characters of the first text fold to those at
// the same place in the second, the others stay.
constexpr std::u16string_view FoldFrom =
    u"àáâãäåæçèéêëìíîïñòóôõöùúûüýÿABCDEFGHIJKLMNOPQRSTUVWXYZÀÁÂÃÄÅÆÇÈÉÊËÌÍÎÏÐÑÒÓÔÕÖÙÚÛÜÝ";
constexpr std::u16string_view FoldTo =
    u"aaaaaaaceeeeiiiinooooouuuuyyabcdefghijklmnopqrstuvwxyzaaaaaaaceeeeiiiidnooooouuuuy";
static_assert(FoldFrom.size() == 82 && FoldTo.size() == 82);

constexpr std::array<char16_t, 256> FoldTable()
{
    std::array<char16_t, 256> table{};
    for (std::size_t code = 0; code < table.size(); ++code)
        table[code] = static_cast<char16_t>(code);
    for (std::size_t k = 0; k < FoldFrom.size(); ++k)
        table[FoldFrom[k]] = FoldTo[k];
    return table;
}

constexpr std::array<char16_t, 256> Folded = FoldTable();

bool IsRow(const QStringList& lines, int row) { return row >= 0 && row < lines.size(); }

// The structured filter when the text holds " et " or "=", else the plain folded search.
bool IsStructured(const QString& filterText)
{
    return filterText.contains(QLatin1String(" et ")) || filterText.contains(QLatin1Char('='));
}

} // namespace

QString FoldText(const QString& text)
{
    QString folded(text.size(), Qt::Uninitialized);
    const QChar* from = text.constData();
    QChar* to = folded.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t code = from[i].unicode();
        to[i] = code < Folded.size() ? Folded[code] : code;
    }
    return folded;
}

TCSVTable::TCSVTable(const QString& fileName, const QStringList& columnNames, TMissingFile missing)
    : FileName(fileName), ColumnNames(columnNames), ColumnCount(static_cast<int>(columnNames.size()))
{
    const bool exists = QFileInfo::exists(FileName);
    if (!exists && missing == TMissingFile::Create)
        CreateEmptyFile(FileName);
    if (exists || missing == TMissingFile::Create)
        Load(); // else empty, with the stamp of a missing file
    ApplyFilter();
}

QString TCSVTable::Escape(const QString& text)
{
    QString escaped = ReplaceAll(text, Separator, SemicolonText);
    escaped = ReplaceAll(escaped, CrLf, LineBreakText);
    escaped = ReplaceAll(escaped, QStringLiteral("\r"), LineBreakText);
    return ReplaceAll(escaped, QStringLiteral("\n"), LineBreakText);
}

QString TCSVTable::Unescape(const QString& text)
{
    return ReplaceAll(ReplaceAll(text, SemicolonText, Separator), LineBreakText, CrLf);
}

QString TCSVTable::GetCell(int row, int column) const
{
    if (!IsRow(Lines, row) || column < 0)
        return {};
    QStringView rest(Lines[row]);
    for (int skipped = 0; skipped < column; ++skipped) {
        const qsizetype end = rest.indexOf(u';');
        if (end < 0)
            return {};
        rest = rest.mid(end + 1);
    }
    const qsizetype end = rest.indexOf(u';');
    return (end < 0 ? rest : rest.left(end)).toString();
}

void TCSVTable::GetCells(int row, const QList<int>& columns, QStringList& values) const
{
    for (const int column : columns)
        if (column >= 0 && column < values.size())
            values[column] = GetCell(row, column);
}

void TCSVTable::GetRow(int row, QStringList& values) const
{
    if (!IsRow(Lines, row))
        return;
    QStringList fields;
    SplitText(fields, Lines[row], Separator);
    const qsizetype count = std::min({fields.size(), values.size(), qsizetype(ColumnCount)});
    for (qsizetype k = 0; k < count; ++k)
        values[k] = Unescape(fields[k]);
}

void TCSVTable::ApplyFilter()
{
    MatchCount = 0;
    MatchedRows.fill(0, Lines.size());
    if (!Filtered)
        return;
    if (IsStructured(FilterText)) {
        QList<int> named;
        const TFilter filter(FilterText, ColumnNames, named);
        QList<int> fetched;
        for (const int column : named)
            if (column < ColumnCount)
                fetched.append(column);
        QStringList values(ColumnCount);
        for (int row = 0; row < Lines.size(); ++row) {
            GetCells(row, fetched, values);
            if (filter.Accepts(Lines[row], values))
                MatchedRows[MatchCount++] = row;
        }
        return;
    }
    const QString wanted = FoldText(FilterText);
    for (int row = 0; row < Lines.size(); ++row)
        if (FoldText(Lines[row]).contains(wanted))
            MatchedRows[MatchCount++] = row;
}

void TCSVTable::SetFilter(const QString& text)
{
    FilterText = text;
    Filtered = !text.isEmpty();
    ApplyFilter();
}

int TCSVTable::VisibleToRow(int visible) const
{
    if (visible < 0 || visible >= VisibleRowCount())
        return -1;
    return Filtered ? MatchedRows[visible] : visible;
}

int TCSVTable::RowToVisible(int row) const
{
    if (!IsRow(Lines, row))
        return -1;
    if (!Filtered)
        return row;
    const auto matched = MatchedRows.cbegin();
    const auto found = std::lower_bound(matched, matched + MatchCount, row);
    return found != matched + MatchCount && *found == row ? static_cast<int>(found - matched) : -1;
}

int TCSVTable::VisibleRowCount() const
{
    return Filtered ? MatchCount : static_cast<int>(Lines.size());
}

QString TCSVTable::GetGridCell(int gridRow, int gridColumn) const
{
    if (gridRow < 0 || gridColumn < 0 || gridColumn >= GridColumns.size())
        return {};
    const int column = GridColumns[gridColumn];
    if (gridRow == 0)
        return column >= 0 && column < ColumnNames.size() ? ColumnNames[column] : QString();
    return GetCell(VisibleToRow(gridRow - 1), column);
}

QString TCSVTable::LineFromControls() const
{
    QStringList values;
    for (int column = 0; column < ColumnCount; ++column)
        values.append(Escape(column < BoundControls.size() ? ControlValue(BoundControls[column]) : QString()));
    return values.join(Separator);
}

QString TCSVTable::StoreFromControls(int row)
{
    const QString line = LineFromControls();
    if (row == -1) {
        Lines.append(line);
        ApplyFilter();
    } else if (IsRow(Lines, row)) {
        Lines[row] = line;
    }
    return line;
}

void TCSVTable::ShowInControls(int row)
{
    if (!IsRow(Lines, row))
        return;
    QStringList values(ColumnCount);
    GetRow(row, values);
    for (int column = 0; column < ColumnCount && column < BoundControls.size(); ++column)
        ShowControlValue(BoundControls[column], values[column]);
}

void TCSVTable::ClearControls()
{
    for (TBoundControl* control : BoundControls)
        ClearControl(control);
}

void TCSVTable::DeleteRow(int row)
{
    if (IsRow(Lines, row))
        Lines.removeAt(row);
    ApplyFilter();
}

int TCSVTable::FindFirstField(const QString& text) const
{
    const QString start = text + Separator;
    for (int row = 0; row < Lines.size(); ++row)
        if (Lines[row].startsWith(start))
            return row;
    return -1;
}

void TCSVTable::Load()
{
    TFileStamp stamp;
    const QStringList lines = ReadTextLines(FileName, stamp);
    TakeFileLines(lines, stamp);
}

void TCSVTable::Save()
{
    // Encoded first, so that a refused character touches neither the file nor its backup.
    const QByteArray bytes = TextBytes(Lines);
    const QString backup = BackupFileName();
    if (QFileInfo::exists(FileName) && !QFileInfo::exists(backup))
        ReplaceFileBytes(backup, ReadFileBytes(FileName), TFileAccess::Private);
    Stamp = ReplaceFileBytes(FileName, bytes, TFileAccess::Private);
    BaseLines = Lines;
}

bool TCSVTable::FileChanged()
{
    return !FileUnchanged(FileName, Stamp, MaxFileMegabytes);
}

void TCSVTable::TakeFileLines(const QStringList& lines, const TFileStamp& stamp)
{
    Lines = lines;
    BaseLines = lines;
    Stamp = stamp;
    ApplyFilter();
}

QString TCSVTable::BackupFileName() const
{
    const QString name = QFileInfo(FileName).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString folder = FileName.left(FileName.size() - name.size());
    return folder + (dot < 0 ? name : name.left(dot)) + QStringLiteral(".bak");
}

void TCSVTable::SetGridColumns(const QList<int>& columns)
{
    GridColumns = columns;
}

void TCSVTable::BindControls(const QList<TBoundControl*>& controls)
{
    BoundControls = controls;
}

void TCSVTable::CreateEmptyFile(const QString& fileName)
{
    // A folder that cannot be made shows as the failure of the write, with its reason.
    QDir().mkpath(QFileInfo(fileName).absolutePath());
    ReplaceFileBytes(fileName, {}, TFileAccess::Private);
}

} // namespace velmo
