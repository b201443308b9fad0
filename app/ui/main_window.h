#pragma once
// The main window: five tabs chosen by radio buttons, the day panel at the left, the pages of the
// ephemeris, celebrations and parameters, the Julian day and week line at the bottom, the timers,
// the notification-area icon and the close path. Creating it runs the start-up sequence.
#include "app/ini.h"
#include "app/shell/app_state.h"
#include "app/shell/day_view_controller.h"
#include "contacts/backup/online_backup.h"

#include <QString>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QRadioButton;
class QTimer;

namespace velmo {

class TAgendaPage;
class TCelebrationsPage;
class TContactsPage;
class TDayPanel;
class TEphemerisPage;
class TParametersPage;
class TAnchors;
class TFormAlarm;
struct TAlarmNotice;
struct TRecoveryCopy;
class TTrayIcon;

class TFormMain : public QWidget {
    Q_OBJECT
public:
    // programFolder ends with '/'; iniPath empty means the program's default settings file;
    // readOnlyReason, when given, says in French why this window may write nothing in the folder.
    explicit TFormMain(const QString& programFolder, const QString& iniPath = QString(),
                       const QString& readOnlyReason = QString(), QWidget* parent = nullptr);
    ~TFormMain() override;

    // The day view (TDayViewController): the refresh and the Gregorian pickers.
    void SetDate();
    void ShowGregorianDate(TDateTime date);
    TDateTime GetPickedDate() const;

    // Start-up: the nineteen steps, and the settings the window applies itself (placement, tab).
    void FormCreate();
    void LoadIni();

    // Tabs.
    void ChangeTab(QRadioButton* sender);

    // Timers, tray, close.
    void TimerStartTimer();
    void StTrayIcon1Click(Qt::MouseButton button);
    void Agrandir1Click();
    void Quitter1Click();
    void FormCloseQuery(bool& CanClose);
    // An alarm of the agenda: the window comes back and the alarm window shows it, modally.
    void ShowAgendaAlarm(const TAlarmNotice& notice);

    // The session ends (a termination signal): what is pending is saved without a question, what
    // cannot be saved goes to the recovery copy, and the program ends.
    void EndSession();
    // The session manager asks for the data: what is pending is saved without a question; the
    // program goes on.
    void CommitData();
    // The window comes back to the front: files that another writer changed are taken again.
    void CheckOutsideChanges();

    AppState& State() { return state_; }
    TTrayIcon* StTrayIcon1() const { return tray_; }

    QString BaseCaption;
    QRadioButton* Radio0;
    QRadioButton* Radio1;
    QRadioButton* Radio2;
    QRadioButton* Radio3;
    QRadioButton* Radio4;
    TContactsPage* Panel0;
    TAgendaPage* Panel3;
    TDayPanel* PanelVelmo;
    QFrame* PanelMain;
    TEphemerisPage* Panel1;
    TCelebrationsPage* Panel2;
    TParametersPage* Panel4;
    QLabel* jjulien;
    QLabel* weekLabel;
    QTimer* TimerTime;
    QTimer* SwatchTimer;
    QTimer* TimerStart;
    QMenu* PopupMenu1;
    QAction* Agrandir1;
    QAction* Quitter1;
    TFormAlarm* FormAlarm;

signals:
    // "Quitter" ended the program's use: the message loop is asked to stop.
    void QuitPosted();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildWindow();
    void BuildTabs();
    void BuildTray();
    // Runs one start-up step; on any error shows its message and goes on.
    void Guarded(const char* message, const std::function<void()>& step);
    // A settings file that cannot be written: said once, the program going on with its settings.
    void ReportSettingsFailure(const std::exception& error);
    // The birthdays of the address book join the celebrations of the day view.
    void ShowContactBirthdays();
    // The window's placement, kept in the settings.
    void WritePlacement();
    // Saves what waits without asking; what cannot be saved is added to the copy.
    void SaveWithoutAsking(TRecoveryCopy& copy);
    // Keeps what could not be saved in the recovery copy of the folder; tellUser: a message box,
    // else the error stream.
    void KeepUnsaved(TRecoveryCopy& copy, bool tellUser);
    // The window has closed for good: the settings and the data go.
    void Release();
    // The start offers to restore what an earlier session could not save.
    void OfferRecovery();
    // Where the window is in its life: the start-up sequence runs, then the window is open until
    // a close goes through (Closing, back to Open when the user stays), after which the settings and
    // the data are gone.
    enum class TLife { Starting, Open, Closing, Closed };

    AppState state_;
    TDayViewController dayView_{state_};
    TOnlineBackup backup_{state_};
    QString iniPath_;
    TTrayIcon* tray_ = nullptr;
    TAnchors* anchors_ = nullptr;
    std::unique_ptr<TFormAlarm> alarmWindow_;
    TLife life_ = TLife::Starting;
    bool quitting_ = false;          // "Quitter" asked for the close: the window does not hide to the tray
    bool checkingOutside_ = false;
    bool committing_ = false;        // the session manager asks for the data: no box may wait
    bool ownsRecoveryCopy_ = false;  // the recovery copy in the folder is this session's own
    QString settingsFailure_; // said at the end of the start
};

} // namespace velmo
