// The FTP client against real servers on 127.0.0.1: plain FTP with a user and a password, explicit
// TLS with a test authority, a server that never answers, and no server at all.
#include "common/net/ftp_client_fixture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace velmo {
namespace {

// A server that accepts connections and never says a word; counts the connections it got.
class TSilentServer {
public:
    TSilentServer()
    {
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(&server_);
                ++connections_;
            }
        });
    }
    bool Listening() const { return listening_; }
    QString HostPort() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }
    int Connections() const { return connections_; }

private:
    QTcpServer server_;
    bool listening_ = false;
    int connections_ = 0;
};


// A server that greets and then never answers a command.
class TGreetingOnlyServer {
public:
    TGreetingOnlyServer()
    {
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(&server_);
                socket->write("220 Bienvenue\r\n");
            }
        });
    }
    bool Listening() const { return listening_; }
    QString HostPort() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

private:
    QTcpServer server_;
    bool listening_ = false;
};

// A server that logs anyone in and opens the data connection of a download, which then carries
// no byte: the data side is a silent server.
class TStallingServer {
public:
    explicit TStallingServer(const TSilentServer& data) : dataPort_(data.HostPort().section(QLatin1Char(':'), 1))
    {
        listening_ = server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                socket->setParent(&server_);
                socket->write("220 Bienvenue\r\n");
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                    while (socket->canReadLine())
                        socket->write(Reply(socket->readLine()));
                });
            }
        });
    }
    bool Listening() const { return listening_; }
    QString HostPort() const { return QStringLiteral("127.0.0.1:%1").arg(server_.serverPort()); }

private:
    QByteArray Reply(const QByteArray& command) const
    {
        const QByteArray verb = command.left(4).trimmed().toUpper();
        if (verb == "USER" || verb == "PASS")
            return "230 Connecté\r\n";
        if (verb == "PWD")
            return "257 \"/\"\r\n";
        if (verb == "EPSV")
            return "229 Passif (|||" + dataPort_.toLatin1() + "|)\r\n";
        if (verb == "SIZE")
            return "213 100\r\n";
        if (verb == "RETR")
            return "150 Envoi\r\n";
        if (verb == "AUTH")
            return "500 Inconnu\r\n";
        return "200 OK\r\n";
    }

    QTcpServer server_;
    bool listening_ = false;
    QString dataPort_;
};

TEST_F(FtpClientTest, UploadSendsBothFilesAndLeavesNoTemporaryName)
{
    const TPlainFtpServer server;
    SKIP_WITHOUT(server);
    const TFtpResult result = client.Upload(PlainAccountOf(server), local.Uploads());
    ASSERT_TRUE(result.Ok()) << result.Detail.toStdString();
    EXPECT_FALSE(result.TlsUsed);
    EXPECT_EQ(server.RootFile("contacts.dat"), ContactsBytes);
    EXPECT_EQ(server.RootFile("contacts.htm"), PageBytes);
    EXPECT_EQ(server.RootEntries(), (QStringList{"contacts.dat", "contacts.htm"}));
    EXPECT_EQ(TLocalFiles::Read(local.Path("contacts.dat")), ContactsBytes);
    EXPECT_FALSE(client.Busy());
}

TEST_F(FtpClientTest, ASecondUploadReplacesTheFilesAndADownloadReadsThem)
{
    const TPlainFtpServer server;
    SKIP_WITHOUT(server);
    const TFtpAccount account = PlainAccountOf(server);
    const TFtpResult first = client.Upload(account, local.Uploads());
    ASSERT_TRUE(first.Ok()) << first.Detail.toStdString();
    // Shorter than before: a replacing write that did not truncate would leave the old tail.
    const QByteArray shorter("Nom\r\n");
    local.Write(shorter, "<HTML></HTML>");
    ASSERT_TRUE(client.Upload(account, local.Uploads()).Ok());
    EXPECT_EQ(server.RootFile("contacts.dat"), shorter);
    EXPECT_EQ(server.RootFile("contacts.htm"), QByteArray("<HTML></HTML>"));
    EXPECT_EQ(server.RootEntries(), (QStringList{"contacts.dat", "contacts.htm"}));

    QByteArray data("old");
    const TFtpResult result = client.Download(account, QStringLiteral("contacts.dat"), data);
    ASSERT_TRUE(result.Ok()) << result.Detail.toStdString();
    EXPECT_EQ(data, shorter);
}

