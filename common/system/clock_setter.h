#pragma once
// Moving the computer's clock: through the system's time service timedate1 when the session has
// it, else directly when the process may.
#include "common/system/direct_clock.h"

#include <QDBusConnection>
#include <QString>

#include <functional>
#include <memory>

namespace velmo {

class TClockSetter {
public:
    virtual ~TClockSetter() = default;
    using TDone = std::function<void(const TClockResult&)>;
    // Moves the computer's clock by offsetMicroseconds; done is called once, from the event loop.
    virtual void Adjust(qint64 offsetMicroseconds, TDone done) = 0;
};

// The real one: systemd's timedate1 on the given bus (the system bus in the program). When the
// service keeps the clock itself (its NTP property is true) nothing is set: AutomaticSync. When the
// bus or the service is missing, the clock is moved by the direct clock.
class TSystemClock : public TClockSetter {
public:
    explicit TSystemClock(const QDBusConnection& bus);
    TSystemClock(const QDBusConnection& bus, TDirectClock direct);
    void Adjust(qint64 offsetMicroseconds, TDone done) override;

private:
    QDBusConnection bus_;
    TDirectClock direct_;
};

// The setter of the program: timedate1 on the system bus.
std::unique_ptr<TClockSetter> SystemClockSetter();

} // namespace velmo
