// Downloads bounded like the program's local reads: a remote file over the limit is refused,
// before it is sent when the server gives its size (the real server on 127.0.0.1), else as soon as
// the bytes received pass the limit (a server that gives no size).
#include "common/net/ftp_client_fixture.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

namespace velmo {
namespace {

const QString RemoteName = QStringLiteral("contacts.dat");

// A file of the served folder, of that many bytes (sparse: nothing is written but its end).
void ServeFile(const TFtpTestServer& server, qint64 size)
{
    QFile file(server.RootPath(RemoteName));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(file.resize(size));
}

// An FTP server that says nothing of a file's size and sends that many bytes for any RETR, over
// the limit of the client.
class TUnsizedServer {
public:
    explicit TUnsizedServer(qint64 bytes) : bytes_(bytes)
    {
        listening_ = control_.listen(QHostAddress::LocalHost, 0) && data_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&data_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = data_.nextPendingConnection()) {
                socket->setParent(&data_);
                dataSocket_ = socket;
            }
        });
        QObject::connect(&control_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = control_.nextPendingConnection()) {
                socket->setParent(&control_);
                socket->write("220 Bienvenue\r\n");
                QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] {
                    while (socket->canReadLine())
                        Answer(*socket, socket->readLine().left(4).trimmed().toUpper());
                });
            }
        });
    }
    bool Listening() const { return listening_; }
    QString HostPort() const { return QStringLiteral("127.0.0.1:%1").arg(control_.serverPort()); }

private:
    void Answer(QTcpSocket& socket, const QByteArray& verb)
    {
        if (verb == "USER" || verb == "PASS")
            socket.write("230 Connecté\r\n");
        else if (verb == "PWD")
            socket.write("257 \"/\"\r\n");
        else if (verb == "EPSV")
            socket.write("229 Passif (|||" + QByteArray::number(data_.serverPort()) + "|)\r\n");
        else if (verb == "SIZE" || verb == "AUTH")
            socket.write("502 Commande non prise en charge\r\n");
        else if (verb == "RETR" && dataSocket_) {
            // No final reply: the client, which waits for it without running the event loop,
            // has to stop before.
            socket.write("150 Envoi\r\n");
            dataSocket_->write(QByteArray(bytes_, 'x'));
            dataSocket_->disconnectFromHost();
        } else
            socket.write("200 OK\r\n");
    }

    QTcpServer control_, data_;
    QTcpSocket* dataSocket_ = nullptr;
    qint64 bytes_;
    bool listening_ = false;
};

class FtpDownloadLimitTest : public ::testing::Test {
protected:
    FtpDownloadLimitTest() { client.SetTimeouts({5, 5, 5}); }
    TFtpClient client;
};

TEST_F(FtpDownloadLimitTest, AFileOverTheLimitIsRefusedWithTheSizeTheServerGave)
{
    const TPlainFtpServer server;
    if (!server.Problem().empty())
        GTEST_SKIP() << server.Problem();
    const struct {
        qint64 size, limit;
        TFtpFailure failure;
    } cases[] = {
        {1000, 1000, TFtpFailure::None},
        {1001, 1000, TFtpFailure::TooBig},
        {MaxDownloadBytes + 1, MaxDownloadBytes, TFtpFailure::TooBig},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(ServeFile(server, c.size));
        QByteArray data("ancien");
        QElapsedTimer clock;
        clock.start();
        const TFtpResult result = client.Download(PlainAccountOf(server), RemoteName, data, c.limit);
        EXPECT_EQ(result.Failure, c.failure) << c.size << ": " << result.Detail.toStdString();
        if (c.failure == TFtpFailure::None) {
            EXPECT_EQ(data.size(), c.size);
            continue;
        }
        EXPECT_EQ(result.Size, c.size);
        EXPECT_TRUE(data.isEmpty());
        EXPECT_LT(clock.elapsed(), 5000) << "sent before being refused?";
    }
}

TEST_F(FtpDownloadLimitTest, TheLocalReadLimitIsTheDefault)
{
    EXPECT_EQ(MaxDownloadBytes, qint64(MaxFileMegabytes) * 1024 * 1024);
    const TPlainFtpServer server;
    if (!server.Problem().empty())
        GTEST_SKIP() << server.Problem();
    ASSERT_NO_FATAL_FAILURE(ServeFile(server, MaxDownloadBytes + 1));
    QByteArray data;
    const TFtpResult result = client.Download(PlainAccountOf(server), RemoteName, data);
    EXPECT_EQ(result.Failure, TFtpFailure::TooBig) << result.Detail.toStdString();
    EXPECT_EQ(FtpFailureText(result), QStringLiteral("Le fichier sur le serveur est trop gros (16,0 Mo)."));
}

TEST_F(FtpDownloadLimitTest, WithoutAGivenSizeTheTransferStopsOnceTheLimitIsPassed)
{
    const qint64 limit = 64 * 1024;
    TUnsizedServer server(4 * 1024 * 1024);
    ASSERT_TRUE(server.Listening());
    TFtpAccount account;
    account.Host = server.HostPort();
    account.AllowPlainLogin = true;
    QByteArray data;
    QElapsedTimer clock;
    clock.start();
    const TFtpResult result = client.Download(account, RemoteName, data, limit);
    EXPECT_EQ(result.Failure, TFtpFailure::TooBig) << result.Detail.toStdString();
    EXPECT_EQ(result.Size, -1);
    EXPECT_TRUE(data.isEmpty());
    EXPECT_EQ(FtpFailureText(result), QStringLiteral("Le fichier sur le serveur est trop gros."));
    EXPECT_LT(clock.elapsed(), 2000) << "waited for the end of the transfer?";
}

} // namespace
} // namespace velmo