TEST_F(FtpClientTest, TheFolderPrefixesTheRemoteNames)
{
    const TPlainFtpServer server;
    SKIP_WITHOUT(server);
    ASSERT_TRUE(QDir(server.Root()).mkpath(QStringLiteral("backup")));
    ASSERT_TRUE(QDir(server.Root()).mkpath(QStringLiteral("mes sauvegardes/n°1 #a?b%20")));
    struct Case {
        const char* Folder;
        const char* Landing; // folder of the served root where the file lands
    };
    const Case cases[] = {{"", ""},
                          {"/", ""},
                          {"/backup", "backup"},
                          {"/backup/", "backup"},
                          {"backup", "backup"}, // relative to the login folder, the root here
                          {"/mes sauvegardes/n°1 #a?b%20/", "mes sauvegardes/n°1 #a?b%20"}};
    for (const Case& c : cases) {
        const QString folder = QString::fromUtf8(c.Folder);
        const QString landing = QString::fromUtf8(c.Landing);
        const QString name = QStringLiteral("contacts.dat");
        const QString onDisk = landing.isEmpty() ? name : landing + QLatin1Char('/') + name;
        QFile::remove(server.RootPath(onDisk));
        TFtpAccount account = PlainAccountOf(server);
        account.Folder = folder;
        const TFtpResult result = client.Upload(account, {{local.Path("contacts.dat"), name}});
        EXPECT_TRUE(result.Ok()) << c.Folder << ": " << result.Detail.toStdString();
        EXPECT_EQ(server.RootFile(onDisk), ContactsBytes) << c.Folder;

        QByteArray data;
        EXPECT_TRUE(client.Download(account, name, data).Ok()) << c.Folder;
        EXPECT_EQ(data, ContactsBytes) << c.Folder;
    }
    EXPECT_EQ(server.RootEntries(QStringLiteral("backup")), QStringList{"contacts.dat"});
}

TEST_F(FtpClientTest, FailuresAgainstThePlainServer)
{
    const TPlainFtpServer server({.ReadOnlyFolders = {QStringLiteral("lecture")}});
    SKIP_WITHOUT(server);
    struct Case {
        const char* What;
        TFtpAccount Account;
        TFtpFailure Failure;
        const char* Sentence;
    };
    TFtpAccount wrongPassword = PlainAccountOf(server);
    wrongPassword.Password = QStringLiteral("faux");
    TFtpAccount unknownUser = PlainAccountOf(server);
    unknownUser.Login = QStringLiteral("inconnu");
    const TFtpAccount tlsRequired = AccountOf(server);
    const Case cases[] = {
        {"wrong password", wrongPassword, TFtpFailure::Login, "Le serveur a refusé l'identifiant ou le mot de passe."},
        {"unknown user", unknownUser, TFtpFailure::Login, "Le serveur a refusé l'identifiant ou le mot de passe."},
        {"TLS required", tlsRequired, TFtpFailure::TlsRequired,
         "Le serveur n'accepte pas la connexion chiffrée (TLS) : le mot de passe serait envoyé en clair, la "
         "connexion n'a donc pas été faite. Demandez à votre hébergeur un accès FTPS ou, si vous acceptez le "
         "risque, cochez « Autoriser la connexion sans chiffrement (mot de passe en clair) » dans les paramètres."},
        {"read-only folder", PlainAccountOf(server, QStringLiteral("/lecture/")), TFtpFailure::Denied,
         "Le serveur a refusé l'écriture dans ce dossier."},
        {"missing folder", PlainAccountOf(server, QStringLiteral("/absent/")), TFtpFailure::Denied,
         "Le serveur a refusé l'écriture dans ce dossier."},
    };
    for (const Case& c : cases) {
        const TFtpResult result = client.Upload(c.Account, local.Uploads());
        EXPECT_EQ(result.Failure, c.Failure) << c.What << ": " << result.Detail.toStdString();
        EXPECT_EQ(FtpFailureText(result), QString::fromUtf8(c.Sentence)) << c.What;
        EXPECT_FALSE(result.Detail.isEmpty()) << c.What;
        EXPECT_EQ(server.RootEntries(), QStringList{"lecture"}) << c.What;
        EXPECT_TRUE(server.RootEntries(QStringLiteral("lecture")).isEmpty()) << c.What;
    }
    QByteArray data("old");
    EXPECT_EQ(client.Download(wrongPassword, QStringLiteral("contacts.dat"), data).Failure, TFtpFailure::Login);
    EXPECT_TRUE(data.isEmpty());
    data = "old";
    EXPECT_EQ(client.Download(PlainAccountOf(server), QStringLiteral("contacts.dat"), data).Failure,
              TFtpFailure::NotFound);
    EXPECT_TRUE(data.isEmpty());
}

