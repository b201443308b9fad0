// The event files of the celebrations tab: listing, loading, creating and deleting them.
#include "events/ui/celebrations_page.h"

#include "common/text_file.h"
#include "common/ui/message_box.h"
#include "events/event_files.h"

#include <QComboBox>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

namespace velmo {

namespace {

const QString RefusedName = QStringLiteral("Nom de fichier refusé : seuls les lettres sans accent et les chiffres 1 à 9 sont permis.");

} // namespace

int CelebrationsPage::SelectedFileIndex() const
{
    const int index = fetFiles->currentIndex();
    return index >= 0 && fetFiles->itemText(index) == fetFiles->currentText() ? index : -1;
}

void CelebrationsPage::GetEvents()
{
    int position = SelectedFileIndex();
    state_.EventLines.clear();
    {
        const QSignalBlocker blocker(fetFiles);
        fetFiles->clear();
        fetFiles->clearEditText();
        fetFiles->addItems(ListEventFiles(state_.ProgramFolder));
        if (position < 0 && fetFiles->count() > 0)
            position = 0;
        fetFiles->setCurrentIndex(position < fetFiles->count() ? position : -1);
        if (fetFiles->currentIndex() < 0)
            fetFiles->clearEditText();
    }
    for (int i = 0; i < fetFiles->count(); ++i)
        state_.EventLines << LoadEventLines(state_.ProgramFolder, {fetFiles->itemText(i)});
    fetFilesChange();
}

void CelebrationsPage::fetFilesChange()
{
    const QString text = fetFiles->currentText();
    const bool insideFolder = fetFiles->findText(text, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0 ||
                              (!text.isEmpty() && EventFileNameOf(text) == text);
    if (!insideFolder)
        return;
    const QString path = state_.DataPath(text);
    if (!QFileInfo(path).isFile())
        return;
    const QStringList lines = ReadTextLines(path);
    persoEvents->clear();
    persoEvents->addItems(lines);
}

bool CelebrationsPage::fetFilesKeyPress(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        CreateEventFile(fetFiles->currentText());
        return true;
    }
    const QString typed = event->text();
    if (typed.isEmpty() || !typed.front().isPrint())
        return false; // Backspace, moves and shortcuts
    return !IsAcceptedNameChar(typed.front());
}

void CelebrationsPage::CreateEventFile(const QString& name)
{
    const QString existing = EventFileNameOf(name);
    if (!existing.isEmpty() && QFileInfo::exists(state_.DataPath(existing)))
        return;
    if (fetFiles->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
        return;
    if (!IsSafeEventFileName(name)) {
        MsgBox(RefusedName, MB_OK | MB_ICONINFORMATION);
        return;
    }
    const QString fileName = name + QStringLiteral(".fet");
    if (MsgBox(QStringLiteral("Créer le fichier %1.fet?").arg(name), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    try {
        WriteTextLines(state_.DataPath(fileName), {});
    } catch (const EFileError& error) {
        MsgBox(ErrorText(error), MB_OK);
        return;
    }
    GetEvents();
    fetFiles->setCurrentIndex(fetFiles->findText(fileName, Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

QString CelebrationsPage::SelectedFilePath() const
{
    const int index = SelectedFileIndex();
    if (index < 0)
        return {};
    const QString path = state_.DataPath(fetFiles->itemText(index));
    return QFileInfo(path).isFile() ? path : QString();
}

bool CelebrationsPage::WriteSelectedFile(const QStringList& lines)
{
    try {
        WriteTextLines(SelectedFilePath(), lines);
        return true;
    } catch (const std::exception& error) {
        MsgBox(ErrorText(error), MB_OK);
        return false;
    }
}

QStringList CelebrationsPage::PersoLines() const
{
    QStringList lines;
    for (int i = 0; i < persoEvents->count(); ++i)
        lines << persoEvents->item(i)->text();
    return lines;
}

void CelebrationsPage::deleteEventClick()
{
    const QString typed = fetFiles->currentText();
    if (SelectedFileIndex() < 0 && !typed.isEmpty()) {
        if (!IsSafeEventFileName(typed)) {
            MsgBox(RefusedName, MB_OK | MB_ICONINFORMATION);
            return;
        }
        const QString path = state_.DataPath(typed + QStringLiteral(".fet"));
        if (QFileInfo(path).isFile()) {
            if (MsgBox(QStringLiteral("Supprimer le fichier %1.fet?").arg(typed), MB_YESNO | MB_ICONQUESTION) == IDYES)
                QFile::remove(path);
            GetEvents();
            dayView_.SetDate();
            return;
        }
    }
    const QListWidgetItem* item = persoEvents->currentItem();
    if (SelectedFilePath().isEmpty() || !item || !item->isSelected())
        return;
    QStringList lines = PersoLines();
    lines.removeAt(persoEvents->row(item));
    if (!WriteSelectedFile(lines))
        return;
    GetEvents();
    dayView_.SetDate();
}

} // namespace velmo
