// The notification-area icon, its menu, the start timer and the close path of the main window.
#include "app/ui/main_window.h"

#include "agenda/ui/agenda_page.h"
#include "app/shell/recovery_copy.h"
#include "app/settings_keys.h"
#include "app/ui/tray_icon.h"
#include "common/flag_guard.h"
#include "common/ui/message_box.h"
#include "contacts/ui/contacts_page.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QTimer>

namespace velmo {

void TFormMain::BuildTray()
{
    PopupMenu1 = new QMenu(this);
    Agrandir1 = PopupMenu1->addAction(QStringLiteral("Agrandir"));
    Quitter1 = PopupMenu1->addAction(QStringLiteral("Quitter"));
    connect(Agrandir1, &QAction::triggered, this, &TFormMain::Agrandir1Click);
    connect(Quitter1, &QAction::triggered, this, &TFormMain::Quitter1Click);
    tray_ = new TTrayIcon(this, PopupMenu1);
    connect(tray_, &TTrayIcon::Click, this, &TFormMain::StTrayIcon1Click);
}

void TFormMain::TimerStartTimer()
{
    TimerStart->stop();
    if (life_ == TLife::Closed) {
        emit QuitPosted();
        return;
    }
    try {
        tray_->SetActive(true);
    } catch (const std::exception&) {
        TimerStart->start();
    }
}

void TFormMain::StTrayIcon1Click(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        tray_->RestoreApplication();
}

void TFormMain::Agrandir1Click()
{
    tray_->RestoreApplication();
}

// "Quitter" takes the window's one way through the close, without hiding it to the tray.
void TFormMain::Quitter1Click()
{
    const TFlagGuard quitting(quitting_);
    close();
}

void TFormMain::FormCloseQuery(bool& CanClose)
{
    if (life_ != TLife::Open)
        return;
    life_ = TLife::Closing;
    // A settings file that cannot be written does not keep the program from ending: the settings
    // left unsaved go to the recovery copy.
    WritePlacement();
    // Unsaved contacts, then changes not yet sent to the online backup: saved (and sent), dropped,
    // or the window stays open.
    if (!Panel0->ContactsCloseQuery() || !Panel0->FtpCloseQuery()) {
        CanClose = false;
        life_ = TLife::Open;
        return;
    }
    TimerStart->stop();
    SwatchTimer->stop();
    TimerTime->stop();
    TRecoveryCopy unsaved;
    Panel3->CloseAgenda(unsaved);
    unsaved.Settings = state_.Settings->PendingLines();
    KeepUnsaved(unsaved, true);
    Release();
}

void TFormMain::WritePlacement()
{
    TIni& ini = *state_.Settings;
    const bool maximized = isMaximized();
    Write(ini, Setting::Maximized, maximized);
    const QRect bounds = maximized ? normalGeometry() : tray_->WindowBounds();
    ini.SetI(KeyOf(Setting::Left), bounds.left());
    ini.SetI(KeyOf(Setting::Top), bounds.top());
    ini.SetI(KeyOf(Setting::Width), bounds.width());
    ini.SetI(KeyOf(Setting::Height), bounds.height());
}

void TFormMain::Release()
{
    life_ = TLife::Closed;
    state_.Settings.reset();
    Panel0->FreeContacts();
    state_.EventLines.clear();
    state_.BirthdayLines.clear();
    state_.Cities.clear();
    state_.FirstNames.clear();
}

void TFormMain::closeEvent(QCloseEvent* event)
{
    if (life_ == TLife::Open && !quitting_ && tray_->Active() && tray_->CloseToTray) {
        tray_->HideToTray();
        event->ignore();
        return;
    }
    bool canClose = true;
    FormCloseQuery(canClose);
    if (!canClose || life_ != TLife::Closed) {
        event->ignore();
        return;
    }
    event->accept();
    emit QuitPosted();
}

void TFormMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized() && tray_->Active() && tray_->MinimizeToTray)
        QTimer::singleShot(0, this, [this] { tray_->HideToTray(); });
    // Back in front, the window first takes what another writer changed meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && life_ == TLife::Open)
        QTimer::singleShot(0, this, &TFormMain::CheckOutsideChanges);
}

} // namespace velmo
