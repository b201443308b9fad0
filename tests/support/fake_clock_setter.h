#pragma once
// A clock setter that records what it is asked and answers as the test tells it: tests never move
// the machine's clock.
#include "common/system/clock_setter.h"

#include <QList>
#include <QTimer>

namespace velmo::testing {

struct TClockRequests {
    TClockResult Answer{TClockOutcome::Adjusted, {}};
    QList<qint64> OffsetsMicroseconds;
};

class TFakeClockSetter : public TClockSetter {
public:
    explicit TFakeClockSetter(TClockRequests& requests) : requests_(requests) {}
    void Adjust(qint64 offsetMicroseconds, TDone done) override
    {
        requests_.OffsetsMicroseconds << offsetMicroseconds;
        // As the system's: the answer comes later, from the event loop.
        QTimer::singleShot(0, [done, answer = requests_.Answer] { done(answer); });
    }

private:
    TClockRequests& requests_;
};

} // namespace velmo::testing
