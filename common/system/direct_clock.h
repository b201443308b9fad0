#pragma once
// Moving the clock without the system's time service: the process's own right to do it, and the
// decision taken from that right, kept apart from the call that really moves the clock.
#include <QString>
#include <QtGlobal>

#include <functional>

namespace velmo {

enum class TClockOutcome { Adjusted, AutomaticSync, Failed };
struct TClockResult { TClockOutcome Outcome = TClockOutcome::Failed; QString Detail; }; // Detail: French reason on Failed

// Where the direct path asks whether it may, and what moves the clock (0, or the errno of the failure).
struct TDirectClock {
    std::function<bool()> Allowed;
    std::function<int(qint64 offsetMicroseconds)> Shift;
};

// The real one: the process's right to set the time (CAP_SYS_TIME), and the system clock itself.
TDirectClock SystemDirectClock();

// Moves the clock by offsetMicroseconds through clock when it is allowed to; else Failed with the
// French explanation.
TClockResult AdjustDirectly(qint64 offsetMicroseconds, const TDirectClock& clock);

} // namespace velmo
