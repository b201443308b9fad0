// The login never goes in the clear unless the account allows it, as the servers on 127.0.0.1 saw
// it in their command logs, and the password never comes back in what the client returns.
#include "common/net/ftp_client_fixture.h"

#include <QTcpServer>

namespace velmo {
namespace {

// The verbs of the command lines ("PASS secret" -> "PASS").
QStringList Verbs(const QStringList& lines)
{
    QStringList verbs;
    for (const QString& line : lines)
        verbs << line.section(QLatin1Char(' '), 0, 0).toUpper();
    return verbs;
}

// The command lines a server received since a point of its log.
QStringList LogSince(const TPlainFtpServer& server, qsizetype start)
{
    return server.CommandLog().mid(start);
}

TEST_F(FtpClientTest, WithoutTheAllowanceNoLoginIsSentToAServerWithoutTls)
{
    const TPlainFtpServer server;
    SKIP_WITHOUT(server);
    const TFtpAccount account = AccountOf(server);
    ASSERT_FALSE(account.AllowPlainLogin); // the default

    const TFtpResult upload = client.Upload(account, local.Uploads());
    EXPECT_EQ(upload.Failure, TFtpFailure::TlsRequired) << upload.Detail.toStdString();
    EXPECT_TRUE(FtpFailureText(upload).contains(
        QStringLiteral("« Autoriser la connexion sans chiffrement (mot de passe en clair) »")));
    const TFtpConnectionReport report = client.TestConnection(account);
    EXPECT_EQ(report.Result.Failure, TFtpFailure::TlsRequired) << report.Result.Detail.toStdString();
    EXPECT_TRUE(report.Reached);
    EXPECT_FALSE(report.LoggedIn);
    QByteArray data("old");
    EXPECT_EQ(client.Download(account, QStringLiteral("contacts.dat"), data).Failure, TFtpFailure::TlsRequired);
    EXPECT_TRUE(data.isEmpty());

    // curl asks for TLS, is refused, and stops before the login.
    const QStringList verbs = Verbs(server.CommandLog());
    EXPECT_TRUE(verbs.contains(QStringLiteral("AUTH"))) << verbs.join(' ').toStdString();
    EXPECT_FALSE(verbs.contains(QStringLiteral("USER"))) << verbs.join(' ').toStdString();
    EXPECT_FALSE(verbs.contains(QStringLiteral("PASS"))) << verbs.join(' ').toStdString();
    EXPECT_TRUE(server.RootEntries().isEmpty());
}

TEST_F(FtpClientTest, TheLoginGoesEncryptedWheneverTheServerOffersTls)
{
    const TPlainFtpServer plain;
    SKIP_WITHOUT(plain);
    const TPlainFtpServer tls({.OfferTls = true});
    SKIP_WITHOUT(tls);
    struct Case {
        const char* What;
        const TPlainFtpServer& Server;
        bool AllowPlainLogin;
        bool TlsUsed;
    };
    const Case cases[] = {
        {"plain server, allowed", plain, true, false},
        {"TLS offered, allowed", tls, true, true},
        {"TLS offered, not allowed", tls, false, true},
    };
    for (const Case& c : cases) {
        TFtpAccount account = AccountOf(c.Server);
        account.AllowPlainLogin = c.AllowPlainLogin;
        if (c.TlsUsed)
            account.CaFile = c.Server.CaFile();
        const qsizetype start = c.Server.CommandLog().size();
        const TFtpResult result = client.Upload(account, local.Uploads());
        ASSERT_TRUE(result.Ok()) << c.What << ": " << result.Detail.toStdString();
        EXPECT_EQ(result.TlsUsed, c.TlsUsed) << c.What;
        EXPECT_EQ(c.Server.RootFile("contacts.dat"), ContactsBytes) << c.What;

        const QStringList log = LogSince(c.Server, start);
        const QStringList verbs = Verbs(log);
        EXPECT_TRUE(log.contains(QStringLiteral("PASS ") + c.Server.Password())) << c.What;
        // TLS is always asked for first, and set up before the login when offered.
        ASSERT_GE(verbs.size(), 3) << c.What;
        EXPECT_EQ(verbs[0], QStringLiteral("AUTH")) << c.What;
        EXPECT_EQ(verbs.indexOf(QStringLiteral("USER")), c.TlsUsed ? 1 : 2) << verbs.join(' ').toStdString();
    }
}

TEST_F(FtpClientTest, ThePasswordNeverComesBackInWhatTheClientReturns)
{
    const TPlainFtpServer server;
    SKIP_WITHOUT(server);
    const QString password = QStringLiteral("Velmo-Secret-4821");
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    struct Case {
        const char* What;
        QString Host;
        bool AllowPlainLogin;
        TFtpFailure Failure;
    };
    const QString host = server.HostPort();
    const QString credentials = server.Login() + QLatin1Char(':') + password + QLatin1Char('@');
    const Case cases[] = {
        {"refused password", host, true, TFtpFailure::Login},
        {"no TLS", host, false, TFtpFailure::TlsRequired},
        {"no server", QStringLiteral("127.0.0.1:%1").arg(closedPort), true, TFtpFailure::Connect},
        // Typed into the server field, the password is refused with the text, never put into an address.
        {"in the server field", credentials + host, true, TFtpFailure::NoHost},
        {"in the address pasted", QStringLiteral("ftp://") + credentials + host, true, TFtpFailure::NoHost},
    };
    for (const Case& c : cases) {
        TFtpAccount account = AccountOf(server);
        account.Host = c.Host;
        account.Password = password;
        account.AllowPlainLogin = c.AllowPlainLogin;
        const TFtpResult upload = client.Upload(account, local.Uploads());
        QByteArray data;
        const TFtpResult download = client.Download(account, QStringLiteral("contacts.dat"), data);
        const TFtpConnectionReport report = client.TestConnection(account);
        EXPECT_EQ(upload.Failure, c.Failure) << c.What << ": " << upload.Detail.toStdString();
        for (const QString& text : {upload.Detail, download.Detail, report.Result.Detail, FtpFailureText(upload),
                                    ConnectionReportText(report)}) {
            EXPECT_FALSE(text.contains(password)) << c.What << ": " << text.toStdString();
            EXPECT_FALSE(text.contains(QStringLiteral("4821"))) << c.What << ": " << text.toStdString();
        }
    }
    EXPECT_TRUE(server.RootEntries().isEmpty());
}

} // namespace
} // namespace velmo
