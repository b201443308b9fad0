// The online backup of the contacts tab: sending the address book and its page to the FTP server,
// fetching the saved list, and merging it with the local one at start.
#include "contacts/ui/contacts_page.h"

#include "common/file_bytes.h"
#include "contacts/backup/online_backup.h"
#include "common/text_file.h"
#include "common/ui/caption_words.h"
#include "common/ui/message_box.h"
#include "contacts/contact_rules.h"
#include "contacts/contacts_html.h"
#include "contacts/merge_lists.h"
#include "contacts/ui/form_merge.h"

#include <QFileInfo>
#include <QToolButton>

namespace velmo {

namespace {

const QString DataFileName = QStringLiteral("contacts.dat");
const QString PageFileName = QStringLiteral("contacts.htm");
const QString BeforeMergeFileName = QStringLiteral("contacts.avant-fusion.bak");

} // namespace

bool TContactsPage::SaveToFTP()
{
    if (state_.ReadOnly())
        return RefuseWrite(); // the page is written in the program folder first
    CreateHTMLFile(*contacts_, state_.DataPath(PageFileName));
    TFtpResult result;
    {
        const TCaptionWords caption(window(), QStringLiteral(" - Envoi en cours"));
        result = backup_.Upload({{state_.DataPath(DataFileName), DataFileName},
                                              {state_.DataPath(PageFileName), PageFileName}});
    }
    if (!result.Ok()) {
        // The button stays enabled: the changes are still to be sent.
        QString message = QStringLiteral("Envoi par FTP impossible\n\n") + FtpFailureText(result);
        if (!result.LeftOnServer.isEmpty())
            message += QLatin1Char(' ') + LeftOnServerText(result);
        MsgBox(message, MB_OK | MB_ICONINFORMATION);
        return false;
    }
    ButtonFTPSave->setEnabled(false);
    return true;
}

TFtpResult TContactsPage::GetFTP(QStringList& lines)
{
    lines.clear();
    QByteArray data;
    TFtpResult result;
    {
        const TCaptionWords caption(window(), QStringLiteral(" - Réception en cours"));
        result = backup_.Download(DataFileName, data);
    }
    if (result.Ok())
        lines = TextLines(data);
    return result;
}

void TContactsPage::ButtonFTPSaveClick()
{
    if (!contacts_ || !ConfirmLeaveContact() || !SaveTable())
        return;
    try {
        SaveToFTP();
    } catch (const std::exception& e) {
        MsgBox(ErrorText(e), MB_OK | MB_ICONERROR);
    }
}

bool TContactsPage::FtpCloseQuery()
{
    // A window that may not write has nothing it could send.
    if (!contacts_ || !state_.UseFTP || !ButtonFTPSave->isEnabled() || state_.ReadOnly())
        return true;
    const int answer = MsgBox(QStringLiteral("Sauvegarder la liste des contacts via FTP ?"), MB_YESNOCANCEL);
    if (answer == IDCANCEL || !SaveTable())
        return false;
    if (answer == IDYES) {
        try {
            SaveToFTP();
        } catch (const std::exception& e) {
            MsgBox(ErrorText(e), MB_OK | MB_ICONERROR);
        }
    }
    return true;
}

void TContactsPage::MergeLists()
{
    // A window that may not write could not keep the merge.
    if (!state_.UseFTP || !contacts_ || state_.ReadOnly())
        return;
    QStringList remote;
    const TFtpResult fetched = GetFTP(remote);
    if (fetched.Failure == TFtpFailure::TooBig) {
        const QString size = fetched.Size < 0 ? QStringLiteral("plus de %1 Mo").arg(MaxFileMegabytes)
                                              : MegabytesText(fetched.Size);
        MsgBox(QStringLiteral("Le fichier distant « %1 » fait %2 : Velmo ne lit pas de carnet d'adresses de plus de "
                              "%3 Mo. Les données locales seront utilisées")
                   .arg(DataFileName, size, QString::number(MaxFileMegabytes)),
               MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (remote.isEmpty()) {
        // The local list stays as it is on disk.
        QString message = QStringLiteral("Le fichier distant est inaccessible ou vide. Les données locales seront utilisées");
        if (!fetched.Ok())
            message += QStringLiteral("\n\n") + FtpFailureText(fetched);
        MsgBox(message, MB_OK | MB_ICONINFORMATION);
        return;
    }
    QStringList lines = contacts_->Lines;
    const bool differ = ListsDiffer(lines, remote);
    if (differ) {
        TFormMerge form(window());
        QStringList merged;
        if (!form.Merge(lines, remote, merged))
            return; // closed without choosing: the local list stays as it was
        lines = merged;
    }
    SortLines(lines);
    if (lines == contacts_->Lines)
        return;
    if (differ && QFileInfo::exists(contacts_->FileName)) {
        try {
            ReplaceFileBytes(state_.DataPath(BeforeMergeFileName), ReadFileBytes(contacts_->FileName),
                             TFileAccess::Private);
        } catch (const std::exception& e) {
            MsgBox(QStringLiteral("La fusion n'a pas été enregistrée : la copie du carnet d'adresses n'a pas pu "
                                  "être faite.\n%1")
                       .arg(ErrorText(e)),
                   MB_OK | MB_ICONERROR);
            return;
        }
    }
    contacts_->Lines = lines;
    SaveTable();
    remoteBehind_ = ListsDiffer(contacts_->Lines, remote);
}

} // namespace velmo
