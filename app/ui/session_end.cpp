#include "app/ui/session_end.h"

#include "app/ui/main_window.h"
#include "common/ui/message_box.h"

#include <QTimer>

namespace velmo {

TSessionEnd::TSessionEnd(QObject* parent) : QObject(parent)
{
    connect(&signals_, &TTerminationSignals::Requested, this, &TSessionEnd::Request);
}

void TSessionEnd::SetWindow(TFormMain* window)
{
    window_ = window;
    if (requested_ && window_)
        QTimer::singleShot(0, window_, &TFormMain::EndSession);
}

void TSessionEnd::Request()
{
    if (requested_)
        return;
    requested_ = true;
    // The boxes open now close, and no later one waits: the loops they run return to their callers.
    EndInteraction();
    if (window_)
        QTimer::singleShot(0, window_, &TFormMain::EndSession);
}

} // namespace velmo
