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

const QString SchemeEnd = QStringLiteral("://");

// Where the text after the scheme begins: 0 without one.
qsizetype AfterScheme(const QString& text)
{
    const qsizetype end = text.indexOf(SchemeEnd);
    if (end < 0 || text.left(end).contains(QLatin1Char('/')))
        return 0;
    return end + SchemeEnd.size();
}

// The scheme in lower case, "" when the text has none.
QString SchemeOf(const QString& text)
{
    const qsizetype after = AfterScheme(text);
    return after == 0 ? QString() : text.left(after - SchemeEnd.size()).toLower();
}

bool IsFtpScheme(const QString& scheme)
{
    return scheme == QLatin1String("ftp") || scheme == QLatin1String("ftps");
}

using TUrl = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// A part of a parsed address, "" when it has none, nothing when curl cannot give it.
std::optional<QString> PartOf(const TUrl& url, CURLUPart part, unsigned int flags = 0)
{
    char* text = nullptr;
    const CURLUcode code = curl_url_get(url.get(), part, &text, flags);
    if (code == CURLUE_NO_USER || code == CURLUE_NO_PASSWORD || code == CURLUE_NO_PORT || code == CURLUE_NO_QUERY
        || code == CURLUE_NO_FRAGMENT)
        return QString();
    if (code != CURLUE_OK)
        return std::nullopt;
    const QString result = QString::fromUtf8(text);
    curl_free(text);
    return result;
}

bool HasControl(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), IsControl);
}

// The parts of an ftp:// or ftps:// address, read by curl.
std::optional<TPastedFtpAddress> FromUrl(const QString& text, bool tls)
{
    const TUrl url(curl_url(), &curl_url_cleanup);
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.toUtf8().constData(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    const auto host = PartOf(url, CURLUPART_HOST), port = PartOf(url, CURLUPART_PORT);
    const auto path = PartOf(url, CURLUPART_PATH, CURLU_URLDECODE);
    const auto login = PartOf(url, CURLUPART_USER, CURLU_URLDECODE);
    const auto password = PartOf(url, CURLUPART_PASSWORD, CURLU_URLDECODE);
    const auto query = PartOf(url, CURLUPART_QUERY), fragment = PartOf(url, CURLUPART_FRAGMENT);
    if (!host || !port || !path || !login || !password || !query || !fragment)
        return std::nullopt;
    // A folder has no query nor fragment, and a decoded CR or LF would reach the server's commands.
    if (!query->isEmpty() || !fragment->isEmpty() || HasControl(*path) || HasControl(*login) || HasControl(*password))
        return std::nullopt;
    TPastedFtpAddress address{port->isEmpty() ? *host : *host + QLatin1Char(':') + *port,
                              *path == QLatin1String("/") ? QString() : *path, *login, *password, tls};
    // What the server field would refuse names no server.
    if (!ParseFtpServer(address.Host))
        return std::nullopt;
    return address;
}

} // namespace

std::optional<TFtpServer> ParseFtpServer(const QString& host)
{
    QString text = host.trimmed();
    if (IsFtpScheme(SchemeOf(text)))
        text = text.mid(AfterScheme(text));
    if (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    if (text.isEmpty() || HasSpaceOrControl(text) || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('@')))
        return std::nullopt;
    if (text.startsWith(QLatin1Char('[')))
        return BracketedAndPort(text);
    if (text.count(QLatin1Char(':')) > 1)
        return TFtpServer{text, DefaultFtpPort};
    return NameAndPort(text);
}

std::optional<TPastedFtpAddress> ReadPastedFtpAddress(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty() || HasSpaceOrControl(trimmed))
        return std::nullopt;
    const QString scheme = SchemeOf(trimmed);
    if (!scheme.isEmpty())
        return IsFtpScheme(scheme) ? FromUrl(trimmed, scheme == QLatin1String("ftps")) : std::nullopt;
    // The server field's own forms (a bare IPv6 address among them) are kept as typed.
    if (!trimmed.contains(QLatin1Char('/')) && !trimmed.contains(QLatin1Char('@')))
        return ParseFtpServer(trimmed) ? std::optional(TPastedFtpAddress{trimmed, {}, {}, {}, false}) : std::nullopt;
    return FromUrl(QStringLiteral("ftp://") + trimmed, false);
}

QString WithoutCredentials(const QString& text)
{
    const qsizetype start = AfterScheme(text);
    qsizetype end = start;
    while (end < text.size() && !QStringLiteral("/?#").contains(text.at(end)))
        ++end;
    qsizetype at = text.mid(start, end - start).lastIndexOf(QLatin1Char('@'));
    if (at >= 0)
        at += start;
    else if (!ReadPastedFtpAddress(text))
        at = text.lastIndexOf(QLatin1Char('@'));
    if (at < start)
        return text;
    return text.left(start) + text.mid(at + 1);
}

bool IsSafeRemoteText(const QString& text)
{
    return !text.isEmpty() && !HasControl(text);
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
