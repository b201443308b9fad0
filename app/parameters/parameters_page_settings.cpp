// The settings of the parameters tab: each control stored as it changes, the saved values shown at
// start, the home city and the clock offset, the word-processor program and the help.
#include "app/parameters/parameters_page.h"

#include "app/location.h"
#include "app/settings_keys.h"
#include "app/shell/day_view.h"
#include "app/time_servers.h"
#include "common/net/ftp_address.h"
#include "common/text_file.h"
#include "common/ui/file_dialogs.h"
#include "common/ui/shell_open.h"
#include "contacts/backup/ftp_password.h"
#include "contacts/backup/online_backup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

namespace velmo {

void TParametersPage::ConnectControls()
{
    connect(CheckUTC, &QCheckBox::toggled, this, [this](bool on) { state_.CheckUTC = on; });
    connect(UseFTP, &QCheckBox::toggled, this, [this](bool on) { state_.UseFTP = on; });
    for (QCheckBox* box : {Dailing, CheckUTC, CloseToTray, UseFTP})
        connect(box, &QCheckBox::toggled, this, [this, box] { ParamFieldChange(box); });
    for (QLineEdit* edit : {URL, Folder, Login, oOo})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { ParamFieldChange(edit); });
    // A pasted address is taken apart once it is complete.
    connect(URL, &QLineEdit::editingFinished, this, &TParametersPage::URLEditingFinished);
    // The allowance follows the user's click only, never a change of the server field.
    connect(FTPAllowPlain, &QCheckBox::clicked, this, &TParametersPage::FTPAllowPlainClick);
    // The password is kept once typed, not at every key.
    connect(Password, &QLineEdit::editingFinished, this, &TParametersPage::PasswordEditingFinished);
    connect(SyncTime, &QPushButton::clicked, this, &TParametersPage::getInternetTime);
    connect(ButtonTestFTP, &QPushButton::clicked, this, &TParametersPage::ButtonTestFTPClick);
    connect(SNTPServer, &QComboBox::activated, this, [this] { ParamFieldChange(SNTPServer); });
    connect(ville, &QComboBox::activated, this, [this] { villeChange(ville); });
    connect(ButtonBrowse, &QToolButton::clicked, this, &TParametersPage::ButtonBrowseClick);
    connect(ButtonHelp, &QPushButton::clicked, this, &TParametersPage::ButtonHelpClick);
}

void TParametersPage::ShowZoneAndServers()
{
    label_zone->setText(SystemDaylightTimeName());
    SNTPServer->addItems(ReadTextLines(state_.DataPath(QStringLiteral("servers.vlm"))));
}

void TParametersPage::FillCities()
{
    ville->addItems(CityNames(state_.Cities));
}

void TParametersPage::SelectSavedCity()
{
    ville->setCurrentIndex(ville->findText(Read(*state_.Settings, Setting::Ville), Qt::MatchFixedString));
}

void TParametersPage::LoadSettings()
{
    const TIni& ini = *state_.Settings;
    Dailing->setChecked(Read(ini, Setting::Dailing));
    CheckUTC->setChecked(Read(ini, Setting::CheckUTC));
    CloseToTray->setChecked(Read(ini, Setting::CloseToTray));
    emit CloseToTrayChanged(CloseToTray->isChecked());
    SNTPServer->setCurrentIndex(Read(ini, Setting::SNTPServer));
    URL->setText(Read(ini, Setting::URL));
    Login->setText(Read(ini, Setting::Login));
    // Only a user of the online backup is asked for the secret store.
    if (!URL->text().isEmpty() || !Login->text().isEmpty())
        backup_.SetPassword(TFtpPassword(*state_.Settings, Secrets()).Load());
    Password->setText(backup_.Password());
    ShowPasswordPlace();
    Folder->setText(Read(ini, Setting::Folder));
    oOo->setText(Read(ini, Setting::oOo));
    UseFTP->setChecked(Read(ini, Setting::UseFTP));
}

void TParametersPage::UpdateOffsetHours()
{
    state_.OffsetHours = ComputeOffsetHours(CheckUTC->isChecked(), Dailing->isChecked(), state_.ZoneBiasHours);
}

void TParametersPage::ParamFieldChange(QObject* sender)
{
    if (!state_.Settings)
        return;
    TIni& ini = *state_.Settings;
    const QString name = sender->objectName();
    if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
        // A password pasted within an address never reaches the file.
        ini.SetS(name, edit == URL ? WithoutCredentials(edit->text()) : edit->text());
    } else if (auto* box = qobject_cast<QCheckBox*>(sender)) {
        ini.SetB(name, box->isChecked());
    } else if (auto* list = qobject_cast<QComboBox*>(sender)) {
        ini.SetI(name, list->currentIndex());
    }
    if (sender == URL)
        ShowPlainLoginAllowance();
    if (sender == CloseToTray)
        emit CloseToTrayChanged(CloseToTray->isChecked());
    if (sender == Dailing || sender == CheckUTC) {
        UpdateOffsetHours();
        dayView_.SetDate();
    }
}

void TParametersPage::villeChange(QObject* sender)
{
    const QString name = ville->currentText();
    // The whole line is read before anything changes, so a faulty line leaves the previous city.
    const TCityPosition position = ReadCityPosition(CityValue(state_.Cities, name));
    state_.CityLatitude = position.Latitude;
    state_.CityLongitude = position.Longitude;
    edt_latitude->setText(position.LatitudeText);
    edt_longitude->setText(position.LongitudeText);
    Write(*state_.Settings, Setting::Ville, name);
    if (sender)
        dayView_.SetDate();
}

void TParametersPage::ButtonBrowseClick()
{
    const QString chosen = GetProgramFileName(this, QStringLiteral("Traitement de texte"), state_.ProgramFolder);
    if (!chosen.isEmpty())
        oOo->setText(chosen);
}

void TParametersPage::ButtonHelpClick()
{
    ShellOpen(state_.DataPath(QStringLiteral("velmo_help.htm")));
}

} // namespace velmo
