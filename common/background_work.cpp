#include "common/background_work.h"

#include <QMetaObject>

namespace velmo::detail {

void TellWorkEnded(const std::shared_ptr<TBackgroundLink>& link, const std::function<void()>& ended)
{
    // Posted while the lock is held, so the waiter cannot be gone meanwhile; a call posted to it is
    // dropped with it once it is.
    const std::lock_guard<std::mutex> told(link->Lock);
    if (link->Waiter)
        QMetaObject::invokeMethod(link->Waiter, ended, Qt::QueuedConnection);
}

} // namespace velmo::detail
