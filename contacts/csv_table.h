#pragma once
// A small table of text rows kept in memory and backed by a delimited Windows-1252 file: one row
// per line, fields joined by ";", with ";" stored as "[kiv_pv]" and a line break as "[kiv_cr]".
// The table narrows its rows to those that pass a search or a filter, maps the rows a grid shows
// to stored rows and back, and moves a row to and from a set of bound edit controls. It remembers
// what its file held when last read or written (the lines and the file's stamp), so that a change
// another program made since is seen before a save. Its files are the user's alone (mode 0600).
#include "common/file_stamp.h"
#include "contacts/bound_controls.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace velmo {

// What a stored field holds in place of ";" and of a line break.
inline constexpr const char* SemicolonToken = "[kiv_pv]";
inline constexpr const char* LineBreakToken = "[kiv_cr]";

// What opening a table does when its file is missing: create it empty, or read it as empty and
// leave the disk alone (the file is then created by the first save).
enum class TMissingFile { Create, ReadAsEmpty };

class TCSVTable {
public:
    // Opens the table on the file, creating it empty (with its folders) when it is missing unless
    // told otherwise, and reads it. Throws EFileError when the file cannot be created or read.
    TCSVTable(const QString& fileName, const QStringList& columnNames,
              TMissingFile missing = TMissingFile::Create);

    // ";" -> "[kiv_pv]", then every line break (CR LF, LF or CR) -> "[kiv_cr]".
    static QString Escape(const QString& text);
    // "[kiv_pv]" -> ";", then "[kiv_cr]" -> CR LF.
    static QString Unescape(const QString& text);

    // The stored (escaped) text of one field; empty for row -1 or a line with fewer fields.
    QString GetCell(int row, int column) const;
    // values[column] := GetCell(row, column) for each listed column (values sized by the caller).
    void GetCells(int row, const QList<int>& columns, QStringList& values) const;
    // The row's fields, unescaped, into values[0..]; fields past the last column are ignored and
    // entries of missing fields keep what they held.
    void GetRow(int row, QStringList& values) const;

    // Recomputes MatchedRows and MatchCount from FilterText: the structured filter (TFilter) when
    // the text holds " et " or "=", else the plain search of FoldText(FilterText) in each folded line.
    void ApplyFilter();
    void SetFilter(const QString& text);
    int VisibleToRow(int visible) const; // -1 past the visible rows
    int RowToVisible(int row) const;     // -1 when the row does not pass the filter
    int VisibleRowCount() const;
    // Grid row 0: the column names; grid row g > 0: the stored text of visible row g - 1; empty
    // past the visible rows.
    QString GetGridCell(int gridRow, int gridColumn) const;

    // The line the bound controls hold.
    QString LineFromControls() const;
    // Builds a line from the bound controls; row -1 appends it and re-applies the filter, another
    // row has its line replaced. Returns the stored line.
    QString StoreFromControls(int row);
    // Puts the row's fields into the bound controls; a row that does not exist leaves them alone.
    void ShowInControls(int row);
    // Empties the text fields; each combo box selects its first item, a free-text one then gets an
    // empty text; check boxes are left alone.
    void ClearControls();
    void DeleteRow(int row);
    // The lowest row whose line begins with the text followed by ";" (case-sensitive), or -1.
    int FindFirstField(const QString& text) const;

    // Reads the file into Lines (CR LF, LF or CR end a line), which BaseLines and Stamp then
    // follow. Throws EFileError.
    void Load();
    // Writes Lines to the file, each followed by CR LF, through a new file renamed over the old one;
    // BaseLines and Stamp then follow what was written. Before the first save made while no backup
    // exists, the file as it was is kept as the backup (its extension replaced by ".bak"); an
    // existing backup is never replaced. It writes whatever the file holds now: the caller looks
    // at FileChanged first. Throws EFileError (the file on disk then stays as it was) or
    // EEncodingError.
    void Save();
    // True when the file no longer holds what Stamp saw (another writer changed it, removed it, or
    // it cannot be read now).
    bool FileChanged();
    // Takes lines read from the file, with the stamp of that read, as Load does.
    void TakeFileLines(const QStringList& lines, const TFileStamp& stamp);
    QString BackupFileName() const;

    void SetGridColumns(const QList<int>& columns);
    void BindControls(const QList<TBoundControl*>& controls);
    // Creates the file's folder with any missing parents, then an empty private file. Throws
    // EFileError.
    static void CreateEmptyFile(const QString& fileName);

    QString FilterText;
    bool Filtered = false;
    QString FileName;
    int MatchCount = 0;
    QList<int> MatchedRows; // ascending; the first MatchCount entries count
    QStringList ColumnNames;
    QStringList Lines;      // the stored lines, one per row
    QStringList BaseLines;  // the lines the file held when last read or written
    TFileStamp Stamp;       // the file as it was then
    QList<int> GridColumns; // for each grid column, the table column it shows
    QList<TBoundControl*> BoundControls; // one per table column, not owned
    int ColumnCount = 0;
};

// Folds the text for the plain search: A-Z to a-z, accented vowels to their plain lower-case
// vowel, ç/Ç to c, ñ/Ñ to n, ý/ÿ/Ý to y, Ð to d, æ/Æ to a; every other character is kept.
QString FoldText(const QString& text);

} // namespace velmo
