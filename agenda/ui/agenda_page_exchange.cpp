// The import and export list of the agenda tab.
#include "agenda/ui/agenda_page.h"

#include "agenda/agenda_export.h"
#include "agenda/agenda_import.h"
#include "agenda/agenda_notices.h"
#include "agenda/export_report.h"
#include "agenda/shown_times.h"
#include "agenda/ui/scheduler.h"
#include "common/background_work.h"
#include "common/file_bytes.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHash>

namespace velmo {
namespace {

enum TExchangeEntry {
    ceNone,
    ceImportOutlook,
    ceExportOutlook,
    ceExportExcel,
    ceExportHtml,
    ceExportText,
    ceExportXml,
    ceImportICalendar,
    ceExportICalendar,
};

// As long as the reading of the agenda's own file may take.
constexpr std::chrono::minutes ImportDeadline(5);

} // namespace

void TAgendaPage::ComboExportChange()
{
    const int entry = ComboExport->currentIndex();
    const QString title = ComboExport->currentText() + QStringLiteral(" (ne pas saisir d'extension)");
    // The list is a menu: it shows its first entry again whatever the choice gives.
    ComboExport->setCurrentIndex(ceNone);
    switch (entry) {
    case ceNone:
        return;
    case ceImportOutlook:
    case ceExportOutlook:
        MsgBox(QStringLiteral("Outlook n'est pas correctement installé sur cet ordinateur"), MB_OK | MB_ICONINFORMATION,
               QStringLiteral("Velmo"));
        return;
    case ceExportExcel:
    case ceExportHtml:
    case ceExportText:
    case ceExportXml:
        ExportList(entry, title);
        return;
    case ceImportICalendar:
        ImportICalendar();
        return;
    case ceExportICalendar:
        ExportICalendar(title);
        return;
    }
}

void TAgendaPage::ExportList(int entry, const QString& title)
{
    const QString chosen = GetSaveFileName(this, title, state_.ProgramFolder, QString());
    if (chosen.isEmpty())
        return;
    static const QHash<int, TExportKind> kinds{{ceExportExcel, TExportKind::Workbook},
                                               {ceExportHtml, TExportKind::Html},
                                               {ceExportText, TExportKind::Text},
                                               {ceExportXml, TExportKind::Xml}};
    const TExportKind kind = kinds.value(entry);
    // The appointments of the months the navigator shows, at the hours it shows them.
    const QDateTime from = Scheduler->NavigatorFirstDay().startOfDay(storage_.Zone());
    const QDateTime to = Scheduler->NavigatorLastDay().addDays(1).startOfDay(storage_.Zone());
    const QString path = ExportFileName(chosen, kind);
    TExportReport report;
    try {
        report = ExportOccurrences(ShownIn(storage_.Occurrences(from, to), storage_.Zone()), kind, path);
    } catch (const std::exception& error) {
        MsgBox(ErrorText(error), MB_OK | MB_ICONERROR);
        return;
    }
    // The file is written; say what it could not hold as the appointments have it.
    const QString changes = ExportReportMessage(report, path);
    if (!changes.isEmpty())
        MsgBox(changes, MB_OK | MB_ICONINFORMATION);
}

void TAgendaPage::ExportICalendar(const QString& title)
{
    const QString chosen = GetSaveFileName(this, title, state_.ProgramFolder, QString());
    if (chosen.isEmpty())
        return;
    try {
        ExportICalendarFile(storage_.Content(), WithExtension(chosen, QStringLiteral("ics")));
    } catch (const std::exception& error) {
        MsgBox(ErrorText(error), MB_OK | MB_ICONERROR);
    }
}

void TAgendaPage::ImportICalendar()
{
    const QString path = GetOpenFileName(this, QStringLiteral("Import iCalendar"), state_.ProgramFolder,
                                         QStringLiteral("Calendriers iCalendar (*.ics *.ical *.ifb);;Tous les fichiers (*)"));
    if (path.isEmpty())
        return;
    std::optional<TAgendaContent> read;
    try {
        // Read on a thread of its own: a large file takes seconds, during which the window repaints.
        const QTimeZone zone = storage_.Zone();
        read = AwaitInBackground<TAgendaContent>(ImportDeadline, [path, zone] { return ReadImportedCalendar(path, zone); });
        if (!read)
            throw EFileError(TErrorCode::FileUnreadable, path, TFileProblem::ReadFailed);
    } catch (const std::exception& error) {
        MsgBox(QStringLiteral("Import impossible : %1\r\n%2").arg(path, ErrorText(error)), MB_OK | MB_ICONERROR);
        return;
    }
    const int count = AddImported(storage_, *read);
    QString told = QStringLiteral("%1 rendez-vous importé(s).").arg(count);
    const QString fileName = QFileInfo(path).fileName();
    for (const QString& notice : {LeftOutOfImportNotice(fileName, read->Kept), HeldImportNotice(fileName, read->Kept.HeldProperties)})
        if (!notice.isEmpty())
            told += QStringLiteral("\r\n") + notice;
    MsgBox(told, MB_OK | MB_ICONINFORMATION);
}

} // namespace velmo
