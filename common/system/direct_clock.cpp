#include "common/system/direct_clock.h"

#include <cerrno>
#include <ctime>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace velmo {
namespace {

bool HasSetTimeRight()
{
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[_LINUX_CAPABILITY_U32S_3]{};
    if (syscall(SYS_capget, &header, data) != 0)
        return false;
    return (data[CAP_TO_INDEX(CAP_SYS_TIME)].effective & CAP_TO_MASK(CAP_SYS_TIME)) != 0;
}

// Reads the clock and sets it again moved by the offset, the two calls back to back.
int ShiftRealtimeClock(qint64 offsetMicroseconds)
{
    constexpr qint64 NsPerSecond = 1'000'000'000;
    timespec now{};
    if (clock_gettime(CLOCK_REALTIME, &now) != 0)
        return errno;
    const qint64 ns = qint64(now.tv_sec) * NsPerSecond + now.tv_nsec + offsetMicroseconds * 1000;
    timespec moved{};
    moved.tv_sec = time_t(ns / NsPerSecond);
    moved.tv_nsec = long(ns % NsPerSecond);
    return clock_settime(CLOCK_REALTIME, &moved) == 0 ? 0 : errno;
}

QString ShiftErrorText(int error)
{
    switch (error) {
    case EPERM:
        return QStringLiteral("le système a refusé de changer l'heure");
    case EINVAL:
        return QStringLiteral("le système n'accepte pas cette heure");
    default:
        return QStringLiteral("impossible de changer l'heure (erreur système %1)").arg(error);
    }
}

} // namespace

TDirectClock SystemDirectClock()
{
    return {HasSetTimeRight, ShiftRealtimeClock};
}

TClockResult AdjustDirectly(qint64 offsetMicroseconds, const TDirectClock& clock)
{
    if (!clock.Allowed())
        return {TClockOutcome::Failed,
                QStringLiteral("le service de l'heure du système (timedate1) est absent et ce programme n'a pas le "
                               "droit de changer l'heure")};
    if (const int error = clock.Shift(offsetMicroseconds); error != 0)
        return {TClockOutcome::Failed, ShiftErrorText(error)};
    return {TClockOutcome::Adjusted, {}};
}

} // namespace velmo
