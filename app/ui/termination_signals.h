#pragma once
// The requests to end the program that the system sends as signals (SIGTERM when the session ends,
// SIGINT for Ctrl+C in a terminal, SIGHUP when the terminal goes): instead of dying at once, the
// program is told through the message loop, so that it saves what waits and nothing is lost. A
// second request of the same kind ends the program at once.
#include <QObject>

class QSocketNotifier;

namespace velmo {

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // Catches the signals while the object lives; one object at a time.
    explicit TTerminationSignals(QObject* parent = nullptr);
    ~TTerminationSignals() override;

    // From the first request on, the program ends after this many seconds even when its message
    // loop never comes to the request, or the saves do not finish (a folder on a network that no
    // longer answers): with status 1 and a line on the error stream. 0, the default, sets no limit.
    static void SetDeadline(unsigned seconds);

signals:
    // Emitted from the message loop, once per signal received.
    void Requested();

private:
    void Receive();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace velmo
