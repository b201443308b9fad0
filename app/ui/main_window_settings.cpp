// Settings of the main window: applying them at start, storing each change of the parameters
// page, the word-processor chooser and the home city.
#include "app/ui/main_window.h"

#include "app/location.h"
#include "app/ui/ftp_password.h"
#include "app/ui/parameters_page.h"
#include "app/ui/tray_icon.h"
#include "app/ui/window_placement.h"
#include "common/errors/error.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

namespace velmo {

namespace {

TFormMain::TOpenDialogHook& OpenDialogHook()
{
    static TFormMain::TOpenDialogHook hook;
    return hook;
}

} // namespace

void TFormMain::SetOpenDialogHook(TOpenDialogHook hook)
{
    OpenDialogHook() = std::move(hook);
}

void TFormMain::ConnectParameters()
{
    ParametersPage* p = Panel4;
    connect(p->CheckUTC, &QCheckBox::toggled, this, [this](bool on) { state_.CheckUTC = on; });
    connect(p->UseFTP, &QCheckBox::toggled, this, [this](bool on) { state_.UseFTP = on; });
    for (QCheckBox* box : {p->Dailing, p->CheckUTC, p->CloseToTray, p->UseFTP, p->RequireTLS})
        connect(box, &QCheckBox::toggled, this, [this, box] { ParamFieldChange(box); });
    for (QLineEdit* edit : {p->URL, p->Folder, p->Login, p->oOo})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { ParamFieldChange(edit); });
    // The password is kept once typed, not at every key.
    connect(p->Password, &QLineEdit::editingFinished, this, &TFormMain::PasswordEditingFinished);
    connect(p->SyncTime, &QPushButton::clicked, this, &TFormMain::getInternetTime);
    connect(p->ButtonTestFTP, &QPushButton::clicked, this, &TFormMain::ButtonTestFTPClick);
    connect(p->SNTPServer, &QComboBox::activated, this, [this, p] { ParamFieldChange(p->SNTPServer); });
    connect(p->ville, &QComboBox::activated, this, [this, p] { villeChange(p->ville); });
    connect(p->ButtonBrowse, &QToolButton::clicked, this, &TFormMain::ButtonBrowseClick);
    connect(p->ButtonHelp, &QPushButton::clicked, this, &TFormMain::ButtonHelpClick);
}

void TFormMain::LoadIni()
{
    TIni& ini = *state_.Settings;
    ParametersPage* p = Panel4;
    if (ini.GetB(QStringLiteral("Maximized"), false)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        const QRect bounds = geometry();
        const QRect stored(ini.GetI(QStringLiteral("Left"), bounds.left()), ini.GetI(QStringLiteral("Top"), bounds.top()),
                           ini.GetI(QStringLiteral("Width"), bounds.width()),
                           ini.GetI(QStringLiteral("Height"), bounds.height()));
        QList<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens << screen->availableGeometry();
        const QScreen* primary = QGuiApplication::primaryScreen();
        setGeometry(primary ? CheckedWindowBounds(stored, minimumSize(), screens, primary->availableGeometry()) : stored);
    }
    p->ville->setCurrentIndex(p->ville->findText(ini.GetS(QStringLiteral("Ville"), QStringLiteral("Paris (France)")), Qt::MatchFixedString));

    const QString page = ini.GetS(QStringLiteral("Page"), QStringLiteral("0"));
    auto* radio = findChild<QRadioButton*>(QStringLiteral("Radio") + page);
    if (!radio)
        throw EVelmoError(TErrorCode::UnknownTab, {page.toStdString()});
    radio->setChecked(true);
    ChangeTab(radio);

    p->Dailing->setChecked(ini.GetB(QStringLiteral("Dailing"), false));
    p->CheckUTC->setChecked(ini.GetB(QStringLiteral("CheckUTC"), false));
    p->CloseToTray->setChecked(ini.GetB(QStringLiteral("CloseToTray"), true));
    tray_->CloseToTray = p->CloseToTray->isChecked();
    p->SNTPServer->setCurrentIndex(ini.GetI(QStringLiteral("SNTPServer"), 0));
    p->URL->setText(ini.GetS(QStringLiteral("URL"), QString()));
    p->Login->setText(ini.GetS(QStringLiteral("Login"), QString()));
    // Only a user of the online backup is asked for the secret store.
    if (!p->URL->text().isEmpty() || !p->Login->text().isEmpty())
        state_.FtpPassword = TFtpPassword(ini, Secrets()).Load();
    p->Password->setText(state_.FtpPassword);
    p->Folder->setText(ini.GetS(QStringLiteral("Folder"), QString()));
    p->oOo->setText(ini.GetS(QStringLiteral("oOo"), QString()));
    p->UseFTP->setChecked(ini.GetB(QStringLiteral("UseFTP"), false));
    p->RequireTLS->setChecked(ini.GetB(QStringLiteral("RequireTLS"), false));
}

void TFormMain::ParamFieldChange(QObject* sender)
{
    if (!state_.Settings)
        return;
    TIni& ini = *state_.Settings;
    const QString name = sender->objectName();
    if (auto* edit = qobject_cast<QLineEdit*>(sender)) {
        ini.SetS(name, edit->text());
    } else if (auto* box = qobject_cast<QCheckBox*>(sender)) {
        ini.SetB(name, box->isChecked());
    } else if (auto* list = qobject_cast<QComboBox*>(sender)) {
        ini.SetI(name, list->currentIndex());
    }
    if (sender == Panel4->CloseToTray)
        tray_->CloseToTray = Panel4->CloseToTray->isChecked();
    if (sender == Panel4->Dailing || sender == Panel4->CheckUTC) {
        state_.OffsetHours =
            ComputeOffsetHours(Panel4->CheckUTC->isChecked(), Panel4->Dailing->isChecked(), state_.ZoneBiasHours);
        SetDate();
    }
}

void TFormMain::ButtonBrowseClick()
{
    const QString caption = QStringLiteral("Traitement de texte");
    const QString filter = QStringLiteral("Programmes (*)");
    const QString chosen = OpenDialogHook() ? OpenDialogHook()(this, caption, filter) : [&] {
        QFileDialog dialog(this, caption, state_.ProgramFolder, filter);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        // Programs are the executable files of the folder.
        dialog.setFilter(QDir::AllDirs | QDir::Files | QDir::Executable | QDir::NoDotAndDotDot);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    }();
    if (!chosen.isEmpty())
        Panel4->oOo->setText(chosen);
}

void TFormMain::villeChange(QObject* sender)
{
    const QString name = Panel4->ville->currentText();
    // The whole line is read before anything changes, so a faulty line leaves the previous city.
    const TCityPosition position = ReadCityPosition(CityValue(state_.Cities, name));
    state_.CityLatitude = position.Latitude;
    state_.CityLongitude = position.Longitude;
    Panel4->edt_latitude->setText(position.LatitudeText);
    Panel4->edt_longitude->setText(position.LongitudeText);
    state_.Settings->SetS(QStringLiteral("Ville"), name);
    if (sender)
        SetDate();
}

} // namespace velmo
