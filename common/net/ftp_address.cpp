#include "common/net/ftp_address.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace velmo {

namespace {

constexpr int DefaultFtpPort = 21;
constexpr int LargestPort = 65535;

std::optional<int> PortOf(const QString& text)
{
    bool ok = false;
    const int port = text.toInt(&ok);
    if (!ok || port < 1 || port > LargestPort || !text.at(0).isDigit())
        return std::nullopt;
    return port;
}

// The name and port of "name" or "name:port".
std::optional<TFtpServer> NameAndPort(const QString& text)
{
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    if (colon < 0)
        return TFtpServer{text, DefaultFtpPort};
    const QString name = text.left(colon);
    const auto port = PortOf(text.mid(colon + 1));
    if (name.isEmpty() || !port)
        return std::nullopt;
    return TFtpServer{name, *port};
}

// The address and port of "[address]" or "[address]:port".
std::optional<TFtpServer> BracketedAndPort(const QString& text)
{
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    if (close <= 1)
        return std::nullopt;
    const QString address = text.mid(1, close - 1);
    const QString rest = text.mid(close + 1);
    if (rest.isEmpty())
        return TFtpServer{address, DefaultFtpPort};
    const auto port = rest.startsWith(QLatin1Char(':')) ? PortOf(rest.mid(1)) : std::nullopt;
    if (!port)
        return std::nullopt;
    return TFtpServer{address, *port};
}

bool IsControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7f;
}

bool HasSpaceOrControl(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isSpace() || IsControl(c); });
}

} // namespace

std::optional<TFtpServer> ParseFtpServer(const QString& host)
{
    const QString text = host.trimmed();
    if (text.isEmpty() || HasSpaceOrControl(text) || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('@')))
        return std::nullopt;
    if (text.startsWith(QLatin1Char('[')))
        return BracketedAndPort(text);
    if (text.count(QLatin1Char(':')) > 1)
        return TFtpServer{text, DefaultFtpPort};
    return NameAndPort(text);
}

bool IsSafeRemoteText(const QString& text)
{
    return !text.isEmpty() && std::none_of(text.cbegin(), text.cend(), IsControl);
}

QString RemotePath(const TFtpAccount& account, const QString& name)
{
    return NormalizedFtpFolder(account.Folder) + name;
}

QByteArray FtpUrl(const TFtpServer& server, const QString& remotePath)
{
    const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), &curl_url_cleanup);
    if (!url)
        return {};
    const QByteArray host = server.Host.contains(QLatin1Char(':'))
        ? QByteArray("[") + server.Host.toUtf8() + "]" : server.Host.toUtf8();
    // The first "/" only separates the path from the server: "//backup/x" reaches "/backup/x",
    // "/backup/x" reaches "backup/x" in the login folder.
    const QByteArray path = "/" + remotePath.toUtf8();
    const QByteArray port = QByteArray::number(server.Port);
    if (curl_url_set(url.get(), CURLUPART_SCHEME, "ftp", 0) != CURLUE_OK
        || curl_url_set(url.get(), CURLUPART_HOST, host.constData(), 0) != CURLUE_OK
        || curl_url_set(url.get(), CURLUPART_PORT, port.constData(), 0) != CURLUE_OK
        || curl_url_set(url.get(), CURLUPART_PATH, path.constData(), CURLU_URLENCODE) != CURLUE_OK)
        return {};
    char* text = nullptr;
    if (curl_url_get(url.get(), CURLUPART_URL, &text, 0) != CURLUE_OK)
        return {};
    const QByteArray result(text);
    curl_free(text);
    return result;
}

} // namespace velmo