TEST_F(FtpClientTest, UploadStopsAtTheFirstFileThatCannotBeRead)
{
    const TPlainFtpServer server;
    SKIP_WITHOUT(server);
    QList<TFtpUpload> uploads = local.Uploads();
    uploads.last().LocalPath = local.Path("absent.htm");
    const TFtpResult result = client.Upload(PlainAccountOf(server), uploads);
    EXPECT_EQ(result.Failure, TFtpFailure::LocalFile);
    EXPECT_EQ(FtpFailureText(result), QStringLiteral("Un fichier à envoyer n'a pas pu être lu."));
    // Checked before connecting: not even the readable file was sent.
    EXPECT_TRUE(server.RootEntries().isEmpty());
}

TEST_F(FtpClientTest, AccountsRefusedBeforeAnyConnection)
{
    TSilentServer silent;
    ASSERT_TRUE(silent.Listening());
    struct Case {
        const char* Host;
        const char* Folder;
        const char* Name;
        TFtpFailure Failure;
    };
    const QByteArray host = silent.HostPort().toUtf8();
    const Case cases[] = {
        {"", "/", "contacts.dat", TFtpFailure::NoHost},
        {"   ", "/", "contacts.dat", TFtpFailure::NoHost},
        {"127.0.0.1:0", "/", "contacts.dat", TFtpFailure::NoHost},
        {"127.0.0.1:65536", "/", "contacts.dat", TFtpFailure::NoHost},
        {"127.0.0.1:21x", "/", "contacts.dat", TFtpFailure::NoHost},
        {host.constData(), "/backup\r\nDELE contacts.dat", "contacts.dat", TFtpFailure::BadFolder},
        {host.constData(), "/backup\n", "contacts.dat", TFtpFailure::BadFolder},
        {host.constData(), "/backup\r", "contacts.dat", TFtpFailure::BadFolder},
        {host.constData(), "/", "contacts.dat\r\nDELE x", TFtpFailure::BadFolder},
        {host.constData(), "/", "", TFtpFailure::BadFolder},
    };
    for (const Case& c : cases) {
        TFtpAccount account;
        account.Host = QString::fromUtf8(c.Host);
        account.Folder = QString::fromUtf8(c.Folder);
        const QString name = QString::fromUtf8(c.Name);
        EXPECT_EQ(client.Upload(account, {{local.Path("contacts.dat"), name}}).Failure, c.Failure) << c.Host << c.Folder;
        QByteArray data;
        EXPECT_EQ(client.Download(account, name, data).Failure, c.Failure) << c.Host << c.Folder;
        if (c.Failure == TFtpFailure::NoHost || account.Folder != QStringLiteral("/")) {
            const TFtpConnectionReport report = client.TestConnection(account);
            EXPECT_EQ(report.Result.Failure, c.Failure) << c.Host << c.Folder;
            EXPECT_FALSE(report.Reached) << c.Host << c.Folder;
        }
    }
    EXPECT_EQ(silent.Connections(), 0);
}

TEST_F(FtpClientTest, NoServerListening)
{
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost, 0));
        port = probe.serverPort();
    }
    TFtpAccount account;
    account.Host = QStringLiteral("127.0.0.1:%1").arg(port);
    const TFtpResult result = client.Upload(account, local.Uploads());
    EXPECT_EQ(result.Failure, TFtpFailure::Connect);
    EXPECT_EQ(FtpFailureText(result), QStringLiteral("Le serveur FTP ne peut pas être joint."));
    const TFtpConnectionReport report = client.TestConnection(account);
    EXPECT_FALSE(report.Reached);
    EXPECT_EQ(report.Result.Failure, TFtpFailure::Connect);
}

