#include "app/ui/termination_signals.h"

#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace velmo {

namespace {

constexpr std::array<int, 3> CaughtSignals{SIGTERM, SIGINT, SIGHUP};

// The handler may only do what is safe in a signal handler: it writes the signal's number to one
// end of a socket pair, whose other end the message loop watches.
int signalSockets[2] = {-1, -1};
unsigned deadlineSeconds = 0;
volatile sig_atomic_t deadlineArmed = 0;

void OnDeadline(int)
{
    static const char message[] = "Velmo : fin forcée, l'enregistrement n'a pas abouti à temps.\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, message, sizeof message - 1);
    ::_exit(1);
}

// Only calls that are safe in a signal handler: sigaction and alarm are.
void ArmDeadline()
{
    if (deadlineSeconds == 0 || deadlineArmed)
        return;
    deadlineArmed = 1;
    struct sigaction action {};
    action.sa_handler = OnDeadline;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGALRM, &action, nullptr);
    ::alarm(deadlineSeconds);
}

void OnSignal(int number)
{
    const int savedErrno = errno;
    ArmDeadline();
    const char byte = static_cast<char>(number);
    [[maybe_unused]] const ssize_t written = ::write(signalSockets[0], &byte, 1);
    // The next signal of this kind is no longer caught: it ends a program that does not close.
    std::signal(number, SIG_DFL);
    errno = savedErrno;
}

} // namespace

TTerminationSignals::TTerminationSignals(QObject* parent) : QObject(parent)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, signalSockets) != 0)
        return;
    notifier_ = new QSocketNotifier(signalSockets[1], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TTerminationSignals::Receive);
    struct sigaction action {};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : CaughtSignals)
        ::sigaction(number, &action, nullptr);
}

void TTerminationSignals::SetDeadline(unsigned seconds)
{
    deadlineSeconds = seconds;
}

TTerminationSignals::~TTerminationSignals()
{
    if (!notifier_)
        return;
    for (const int number : CaughtSignals)
        std::signal(number, SIG_DFL);
    delete notifier_;
    ::close(signalSockets[0]);
    ::close(signalSockets[1]);
    signalSockets[0] = signalSockets[1] = -1;
}

void TTerminationSignals::Receive()
{
    char byte = 0;
    if (::read(signalSockets[1], &byte, 1) == 1)
        emit Requested();
}

} // namespace velmo
