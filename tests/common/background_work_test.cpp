// Work done on a thread of its own while the window's thread waits for it: its result or its
// failure comes back to the caller, timers run meanwhile, and a deadline leaves it to end alone.
#include "common/background_work.h"
#include "common/file_bytes.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace velmo {
namespace {

using namespace std::chrono_literals;

TEST(BackgroundWork, TheResultComesBackWhileTimersRun)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    const std::thread::id caller = std::this_thread::get_id();
    const std::optional<std::thread::id> worker = AwaitInBackground<std::thread::id>(10s, [] {
        std::this_thread::sleep_for(300ms);
        return std::this_thread::get_id();
    });
    ASSERT_TRUE(worker.has_value());
    EXPECT_NE(*worker, caller);
    EXPECT_GE(ticks, 10) << "the caller's timers ran during the work";
}

TEST(BackgroundWork, AFailureIsThrownToTheCaller)
{
    const auto fails = [] {
        return AwaitInBackground<int>(10s, []() -> int {
            throw EFileError(TErrorCode::FileUnreadable, QStringLiteral("/tmp/agenda.dat"), TFileProblem::AccessDenied);
        });
    };
    EXPECT_THROW(fails(), EFileError);
}

TEST(BackgroundWork, AtTheDeadlineTheWorkEndsAloneAndItsResultIsDropped)
{
    auto ended = std::make_shared<std::atomic<bool>>(false);
    const std::optional<int> result = AwaitInBackground<int>(50ms, [ended] {
        std::this_thread::sleep_for(300ms);
        *ended = true;
        return 1;
    });
    EXPECT_FALSE(result.has_value());
    EXPECT_FALSE(*ended);
    // The work ends later, telling nobody; the caller's loop runs meanwhile without a call from it.
    QEventLoop loop;
    QTimer::singleShot(600ms, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_TRUE(*ended);
}

} // namespace
} // namespace velmo
