#pragma once
// The agenda tab: the bar of the look, native style, import and export lists and the search, above
// the scheduler. The page owns the appointments, saves them shortly after each change and at
// close, and checks their alarms every second; the window shows the alarms it hands over.
#include "agenda/agenda_alarms.h"
#include "agenda/agenda_storage.h"
#include "app/shell/app_state.h"

#include <QDateTime>
#include <QFrame>
#include <QList>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QTimer;

namespace velmo {

class TScheduler;

class AgendaPage : public QFrame {
    Q_OBJECT
public:
    AgendaPage(AppState& state, QWidget* parent = nullptr);
    ~AgendaPage() override;

    // Start-up: the look and the native style from the settings, then the storage file. Throws
    // when a setting or the file cannot be read; a file that is not a calendar is moved aside and
    // the user told.
    void LoadAgendaSettings();
    // Writes the storage file now when it holds changes not yet written (closing: always, so that
    // the file exists afterwards). Refused while the file read at start could not be read.
    void SaveAgenda();
    // Closing: the timer stops, the storage is written and the last minute checked is kept, so that
    // the next start shows the alarms missed meanwhile.
    void CloseAgenda();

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
    // The clock of the alarms; tests set their own.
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
    TScheduler* Scheduler;
    QTimer* SchedulerTimer;
    // The delay between a change and its saving.
    QTimer* SaveTimer;

private:
    void BuildBar();
    void StorageChange();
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
    bool unsaved_ = false;
    bool saveRefused_ = false;
    bool refusalShown_ = false;
    QList<QDateTime> foundDates_;
    TAlarmPresenter presentAlarm_;
    TClock clock_;
};

} // namespace velmo
