// A termination signal reaches the program through its message loop instead of killing it.
#include "app/ui/termination_signals.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace velmo {
namespace {

void (*CurrentHandler(int number))(int)
{
    struct sigaction action {};
    ::sigaction(number, nullptr, &action);
    return action.sa_handler;
}

TEST(TerminationSignals, EachSignalIsToldOnceThroughTheMessageLoop)
{
    for (const int number : {SIGTERM, SIGINT, SIGHUP}) {
        TTerminationSignals termination;
        QSignalSpy requested(&termination, &TTerminationSignals::Requested);
        ASSERT_EQ(std::raise(number), 0);
        EXPECT_TRUE(requested.wait(5000)) << number;
        EXPECT_EQ(requested.count(), 1) << number;
        // A second one would end the program at once.
        EXPECT_EQ(CurrentHandler(number), SIG_DFL) << number;
    }
}

TEST(TerminationSignals, TheSignalsAreNoLongerCaughtOnceTheObjectIsGone)
{
    {
        const TTerminationSignals termination;
        EXPECT_NE(CurrentHandler(SIGTERM), SIG_DFL);
    }
    for (const int number : {SIGTERM, SIGINT, SIGHUP})
        EXPECT_EQ(CurrentHandler(number), SIG_DFL) << number;
}

// A program whose loop never comes to the request, or whose saves never end, is ended all the same.
TEST(TerminationSignals, TheDeadlineEndsAProgramThatDoesNotCloseInTime)
{
    QElapsedTimer waited;
    waited.start();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TTerminationSignals::SetDeadline(1);
        const TTerminationSignals termination;
        std::raise(SIGTERM);
        ::sleep(30); // no message loop: the request is never read
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_LT(waited.elapsed(), 10000);
}

} // namespace
} // namespace velmo
