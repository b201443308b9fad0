#include "common/system/clock_setter.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QTimer>

namespace velmo {
namespace {

const QString Service = QStringLiteral("org.freedesktop.timedate1");
const QString Path = QStringLiteral("/org/freedesktop/timedate1");
const QString Interface = QStringLiteral("org.freedesktop.timedate1");

constexpr int PropertyTimeoutMs = 25'000;
// Long: the desktop may ask for the administrator's password before the service answers.
constexpr int SetTimeTimeoutMs = 120'000;

// The errors that say there is no time service to ask (no bus, nobody owns the name).
bool ServiceMissing(const QDBusError& error)
{
    switch (error.type()) {
    case QDBusError::ServiceUnknown:
    case QDBusError::Disconnected:
    case QDBusError::NoServer:
        return true;
    default:
        return error.name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
    }
}

TClockResult SetTimeOutcome(const QDBusError& error)
{
    if (!error.isValid())
        return {TClockOutcome::Adjusted, {}};
    if (error.type() == QDBusError::AccessDenied
        || error.name() == QLatin1String("org.freedesktop.DBus.Error.InteractiveAuthorizationRequired"))
        return {TClockOutcome::Failed, QStringLiteral("autorisation refusée")};
    // The service began keeping the clock itself after the question.
    if (error.name() == QLatin1String("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"))
        return {TClockOutcome::AutomaticSync, {}};
    return {TClockOutcome::Failed, error.message()};
}

// Calls done with what the finished call gave, then lets the watcher go.
void OnFinished(const QDBusPendingCall& call, std::function<void(QDBusPendingCallWatcher*)> handle)
{
    auto* watcher = new QDBusPendingCallWatcher(call);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [handle](QDBusPendingCallWatcher* self) {
        self->deleteLater();
        handle(self);
    });
}

void CallSetTime(QDBusConnection bus, qint64 offsetMicroseconds, TClockSetter::TDone done)
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("SetTime"));
    call << offsetMicroseconds << true << true;
    call.setInteractiveAuthorizationAllowed(true);
    OnFinished(bus.asyncCall(call, SetTimeTimeoutMs), [done](QDBusPendingCallWatcher* watcher) {
        done(SetTimeOutcome(QDBusPendingReply<>(*watcher).error()));
    });
}

} // namespace

TSystemClock::TSystemClock(const QDBusConnection& bus) : TSystemClock(bus, SystemDirectClock()) {}

TSystemClock::TSystemClock(const QDBusConnection& bus, TDirectClock direct) : bus_(bus), direct_(std::move(direct)) {}

void TSystemClock::Adjust(qint64 offsetMicroseconds, TDone done)
{
    // A call on a bus that is not there never finishes: go straight to the direct clock, from the
    // event loop as a call's end would.
    if (!bus_.isConnected()) {
        QTimer::singleShot(0, [offsetMicroseconds, direct = direct_, done] { done(AdjustDirectly(offsetMicroseconds, direct)); });
        return;
    }
    QDBusMessage get = QDBusMessage::createMethodCall(Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get << Interface << QStringLiteral("NTP");
    QDBusConnection bus = bus_;
    TDirectClock direct = direct_;
    OnFinished(bus.asyncCall(get, PropertyTimeoutMs), [bus, direct, offsetMicroseconds, done](QDBusPendingCallWatcher* watcher) {
        const QDBusPendingReply<QDBusVariant> ntp(*watcher);
        if (ntp.isError()) {
            if (ServiceMissing(ntp.error()))
                done(AdjustDirectly(offsetMicroseconds, direct));
            else
                done({TClockOutcome::Failed, ntp.error().message()});
        } else if (ntp.value().variant().toBool()) {
            done({TClockOutcome::AutomaticSync, {}});
        } else {
            CallSetTime(bus, offsetMicroseconds, done);
        }
    });
}

std::unique_ptr<TClockSetter> SystemClockSetter()
{
    return std::make_unique<TSystemClock>(QDBusConnection::systemBus());
}

} // namespace velmo