TEST_F(FtpClientTest, AServerThatNeverAnswersTimesOutWhileTheEventLoopRuns)
{
    TSilentServer silent;
    ASSERT_TRUE(silent.Listening());
    TFtpAccount account;
    account.Host = silent.HostPort();
    client.SetTimeouts({1, 1, 1});

    int ticks = 0;
    bool busyMeanwhile = false;
    TFtpResult nested;
    QTimer timer;
    timer.setInterval(50);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (++ticks != 3)
            return;
        busyMeanwhile = client.Busy();
        QByteArray data;
        nested = client.Download(account, QStringLiteral("contacts.dat"), data);
    });
    timer.start();
    const TFtpResult result = client.Upload(account, local.Uploads());
    timer.stop();

    EXPECT_EQ(result.Failure, TFtpFailure::Timeout) << result.Detail.toStdString();
    EXPECT_EQ(FtpFailureText(result), QStringLiteral("Le serveur n'a pas répondu à temps."));
    EXPECT_GE(ticks, 5);
    EXPECT_TRUE(busyMeanwhile);
    // An operation asked for during another one fails at once, without connecting.
    EXPECT_EQ(nested.Failure, TFtpFailure::Transfer);
    EXPECT_EQ(silent.Connections(), 1);
    EXPECT_FALSE(client.Busy());

    const TFtpConnectionReport report = client.TestConnection(account);
    EXPECT_TRUE(report.Reached);
    EXPECT_FALSE(report.LoggedIn);
    EXPECT_EQ(report.Result.Failure, TFtpFailure::Timeout);
}

TEST_F(FtpClientTest, TheConnectionTheResponseAndTheTransferTimeOutsEachEndALoginThatNeverComes)
{
    TGreetingOnlyServer server;
    ASSERT_TRUE(server.Listening());
    TFtpAccount account;
    account.Host = server.HostPort();
    // Any short wait alone ends the login that never comes, well before the long ones.
    for (const TFtpTimeouts timeouts :
         {TFtpTimeouts{1, 60, 60, 600}, TFtpTimeouts{60, 1, 60, 600}, TFtpTimeouts{60, 60, 60, 1}}) {
        SCOPED_TRACE(testing::Message() << "connect " << timeouts.ConnectSeconds << " s, response "
                                        << timeouts.ResponseSeconds << " s, transfer " << timeouts.TransferSeconds << " s");
        client.SetTimeouts(timeouts);
        QElapsedTimer clock;
        clock.start();
        const TFtpConnectionReport report = client.TestConnection(account);
        EXPECT_GE(clock.elapsed(), 900);
        EXPECT_LT(clock.elapsed(), 20000);
        EXPECT_FALSE(client.Busy());
        EXPECT_EQ(report.Result.Failure, TFtpFailure::Timeout) << report.Result.Detail.toStdString();
        EXPECT_TRUE(report.Reached);
        EXPECT_FALSE(report.LoggedIn);
    }
}

TEST_F(FtpClientTest, ADownloadThatStallsTimesOut)
{
    TSilentServer data;
    TStallingServer server(data);
    ASSERT_TRUE(data.Listening() && server.Listening());
    TFtpAccount account;
    account.Host = server.HostPort();
    account.AllowPlainLogin = true; // it offers no TLS
    client.SetTimeouts({60, 60, 1});
    QElapsedTimer clock;
    clock.start();
    QByteArray bytes("old");
    const TFtpResult result = client.Download(account, QStringLiteral("contacts.dat"), bytes);
    EXPECT_LT(clock.elapsed(), 20000);
    EXPECT_EQ(result.Failure, TFtpFailure::Timeout) << result.Detail.toStdString();
    EXPECT_TRUE(bytes.isEmpty());
    EXPECT_EQ(data.Connections(), 1);
}

