#pragma once
// The parameters tab: time server, home city, clock options, close-to-tray, online-backup fields,
// connection test, word-processor program and the help button. Each control stores its setting as
// it changes, under the control's name; the page tells the day view when the place or the clock
// offset changed, and the window when the close-to-tray option did.
#include "app/shell/app_state.h"

#include <QFrame>

#include <functional>
#include <memory>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velmo {

class DayView;
class TClockSetter;
class TOnlineBackup;
class TSecretStore;

class TParametersPage : public QFrame {
    Q_OBJECT
public:
    TParametersPage(AppState& state, DayView& dayView, TOnlineBackup& backup, QWidget* parent = nullptr);
    ~TParametersPage() override;

    // Start-up: the zone's name and the servers of "servers.vlm"; the names of the cities.
    void ShowZoneAndServers();
    void FillCities();
    // Start-up, from the settings: the saved city selected (none when the list lacks it), then
    // the options, the online backup's fields and its password, the word-processor program. Each
    // ticked box and each edit's text stores its value back through ParamFieldChange.
    void SelectSavedCity();
    void LoadSettings();
    // The clock offset from the two clock options.
    void UpdateOffsetHours();

    // Handlers.
    void ParamFieldChange(QObject* sender);
    void villeChange(QObject* sender);
    void getInternetTime();
    void URLEditingFinished();
    void PasswordEditingFinished();
    void FTPAllowPlainClick();
    void ButtonTestFTPClick();
    void ButtonBrowseClick();
    void ButtonHelpClick();

    // What sets the computer's clock and what keeps the password; tests stand in for both (an
    // empty hook restores the system's).
    using TClockSetterHook = std::function<std::unique_ptr<TClockSetter>()>;
    static void SetClockSetterHook(TClockSetterHook hook);
    using TSecretStoreHook = std::function<std::unique_ptr<TSecretStore>()>;
    static void SetSecretStoreHook(TSecretStoreHook hook);

    QComboBox* SNTPServer;
    QPushButton* SyncTime;
    QLabel* Label4;
    QLabel* label_zone;
    QLabel* Label34;
    QComboBox* ville;
    QLabel* Label15;
    QLabel* edt_latitude;
    QLabel* Label21;
    QLabel* edt_longitude;
    QCheckBox* Dailing;
    QCheckBox* CheckUTC;
    QCheckBox* CloseToTray;
    QGroupBox* GroupBox1;
    QCheckBox* UseFTP;
    QLabel* Label19;
    QLineEdit* URL;
    QLineEdit* Folder;
    QLabel* Label23;
    QLineEdit* Login;
    QLineEdit* Password;
    QCheckBox* FTPAllowPlain;
    QLabel* KeyringNotice;
    QPushButton* ButtonTestFTP;
    QLabel* Label18;
    QLineEdit* oOo;
    QToolButton* ButtonBrowse;
    QPushButton* ButtonHelp;

signals:
    // The close-to-tray option, as loaded or changed.
    void CloseToTrayChanged(bool closeToTray);

private:
    void BuildPage();
    void ConnectControls();
    // Made at first use, so that a program that never needs them never asks the system.
    TClockSetter& Clock();
    TSecretStore& Secrets();
    // The allowance of a plain login as it stands for the server field's server.
    void ShowPlainLoginAllowance();
    // The notice that the password stays in the settings file, shown while it does.
    void ShowPasswordPlace();

    AppState& state_;
    DayView& dayView_;
    TOnlineBackup& backup_;
    std::unique_ptr<TClockSetter> clock_;
    std::unique_ptr<TSecretStore> secrets_;
    bool editingURL_ = false;
};

} // namespace velmo
