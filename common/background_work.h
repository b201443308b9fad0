#pragma once
// Work that takes long on the calling thread's terms (reading a large file) done on a thread of its
// own while the caller waits for it with a TBlockingWait: the window repaints and timers run, user
// input waits (blocking_wait.h). The work gets only what it captures by value and touches nothing
// that the calling thread uses meanwhile.
#include "common/blocking_wait.h"

#include <QObject>
#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace velmo {

namespace detail {

// What the worker and the waiting thread share; it lives as long as either needs it.
struct TBackgroundLink {
    std::mutex Lock;
    QObject* Waiter = nullptr; // the waiting thread's object to tell, while it waits
};

// Tells the waiter, through its thread's event loop, that the work ended; nothing once it stopped
// waiting.
void TellWorkEnded(const std::shared_ptr<TBackgroundLink>& link, const std::function<void()>& ended);

} // namespace detail

// Runs `work` on a new thread and waits for it at most `within`. Returns its result, or rethrows
// what it threw; nothing when the deadline passed first (or the event loop was told to end): the
// work then finishes alone, and its result is dropped.
template <class TResult>
std::optional<TResult> AwaitInBackground(std::chrono::milliseconds within, std::function<TResult()> work)
{
    struct TOutcome {
        std::optional<TResult> Result;
        std::exception_ptr Failure;
    };
    auto outcome = std::make_shared<TOutcome>();
    auto link = std::make_shared<detail::TBackgroundLink>();
    TBlockingWait wait;
    QObject waiter;
    link->Waiter = &waiter;
    const TWaitEnd end = wait.Run(within, [&] {
        std::thread([outcome, link, work = std::move(work), finish = [&wait] { wait.Finish(); }]() mutable {
            try {
                outcome->Result.emplace(work());
            } catch (...) {
                outcome->Failure = std::current_exception();
            }
            detail::TellWorkEnded(link, finish);
        }).detach();
    });
    {
        const std::lock_guard<std::mutex> stop(link->Lock);
        link->Waiter = nullptr;
    }
    if (end != TWaitEnd::Done)
        return std::nullopt;
    if (outcome->Failure)
        std::rethrow_exception(outcome->Failure);
    return std::move(outcome->Result);
}

} // namespace velmo