TEST_F(FtpClientTest, TestConnectionSaysWhichStepsWentWell)
{
    const TPlainFtpServer server({.ReadOnlyFolders = {QStringLiteral("lecture")}});
    SKIP_WITHOUT(server);
    TFtpAccount wrongPassword = PlainAccountOf(server);
    wrongPassword.Password = QStringLiteral("faux");
    const TFtpAccount tlsRequired = AccountOf(server);
    struct Case {
        const char* What;
        TFtpAccount Account;
        const char* Text;
    };
    const Case cases[] = {
        {"all well", PlainAccountOf(server, QStringLiteral("/")),
         "Serveur joint : oui\nIdentifiant accepté : oui\nConnexion chiffrée (TLS) : non\n"
         "Dossier accessible en écriture : oui"},
        {"read-only folder", PlainAccountOf(server, QStringLiteral("lecture")),
         "Serveur joint : oui\nIdentifiant accepté : oui\nConnexion chiffrée (TLS) : non\n"
         "Dossier accessible en écriture : non\nLe serveur a refusé l'écriture dans ce dossier."},
        {"wrong password", wrongPassword,
         "Serveur joint : oui\nIdentifiant accepté : non\nConnexion chiffrée (TLS) : non\n"
         "Dossier accessible en écriture : non\nLe serveur a refusé l'identifiant ou le mot de passe."},
        {"TLS required", tlsRequired,
         "Serveur joint : oui\nIdentifiant accepté : non\nConnexion chiffrée (TLS) : non\n"
         "Dossier accessible en écriture : non\n"
         "Le serveur n'accepte pas la connexion chiffrée (TLS) : le mot de passe serait envoyé en clair, la "
         "connexion n'a donc pas été faite. Demandez à votre hébergeur un accès FTPS ou, si vous acceptez le "
         "risque, cochez « Autoriser la connexion sans chiffrement (mot de passe en clair) » dans les paramètres."},
    };
    for (const Case& c : cases) {
        const TFtpConnectionReport report = client.TestConnection(c.Account);
        EXPECT_EQ(ConnectionReportText(report), QString::fromUtf8(c.Text))
            << c.What << ": " << report.Result.Detail.toStdString();
    }
    // The probe file is gone.
    EXPECT_EQ(server.RootEntries(), QStringList{"lecture"});
    EXPECT_TRUE(server.RootEntries(QStringLiteral("lecture")).isEmpty());
}

TEST_F(FtpClientTest, OverTlsTheFilesGoAndComeBackEncrypted)
{
    const TTlsFtpServer server;
    SKIP_WITHOUT(server);
    for (const bool required : {false, true}) {
        TFtpAccount account = TlsAccountOf(server);
        account.AllowPlainLogin = !required;
        local.Write(required ? "obligatoire" : "propos\xe9", PageBytes);
        const TFtpResult upload = client.Upload(account, local.Uploads());
        ASSERT_TRUE(upload.Ok()) << required << ": " << upload.Detail.toStdString();
        EXPECT_TRUE(upload.TlsUsed);
        EXPECT_EQ(server.RootFile("contacts.dat"), QByteArray(required ? "obligatoire" : "propos\xe9"));
        EXPECT_EQ(server.RootEntries(), (QStringList{"contacts.dat", "contacts.htm"}));

        QByteArray data;
        const TFtpResult download = client.Download(account, QStringLiteral("contacts.htm"), data);
        ASSERT_TRUE(download.Ok()) << download.Detail.toStdString();
        EXPECT_TRUE(download.TlsUsed);
        EXPECT_EQ(data, PageBytes);

        const TFtpConnectionReport report = client.TestConnection(account);
        EXPECT_EQ(ConnectionReportText(report),
                  QStringLiteral("Serveur joint : oui\nIdentifiant accepté : oui\nConnexion chiffrée (TLS) : oui\n"
                                 "Dossier accessible en écriture : oui"))
            << report.Result.Detail.toStdString();
    }
    EXPECT_EQ(server.RootEntries(), (QStringList{"contacts.dat", "contacts.htm"}));
}

TEST_F(FtpClientTest, AnUntrustedCertificateStopsBeforeTheLogin)
{
    const TTlsFtpServer server;
    SKIP_WITHOUT(server);
    for (const bool required : {false, true}) {
        TFtpAccount account = AccountOf(server); // the system's authorities do not know the test one
        account.AllowPlainLogin = !required;
        const TFtpResult result = client.Upload(account, local.Uploads());
        EXPECT_EQ(result.Failure, TFtpFailure::Certificate) << result.Detail.toStdString();
        EXPECT_EQ(FtpFailureText(result), QStringLiteral("Le certificat du serveur n'a pas été accepté."));
        EXPECT_TRUE(server.RootEntries().isEmpty());

        const TFtpConnectionReport report = client.TestConnection(account);
        EXPECT_TRUE(report.Reached);
        EXPECT_FALSE(report.LoggedIn);
        EXPECT_FALSE(report.TlsUsed);
        EXPECT_EQ(report.Result.Failure, TFtpFailure::Certificate);
    }
}

} // namespace
} // namespace velmo
