#pragma once
// The requests to end the program that the system sends as signals (SIGTERM when the session ends,
// SIGINT for Ctrl+C in a terminal, SIGHUP when the terminal goes): instead of dying at once, the
// program is told through the message loop, so that it closes as when the user quits and nothing
// waiting to be saved is lost. A second request of the same kind ends the program at once.
#include <QObject>

class QSocketNotifier;

namespace velmo {

class TTerminationSignals : public QObject {
    Q_OBJECT
public:
    // Catches the signals while the object lives; one object at a time.
    explicit TTerminationSignals(QObject* parent = nullptr);
    ~TTerminationSignals() override;

signals:
    // Emitted from the message loop, once per signal received.
    void Requested();

private:
    void Receive();

    QSocketNotifier* notifier_ = nullptr;
};

} // namespace velmo
