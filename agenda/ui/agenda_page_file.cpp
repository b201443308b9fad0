// The agenda tab's file "scheduler.dat": read at start, written after the changes and at the end,
// merged with what another writer changed in it meanwhile, and what a session could not write.
#include "agenda/ui/agenda_page.h"

#include "agenda/agenda_file.h"
#include "agenda/agenda_notices.h"
#include "agenda/agenda_unsaved.h"
#include "agenda/icalendar_file.h"
#include "agenda/ui/scheduler.h"
#include "app/settings_keys.h"
#include "common/background_work.h"
#include "common/file_bytes.h"
#include "common/flag_guard.h"
#include "common/ui/message_box.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTimer>

#include <iostream>

namespace velmo {
namespace {

const QString FileName = QStringLiteral("scheduler.dat");
// Reading the largest file takes seconds; a disk that does not answer for this long is as good as
// unreadable.
constexpr std::chrono::minutes LoadDeadline(5);

} // namespace

TAgendaLoad TAgendaPage::ReadStorageAside(TAgendaBase& base)
{
    const QString path = StoragePath();
    const QTimeZone zone = storage_.Zone();
    const bool readOnly = state_.ReadOnly();
    LoadingLabel->show();
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    const auto shown = qScopeGuard([this] {
        QGuiApplication::restoreOverrideCursor();
        LoadingLabel->hide();
    });
    // The hashes of the texts too: some 40 MB of them take longer than a frame.
    using TRead = std::pair<TAgendaLoad, TAgendaBase>;
    std::optional<TRead> read = AwaitInBackground<TRead>(LoadDeadline, [path, zone, readOnly] {
        TAgendaLoad load = readOnly ? ReadAgendaFile(path, zone) : LoadAgendaFile(path, zone);
        TAgendaBase loadedBase = BaseOf(load.Texts);
        return TRead(std::move(load), std::move(loadedBase));
    });
    if (!read)
        throw EFileError(TErrorCode::FileUnreadable, path, TFileProblem::ReadFailed);
    base = std::move(read->second);
    return std::move(read->first);
}

void TAgendaPage::LoadStorage()
{
    saveRefused_ = true;
    TAgendaLoad load;
    TAgendaBase base;
    QString leftUnread; // a read-only window leaves a file that is no calendar as it is
    try {
        load = ReadStorageAside(base);
    } catch (const EFileError&) {
        throw;
    } catch (const EVelmoError& error) {
        if (!state_.ReadOnly())
            throw;
        leftUnread = QString::fromStdString(error.what());
    }
    saveRefused_ = false;
    loaded_ = true;
    stamp_ = load.Stamp;
    const QStringList unread = load.Kept.UnreadReasons;
    const QString held = HeldPropertiesNotice(FileName, load.Kept.HeldProperties);
    storage_.Assign(load);
    base_ = std::move(base);
    unsaved_ = false;
    ShowStorage();
    if (!load.SetAsidePath.isEmpty())
        MsgBox(QStringLiteral("L'agenda « scheduler.dat » n'a pas pu être lu : %1\r\nIl a été mis de côté sous le nom "
                              "« %2 » et l'agenda commence vide.")
                   .arg(load.Problem, QFileInfo(load.SetAsidePath).fileName()),
               MB_OK | MB_ICONERROR);
    if (!leftUnread.isEmpty())
        MsgBox(QStringLiteral("L'agenda « scheduler.dat » n'a pas pu être lu : %1\r\nIl est laissé tel quel et "
                              "l'agenda commence vide.")
                   .arg(leftUnread),
               MB_OK | MB_ICONERROR);
    QStringList notices;
    if (!unread.isEmpty())
        notices << UnreadAppointmentsNotice(FileName, unread);
    if (!held.isEmpty())
        notices << held;
    TellUnreadOnce(notices.join(QStringLiteral("\r\n")), load.Kept.Blocks);
}

void TAgendaPage::TellUnreadOnce(const QString& notice, const QList<QByteArray>& kept)
{
    // Told once for the same appointments: they stay in the file, and each start would say it again.
    QByteArray told;
    if (!notice.isEmpty()) {
        for (const QByteArray& block : kept)
            if (block.left(12).toUpper() == "BEGIN:VEVENT")
                told += block;
        told = ContentHash(notice.toUtf8() + told).toHex().left(16);
    }
    if (Read(*state_.Settings, Setting::AgendaUnreadTold) == QString::fromLatin1(told))
        return;
    if (!notice.isEmpty())
        MsgBox(notice, MB_OK | MB_ICONINFORMATION);
    Write(*state_.Settings, Setting::AgendaUnreadTold, QString::fromLatin1(told));
}

TAgendaPage::TOutside TAgendaPage::TakeOutsideChanges(QString& problem)
{
    if (FileUnchanged(StoragePath(), stamp_, MaxAgendaFileMegabytes))
        return TOutside::Unchanged;
    TAgendaLoad theirs;
    try {
        theirs = ReadAgendaFile(StoragePath(), storage_.Zone());
    } catch (const std::exception& error) {
        problem = ErrorText(error);
        return TOutside::Unreadable;
    }
    unreadableShown_ = false;
    // A file gone holds nothing to take in: the storage makes it again.
    if (!theirs.Stamp.Exists) {
        stamp_ = theirs.Stamp;
        return TOutside::Unchanged;
    }
    TAgendaMerge merge = MergeAgendas(storage_.Content(), base_, theirs);
    stamp_ = theirs.Stamp;
    base_ = BaseOf(theirs.Texts);
    storage_.Assign(std::move(merge.Content));
    unsaved_ = merge.OursKept;
    ShowStorage();
    Tell(MergeNotice(FileName, merge), MB_OK | MB_ICONINFORMATION);
    return TOutside::Merged;
}

void TAgendaPage::CheckOutsideChanges()
{
    if (!loaded_ || saveRefused_)
        return;
    QString problem;
    if (TakeOutsideChanges(problem) == TOutside::Merged && unsaved_)
        SaveTimer->start();
}

void TAgendaPage::SaveAgenda()
{
    WriteAgenda(false);
}

bool TAgendaPage::WriteAgenda(bool closing)
{
    SaveTimer->stop();
    const bool missing = closing && !QFileInfo::exists(StoragePath());
    if (!unsaved_ && !missing)
        return true;
    if (state_.ReadOnly()) {
        if (unsaved_)
            TellOnce(readOnlyShown_, state_.ReadOnlyReason, MB_OK | MB_ICONINFORMATION);
        return !unsaved_;
    }
    if (saveRefused_) {
        if (unsaved_)
            TellOnce(refusalShown_,
                     QStringLiteral("Les modifications de l'agenda ne peuvent pas être enregistrées : le fichier "
                                    "« scheduler.dat » n'a pas pu être lu au démarrage, il n'est pas remplacé."),
                     MB_OK | MB_ICONERROR);
        return !unsaved_;
    }
    try {
        QString problem;
        const auto takeOutside = [&] {
            if (TakeOutsideChanges(problem) != TOutside::Unreadable)
                return true;
            TellOnce(unreadableShown_,
                     QStringLiteral("Les modifications de l'agenda ne sont pas enregistrées : le fichier "
                                    "« scheduler.dat », changé par un autre programme, ne peut pas être lu, il n'est "
                                    "pas remplacé.\r\n%1")
                         .arg(problem),
                     MB_OK | MB_ICONERROR);
            return false;
        };
        if (!takeOutside())
            return false;
        if (!stamp_.Exists) {
            if (const std::optional<TAgendaSave> saved = CreateAgendaFile(StoragePath(), storage_.Content())) {
                Written(*saved);
                return true;
            }
            // Another writer made the file meanwhile: its agenda first.
            if (!takeOutside())
                return false;
        }
        if (!unsaved_)
            return true;
        Written(SaveAgendaFile(StoragePath(), storage_.Content()));
        return true;
    } catch (const std::exception& error) {
        Tell(QStringLiteral("L'agenda n'a pas été enregistré.\r\n") + ErrorText(error), MB_OK | MB_ICONERROR);
        return false;
    }
}

void TAgendaPage::Written(const TAgendaSave& saved)
{
    storage_.TextsWritten(saved.Sources);
    base_ = BaseOf(storage_.Texts());
    stamp_ = saved.Stamp;
    unsaved_ = false;
}

void TAgendaPage::ShowStorage()
{
    Scheduler->StorageChanged();
    if (!EFind->text().isEmpty())
        EFindChange();
}

void TAgendaPage::Tell(const QString& text, int flags)
{
    if (endingSession_)
        std::cerr << QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).toStdString() << std::endl;
    else
        MsgBox(text, flags);
}

