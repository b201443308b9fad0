// A termination signal reaches the program through its message loop instead of killing it.
#include "app/ui/termination_signals.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include <csignal>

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

} // namespace
} // namespace velmo
