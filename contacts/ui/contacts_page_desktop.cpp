// What the contacts tab opens on the desktop or writes for other programs: mail, map, the communes
// of a name, letters and vCard files.
#include "contacts/ui/contacts_page.h"

#include "app/dates/uni_dates.h"
#include "app/settings_keys.h"
#include "common/file_bytes.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/message_box.h"
#include "common/ui/shell_open.h"
#include "contacts/contact_columns.h"
#include "contacts/contact_rules.h"
#include "contacts/letters.h"
#include "contacts/vcard.h"
#include "contacts/vcard_latin_letters.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace velmo {

namespace {

const QString VCardFilter = QStringLiteral("Fiches vCard (*.vcf *.vcard);;Tous les fichiers (*)");

QString ContactCount(int count, const char* one, const char* many)
{
    return count == 1 ? QString::fromUtf8(one) : QString::fromUtf8(many).arg(count);
}

} // namespace

void TContactsPage::EMaiDblClick()
{
    const QString text = EMai->text().trimmed();
    if (text.isEmpty())
        return;
    if (const std::optional<QUrl> mail = MailAddress(text))
        ShellOpen(mail->toString(QUrl::FullyEncoded));
    else
        MsgBox(QStringLiteral("« %1 » n'est pas une adresse électronique.").arg(text), MB_OK | MB_ICONINFORMATION);
}

void TContactsPage::LabelMapClick()
{
    ShellOpen(MapAddress(EAdr->text(), EZip->text()).toString(QUrl::FullyEncoded));
}

void TContactsPage::ECitDblClick()
{
    const QString commune = ECit->currentText();
    if (commune.size() > 1 && insee_)
        MsgBox(insee_->FindByName(commune), MB_OK);
}

bool TContactsPage::DeleteAndWait(const QString& path)
{
    if (DeleteLetterFile(path))
        return true;
    MsgBox(QStringLiteral("Impossible de supprimer ") + path, MB_OK | MB_ICONINFORMATION);
    return false;
}

void TContactsPage::ButtonLetterClick()
{
    if (makingLetter_)
        return;
    if (state_.ReadOnly()) {
        RefuseWrite(); // letters are written in the program folder
        return;
    }
    const QString name = ComboBoxDocuments->currentText();
    const QString templatePath = state_.DataPath(name + QStringLiteral(".tpl"));
    if (name.isEmpty() || !QFileInfo(templatePath).isFile())
        return;
    makingLetter_ = true;
    ButtonLetter->setEnabled(false);
    const QString letter =
        state_.DataPath(QLatin1String(LettersFolderName) + QLatin1Char('/') + name + QStringLiteral(".rtf"));
    bool written = false;
    if (DeleteAndWait(letter)) {
        const TLetterFields fields{ECod->text(), EAdr->text(), ECit->currentText(),
                                   ENam->text(), EFir->text(), EZip->text()};
        try {
            WriteLetter(templatePath, letter, fields, LocalNow());
            written = true;
        } catch (const std::exception& e) {
            MsgBox(ErrorText(e), MB_OK | MB_ICONERROR);
        }
    }
    ButtonLetter->setEnabled(true);
    makingLetter_ = false;
    if (!written)
        return;
    const QString wordProcessor = state_.Settings ? Read(*state_.Settings, Setting::oOo) : QString();
    if (!wordProcessor.isEmpty() && QFileInfo(wordProcessor).isFile())
        ShellOpen(wordProcessor, QuoteParameter(letter));
    else
        ShellOpen(letter);
}

void TContactsPage::ButtonExportVCardClick()
{
    if (!contacts_)
        return;
    QList<TContactFields> shown;
    for (int v = 0; v < contacts_->VisibleRowCount(); ++v) {
        TContactFields fields(ContactColumnCount);
        contacts_->GetRow(contacts_->VisibleToRow(v), fields);
        shown << fields;
    }
    if (shown.isEmpty()) {
        MsgBox(QStringLiteral("Aucun contact à exporter."), MB_OK | MB_ICONINFORMATION);
        return;
    }
    QString path = GetSaveFileName(this, QStringLiteral("Exporter (vCard)"), QDir::homePath(), VCardFilter);
    if (path.isEmpty())
        return;
    if (QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".vcf");
    try {
        ReplaceFileBytes(path, ExportVCards(shown));
    } catch (const std::exception& e) {
        MsgBox(ErrorText(e), MB_OK | MB_ICONERROR);
        return;
    }
    MsgBox(ContactCount(static_cast<int>(shown.size()), "1 contact exporté dans %2.", "%1 contacts exportés dans %2.")
               .replace(QStringLiteral("%2"), QDir::toNativeSeparators(path)),
           MB_OK | MB_ICONINFORMATION);
}

void TContactsPage::ButtonImportVCardClick()
{
    if (!contacts_ || !ConfirmLeaveContact())
        return;
    const QString path = GetOpenFileName(this, QStringLiteral("Importer (vCard)"), QDir::homePath(), VCardFilter);
    if (path.isEmpty())
        return;
    TVCardImport read;
    try {
        read = ImportVCards(ReadFileBytes(path));
    } catch (const std::exception& e) {
        MsgBox(ErrorText(e), MB_OK | MB_ICONERROR);
        return;
    }
    const QString problems = read.Problems.isEmpty()
                                 ? QString()
                                 : QStringLiteral("\n\nFiches non lues :\n") + read.Problems.join(QLatin1Char('\n'));
    if (read.Contacts.isEmpty()) {
        MsgBox(QStringLiteral("Aucun contact n'a pu être lu dans ce fichier.") + problems, MB_OK | MB_ICONINFORMATION);
        return;
    }
    // What the book cannot hold as the cards give it is shown before anything is added.
    if (const QString notice = LatinLettersNotice(read); !notice.isEmpty())
        MsgBox(notice, MB_OK | MB_ICONINFORMATION);
    const int count = static_cast<int>(read.Contacts.size());
    const QString question =
        ContactCount(count, "Ajouter 1 contact au carnet d'adresses ?", "Ajouter %1 contacts au carnet d'adresses ?");
    if (MsgBox(question + problems, MB_YESNO) != IDYES)
        return;
    for (TContactFields fields : read.Contacts) {
        fields.resize(ContactColumnCount);
        for (QString& field : fields)
            field = TCSVTable::Escape(field);
        contacts_->Lines.append(fields.join(QLatin1Char(';')));
    }
    SortLines(contacts_->Lines);
    listModified_ = true;
    ButtonFTPSave->setEnabled(true);
    UpdateGrid();
    SaveTable();
}

} // namespace velmo
