#pragma once
// The notification-area icon of the main window. While Active, a minimise request (MinimizeToTray)
// or a close request (CloseToTray) hides the window into the notification area instead.
// Activation fails when the desktop offers no notification area.
#include <QObject>
#include <QRect>
#include <functional>

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace velmo {

class TTrayIcon : public QObject {
    Q_OBJECT
public:
    TTrayIcon(QWidget* window, QMenu* popupMenu);

    bool Active() const { return active_; }
    // Throws EVelmoError (TErrorCode::NoNotificationArea) when the desktop has no notification area.
    void SetActive(bool active);

    bool MinimizeToTray = true;
    bool CloseToTray = true;

    // Shows the window at its normal size, in front, and activates it; back from the notification
    // area it has the place and size it had when it was hidden.
    void RestoreApplication();
    // Hides the window into the notification area, not minimised.
    void HideToTray();
    // The window's bounds (client area); while it is hidden in the notification area, those it had
    // when it was hidden.
    QRect WindowBounds() const;

    // Whether a notification area exists; tests replace it (an empty hook restores the desktop's answer).
    using TAvailableHook = std::function<bool()>;
    static void SetAvailableHook(TAvailableHook hook);

signals:
    // A press of the left or middle button on the icon.
    void Click(Qt::MouseButton button);

private:
    QWidget* window_;
    QSystemTrayIcon* icon_;
    bool active_ = false;
    QRect hiddenBounds_; // valid while the window is hidden in the notification area
};

} // namespace velmo
