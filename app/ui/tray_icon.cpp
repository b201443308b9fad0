#include "app/ui/tray_icon.h"

#include "app/ui/app_icon.h"
#include "common/errors/error.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

namespace velmo {

namespace {

TTrayIcon::TAvailableHook& AvailableHook()
{
    static TTrayIcon::TAvailableHook hook;
    return hook;
}

bool TrayAvailable()
{
    return AvailableHook() ? AvailableHook()() : QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace

TTrayIcon::TTrayIcon(QWidget* window, QMenu* popupMenu)
    : QObject(window), window_(window), icon_(new QSystemTrayIcon(this))
{
    icon_->setIcon(VelmoIcon());
    icon_->setToolTip(QStringLiteral("Velmo"));
    icon_->setContextMenu(popupMenu);
    connect(icon_, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            emit Click(Qt::LeftButton);
        else if (reason == QSystemTrayIcon::MiddleClick)
            emit Click(Qt::MiddleButton);
        else if (reason == QSystemTrayIcon::DoubleClick)
            RestoreApplication();
    });
}

void TTrayIcon::SetActive(bool active)
{
    if (active && !TrayAvailable())
        throw EVelmoError(TErrorCode::NoNotificationArea);
    active_ = active;
    icon_->setVisible(active);
}

void TTrayIcon::SetAvailableHook(TAvailableHook hook)
{
    AvailableHook() = std::move(hook);
}

void TTrayIcon::RestoreApplication()
{
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    // Hidden, the window has no frame, and the desktop may have moved it to where its frame was:
    // placed again by its client area, it comes back where it was.
    if (hiddenBounds_.isValid() && !window_->isVisible() && !window_->isMaximized())
        window_->setGeometry(hiddenBounds_);
    hiddenBounds_ = QRect();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TTrayIcon::HideToTray()
{
    if (window_->isVisible())
        hiddenBounds_ = window_->geometry();
    icon_->setVisible(true);
    // Hidden while minimised, the window would come back minimised.
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->hide();
}

QRect TTrayIcon::WindowBounds() const
{
    return hiddenBounds_.isValid() && !window_->isVisible() ? hiddenBounds_ : window_->geometry();
}

} // namespace velmo