void TAgendaPage::TellOnce(bool& told, const QString& text, int flags)
{
    if (told)
        return;
    told = true;
    Tell(text, flags);
}

void TAgendaPage::CloseAgenda(TRecoveryCopy& copy)
{
    SchedulerTimer->stop();
    SaveTimer->stop();
    if (!WriteAgenda(true)) {
        const TAgendaContent content = storage_.Content();
        copy.AgendaChanged = UnsavedAppointmentsText(content, base_);
        copy.AgendaRemoved = RemovedAppointments(base_, content);
    }
    RecordCoveredMinute();
}

void TAgendaPage::EndSession(TRecoveryCopy& copy)
{
    const TFlagGuard ending(endingSession_);
    CloseAgenda(copy);
}

bool TAgendaPage::RestoreRecovery(const TRecoveryCopy& copy)
{
    if (copy.AgendaChanged.isEmpty() && copy.AgendaRemoved.isEmpty())
        return true;
    QList<TUnsavedAppointment> changed;
    try {
        if (!copy.AgendaChanged.isEmpty())
            changed = ReadUnsavedAppointments(copy.AgendaChanged, storage_.Zone());
    } catch (const std::exception& error) {
        Tell(QStringLiteral("Les rendez-vous gardés de la dernière session n'ont pas pu être lus.\r\n") + ErrorText(error),
             MB_OK | MB_ICONERROR);
        return false;
    }
    TAgendaMerge restored = RestoreAppointments(storage_.Content(), changed, copy.AgendaRemoved);
    storage_.Assign(std::move(restored.Content));
    unsaved_ = true;
    ShowStorage();
    return WriteAgenda(false);
}

int TAgendaPage::RecoveredAppointmentCount(const TRecoveryCopy& copy)
{
    qsizetype changed = 0;
    try {
        if (!copy.AgendaChanged.isEmpty())
            changed = ReadICalendar(copy.AgendaChanged, QTimeZone::systemTimeZone()).size();
    } catch (const std::exception&) {
    }
    return int(changed + copy.AgendaRemoved.size());
}

} // namespace velmo
