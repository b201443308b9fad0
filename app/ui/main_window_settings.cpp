// The settings at start: the window's placement and tab, and the parameters tab's own part.
#include "app/ui/main_window.h"

#include "app/parameters/parameters_page.h"
#include "app/settings_keys.h"
#include "app/ui/window_placement.h"
#include "common/errors/error.h"

#include <QGuiApplication>
#include <QRadioButton>
#include <QScreen>

namespace velmo {

void TFormMain::LoadIni()
{
    const TIni& ini = *state_.Settings;
    if (Read(ini, Setting::Maximized)) {
        setWindowState(windowState() | Qt::WindowMaximized);
    } else {
        setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized));
        const QRect bounds = geometry();
        const TStoredBounds stored{ini.GetI(KeyOf(Setting::Left), bounds.left()), ini.GetI(KeyOf(Setting::Top), bounds.top()),
                                   ini.GetI(KeyOf(Setting::Width), bounds.width()),
                                   ini.GetI(KeyOf(Setting::Height), bounds.height())};
        QList<QRect> screens;
        for (const QScreen* screen : QGuiApplication::screens())
            screens << screen->availableGeometry();
        // Without a screen there is nothing to place the window on: it keeps its design bounds.
        if (const QScreen* primary = QGuiApplication::primaryScreen())
            setGeometry(CheckedWindowBounds(stored, minimumSize(), screens, primary->availableGeometry()));
    }
    Panel4->SelectSavedCity();

    const QString page = Read(ini, Setting::Page);
    auto* radio = findChild<QRadioButton*>(QStringLiteral("Radio") + page);
    if (!radio)
        throw EVelmoError(TErrorCode::UnknownTab, {page.toStdString()});
    radio->setChecked(true);
    ChangeTab(radio);

    // An unknown tab leaves the options as the page was designed.
    Panel4->LoadSettings();
}

} // namespace velmo
