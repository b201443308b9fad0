#include "contacts/backup/plain_login.h"

#include "app/settings_keys.h"
#include "common/net/ftp_address.h"

#include <optional>

namespace velmo {

namespace {

// The server the settings name, as the allowance keeps it; nothing for none or for "ftps://".
std::optional<QString> ServerKey(const TIni& settings)
{
    const auto address = ReadPastedFtpAddress(Read(settings, Setting::URL));
    if (!address || address->TlsRequired)
        return std::nullopt;
    const auto server = ParseFtpServer(address->Host);
    if (!server)
        return std::nullopt;
    return server->Host.toLower() + QLatin1Char(':') + QString::number(server->Port);
}

} // namespace

bool PlainLoginAllowed(const TIni& settings)
{
    const QString allowed = Read(settings, Setting::FTPAllowPlain);
    return !allowed.isEmpty() && ServerKey(settings) == allowed;
}

bool SetPlainLoginAllowed(TIni& settings, bool allowed)
{
    const std::optional<QString> server = ServerKey(settings);
    if (allowed && !server)
        return false;
    Write(settings, Setting::FTPAllowPlain, allowed ? *server : QString());
    return true;
}

} // namespace velmo
