// The list export as a workbook, written with libxlsxwriter.
#include "agenda/agenda_export.h"
#include "agenda/export_characters.h"
#include "agenda/export_formats.h"
#include "common/file_bytes.h"

#include "common/errors/error_message.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <memory>

namespace velmo {

namespace {

constexpr lxw_col_t LabelColumn = 0;
constexpr lxw_col_t ValueColumn = 1;
// Column widths, in characters: room for the longest line, within these bounds.
constexpr double NarrowestColumn = 10;
constexpr double WidestColumn = 80;
constexpr double ColumnMargin = 2;

struct TWorkbookFree {
    void operator()(lxw_workbook* workbook) const { lxw_workbook_free(workbook); }
};
using TWorkbookPtr = std::unique_ptr<lxw_workbook, TWorkbookFree>;

// The reason of a libxlsxwriter error; systemError: errno when the library gave up.
std::string WorkbookReason(lxw_error error, int systemError)
{
    switch (error) {
    case LXW_ERROR_MEMORY_MALLOC_FAILED:
        return "mémoire insuffisante";
    case LXW_ERROR_CREATING_XLSX_FILE:
    case LXW_ERROR_ZIP_FILE_OPERATION:
    case LXW_ERROR_ZIP_INTERNAL_ERROR:
    case LXW_ERROR_ZIP_FILE_ADD:
    case LXW_ERROR_ZIP_CLOSE:
        return FileProblemText(WriteProblemOf(systemError));
    case LXW_ERROR_CREATING_TMPFILE:
    case LXW_ERROR_READING_TMPFILE:
        return "le dossier temporaire du système est inaccessible ou plein";
    case LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED:
        return "un texte dépasse les 32 767 caractères d'une cellule";
    case LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE:
        return "trop de rendez-vous pour une feuille de calcul";
    default:
        return "erreur n° " + std::to_string(int(error)) + " de l'écriture du classeur";
    }
}

// The width of the column that shows these texts.
double ColumnWidth(const QStringList& texts)
{
    qsizetype longest = 0;
    for (const QString& text : texts)
        for (const QStringView line : QStringView(text).split(u'\n'))
            longest = std::max(longest, line.size());
    return std::clamp(double(longest) + ColumnMargin, NarrowestColumn, WidestColumn);
}

class TSheetWriter {
public:
    TSheetWriter(lxw_workbook* workbook, const QString& path) : path_(path)
    {
        sheet_ = workbook_add_worksheet(workbook, "Agenda");
        heading_ = workbook_add_format(workbook);
        label_ = workbook_add_format(workbook);
        value_ = workbook_add_format(workbook);
        if (!sheet_ || !heading_ || !label_ || !value_)
            Check(LXW_ERROR_MEMORY_MALLOC_FAILED);
        format_set_bold(heading_);
        format_set_align(label_, LXW_ALIGN_VERTICAL_TOP);
        format_set_align(value_, LXW_ALIGN_VERTICAL_TOP);
        format_set_text_wrap(value_); // the notes keep their line breaks
    }

    TExportReport Write(const QList<TOccurrence>& occurrences)
    {
        TExportReport report{TExportChange::Dropped, {}};
        QStringList labels, values;
        lxw_row_t row = 0;
        for (qsizetype i = 0; i < occurrences.size(); ++i, ++row) {
            const QString heading = ExportHeading(int(i) + 1);
            Cell(row, LabelColumn, heading, heading_);
            labels.append(heading);
            int dropped = 0;
            for (const auto& [label, value] : ExportRows(occurrences[i].Item)) {
                const TKeptText kept = WorkbookText(value);
                ++row;
                Cell(row, LabelColumn, label, label_);
                Cell(row, ValueColumn, kept.Text, value_);
                labels.append(label);
                values.append(kept.Text);
                dropped += kept.Dropped;
            }
            report.Add(occurrences[i].Item, dropped);
        }
        Check(worksheet_set_column(sheet_, LabelColumn, LabelColumn, ColumnWidth(labels), nullptr));
        Check(worksheet_set_column(sheet_, ValueColumn, ValueColumn, ColumnWidth(values), nullptr));
        return report;
    }

private:
    void Cell(lxw_row_t row, lxw_col_t column, const QString& text, lxw_format* format)
    {
        Check(worksheet_write_string(sheet_, row, column, text.toUtf8().constData(), format));
    }

    void Check(lxw_error error) const
    {
        if (error != LXW_NO_ERROR)
            throw ExportFailure(path_, WorkbookReason(error, 0));
    }

    QString path_;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* heading_ = nullptr;
    lxw_format* label_ = nullptr;
    lxw_format* value_ = nullptr;
};

} // namespace

TExportReport WriteExportWorkbook(const QList<TOccurrence>& occurrences, const QString& path)
{
    // libxlsxwriter writes to a file name of its own: the new file beside the target.
    TNewFileBeside file(path);
    TWorkbookPtr workbook(workbook_new(file.Name().constData()));
    if (!workbook)
        throw ExportFailure(path, WorkbookReason(LXW_ERROR_MEMORY_MALLOC_FAILED, 0));
    const TExportReport report = TSheetWriter(workbook.get(), path).Write(occurrences);
    errno = 0;
    // Closing writes the file and frees the workbook, whatever happens.
    const lxw_error error = workbook_close(workbook.release());
    if (error != LXW_NO_ERROR)
        throw ExportFailure(path, WorkbookReason(error, errno));
    file.Replace();
    return report;
}

} // namespace velmo
