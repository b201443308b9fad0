#pragma once
// The end of the session as the system asks for it: a termination signal (SIGTERM when the session
// ends, SIGINT, SIGHUP) never waits for a click. Every box and dialog closes, the window saves what
// waits without asking (TFormMain::EndSession) and the program ends; a request that comes before
// the window exists waits for it. A second signal of the same kind ends the program at once, and
// TTerminationSignals::SetDeadline bounds the time it takes.
#include "app/ui/termination_signals.h"

#include <QObject>
#include <QPointer>

namespace velmo {

class TFormMain;

class TSessionEnd : public QObject {
    Q_OBJECT
public:
    explicit TSessionEnd(QObject* parent = nullptr);

    // The window that ends the session; once it is given, a request that came before reaches it.
    void SetWindow(TFormMain* window);
    bool Requested() const { return requested_; }

private:
    void Request();

    TTerminationSignals signals_;
    QPointer<TFormMain> window_;
    bool requested_ = false;
};

} // namespace velmo
