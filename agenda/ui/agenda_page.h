#pragma once
// The agenda tab: the bar of the look, native style, import and export lists and the search, above
// the scheduler. The page owns the appointments and their file "scheduler.dat": it saves them
// shortly after each change and at close, only when they changed, and before each save (and when
// the window comes back to the front) takes in, appointment by appointment, what another writer
// changed in the file meanwhile, so that neither side's changes are lost. It checks their alarms
// every second; the window shows the alarms it hands over.
#include "agenda/agenda_alarms.h"
#include "agenda/agenda_content.h"
#include "agenda/agenda_storage.h"
#include "app/shell/app_state.h"
#include "app/shell/recovery_copy.h"
#include "common/file_stamp.h"

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTimer;

namespace velmo {

class TScheduler;
struct TAgendaLoad;
struct TAgendaSave;

class TAgendaPage : public QFrame {
    Q_OBJECT
public:
    TAgendaPage(AppState& state, QWidget* parent = nullptr);
    ~TAgendaPage() override;

    // Start-up: the look and the native style from the settings, then the storage file. Throws
    // when a setting or the file cannot be read; a file that is not a calendar is moved aside (left
    // as it is in a read-only window) and the user told; the events of the file that cannot be read
    // stay in it, and the user is told once how many and why.
    void LoadAgendaSettings();
    // Writes the storage file now when it holds changes not yet written, after taking in the file's
    // changes by another writer (the user is told what was taken). Refused, and the user told once,
    // in a read-only window (with its reason) and while the file read at start could not be read;
    // refused while the file is not a calendar that can be read.
    void SaveAgenda();
    // Closing: the timers stop, the file's changes by another writer are taken in, the storage is
    // written when it changed (and the file created, as an empty agenda for an empty one, when
    // there is none) and the last minute checked is kept, so that the next start shows the alarms
    // missed meanwhile. When the storage cannot be written, the copy gets the appointments changed
    // or added since the file was last read or written (an iCalendar text) and those removed (the
    // key, "uid<TAB>RECURRENCE-ID in UTC", a tab and the hash of the text removed).
    void CloseAgenda(TRecoveryCopy& copy);
    // The window is back in front: what another writer changed in the file is taken in.
    void CheckOutsideChanges();
    // The session ends, without a question: as CloseAgenda, what is told going to the error stream.
    void EndSession(TRecoveryCopy& copy);
    // What EndSession kept, put back onto the storage (a changed appointment that differs from the
    // stored one of its key: the later revision wins, the other is kept as a " (conflit)" copy),
    // then saved. True when saved.
    bool RestoreRecovery(const TRecoveryCopy& copy);
    // The appointments that the copy holds, changed and removed.
    static int RecoveredAppointmentCount(const TRecoveryCopy& copy);

    void ComboStyleChange();
    void CheckBoxNativeClick();
    void ComboExportChange();
    void SchedulerTimerTimer();
    // Hands the window the alarms due since the last check, up to `minute`, one after the other.
    void CheckAgendaAlarms(const QDateTime& minute);
    // The search field: the appointments holding the text, listed under it.
    void EFindChange();
    void FoundItemClick(int row);

    // What shows an alarm: the window brings itself back and shows the alarm window modally.
    using TAlarmPresenter = std::function<void(const TAlarmNotice& notice)>;
    void SetAlarmPresenter(TAlarmPresenter presenter) { presentAlarm_ = std::move(presenter); }
    // The clock of the alarms and of the changes' times: the program's (AgendaNow); tests set their
    // own.
    using TClock = std::function<QDateTime()>;
    void SetClock(TClock clock) { clock_ = std::move(clock); }

    TAgendaStorage& Storage() { return storage_; }
    bool HasUnsavedChanges() const { return unsaved_; }

    QFrame* Panel6;
    QComboBox* ComboStyle;
    QCheckBox* CheckBoxNative;
    QComboBox* ComboExport;
    QLineEdit* EFind;
    QListWidget* FoundList;
    // "Chargement…" while the file is read.
    QLabel* LoadingLabel;
    TScheduler* Scheduler;
    QTimer* SchedulerTimer;
    // The delay between a change and its saving.
    QTimer* SaveTimer;

private:
    // Tells the user of the appointments the file holds but the agenda could not read, once for the
    // same appointments (an empty notice when there are none).
    void TellUnreadOnce(const QString& notice, const QList<QByteArray>& kept);
    // What another writer's change to the file came to.
    enum class TOutside { Unchanged, Merged, Unreadable };

    void BuildBar();
    void StorageChange();
    void LoadStorage();
    // The file read on a thread of its own, with the hash of each text (`base`), while the window
    // repaints and says so (LoadingLabel); a file that is not a calendar is moved aside unless the
    // window is read-only. Throws as LoadAgendaFile, and EFileError when the reading does not end
    // within its deadline.
    TAgendaLoad ReadStorageAside(TAgendaBase& base);
    // Takes in the file's changes by another writer; `problem` says why a file no longer read is not.
    TOutside TakeOutsideChanges(QString& problem);
    // Writes the storage when it changed; closing, also when the file is missing. False when what
    // the storage holds is not in the file.
    bool WriteAgenda(bool closing);
    void Written(const TAgendaSave& saved);
    // The views after the storage was replaced.
    void ShowStorage();
    // A message box, or at the session's end a line on the error stream.
    void Tell(const QString& text, int flags);
    void TellOnce(bool& told, const QString& text, int flags);
    void ExportList(int entry, const QString& title);
    void ImportICalendar();
    void ExportICalendar(const QString& title);
    QString StoragePath() const;
    QDateTime Now() const;
    void ShowQueuedAlarms();
    void RecordCoveredMinute();

    AppState& state_;
    TAgendaStorage storage_;
    TAgendaAlarms alarms_{storage_};
    QList<TDueAlarm> alarmQueue_;
    bool presenting_ = false;
    // The first check after start reaches back over the days the program was closed.
    qint64 catchUpSeconds_ = 7 * 24 * 3600;
    QDateTime lastTickMinute_;
    // The file as last read or written, and the hash of each appointment's text then.
    TFileStamp stamp_;
    TAgendaBase base_;
    bool loaded_ = false;
    bool unsaved_ = false;
    bool saveRefused_ = false;
    bool refusalShown_ = false;
    bool readOnlyShown_ = false;
    bool unreadableShown_ = false;
    bool endingSession_ = false;
    QList<QDateTime> foundDates_;
    TAlarmPresenter presentAlarm_;
    TClock clock_;
};

} // namespace velmo
