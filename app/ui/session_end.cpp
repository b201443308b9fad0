#include "app/ui/session_end.h"

#include "app/ui/main_window.h"
#include "common/ui/message_box.h"

#include <QTimer>

#include <thread>
#include <unistd.h>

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
    StartDeadline();
    // The boxes open now close, and no later one waits: the loops they run return to their callers.
    EndInteraction();
    if (window_)
        QTimer::singleShot(0, window_, &TFormMain::EndSession);
}

void TSessionEnd::StartDeadline() const
{
    if (deadline_.count() <= 0)
        return;
    std::thread([deadline = deadline_] {
        std::this_thread::sleep_for(deadline);
        static const char message[] = "Velmo : fin forcée, l'enregistrement n'a pas abouti à temps.\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
        ::_exit(1);
    }).detach();
}

} // namespace velmo
