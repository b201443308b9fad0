// What a failed upload leaves on the server: the old file, and its own temporary file deleted over
// a new connection once the server took the STOR, or named in the result when it could not be.
#include "common/net/ftp_client_fixture.h"

#include <QDir>
#include <QFileInfo>

namespace velmo {
namespace {

// The server closes the data connection of an upload this far in; the file sent is far larger,
// so that the drop comes while the client still sends.
constexpr qint64 DropAfterBytes = 256 * 1024;
constexpr qint64 LargeFileBytes = 8 * 1024 * 1024;

QByteArray LargeContacts()
{
    return QByteArray(LargeFileBytes, 'x');
}

// The commands a server received from a point of its log on.
QStringList LogSince(const TPlainFtpServer& server, qsizetype start)
{
    return server.CommandLog().mid(start);
}

TEST_F(FtpClientTest, ADroppedUploadDeletesItsTemporaryFileAndKeepsTheOldOne)
{
    const TPlainFtpServer server({.DropUploadsAfter = DropAfterBytes});
    SKIP_WITHOUT(server);
    const TFtpAccount account = PlainAccountOf(server);
    ASSERT_TRUE(client.Upload(account, local.Uploads()).Ok()); // smaller than the drop
    local.Write(LargeContacts(), "<HTML></HTML>");
    const qsizetype start = server.CommandLog().size();

    const TFtpResult result = client.Upload(account, local.Uploads());
    EXPECT_EQ(result.Failure, TFtpFailure::Transfer) << result.Detail.toStdString();
    EXPECT_TRUE(result.LeftOnServer.isEmpty()) << result.LeftOnServer.toStdString();
    EXPECT_TRUE(LeftOnServerText(result).isEmpty());
    EXPECT_EQ(server.RootEntries(), (QStringList{"contacts.dat", "contacts.htm"}));
    EXPECT_EQ(server.RootFile("contacts.dat"), ContactsBytes);
    EXPECT_EQ(server.RootFile("contacts.htm"), PageBytes); // the upload stopped at the first file

    // The deletion came over a connection of its own, logged in again.
    const QStringList log = LogSince(server, start);
    const qsizetype stored = log.indexOf(QStringLiteral("STOR /contacts.dat.tmp"));
    const qsizetype deleted = log.indexOf(QStringLiteral("DELE /contacts.dat.tmp"));
    ASSERT_GE(stored, 0) << log.join(" | ").toStdString();
    ASSERT_GT(deleted, stored) << log.join(" | ").toStdString();
    EXPECT_TRUE(log.mid(stored, deleted - stored).contains(QStringLiteral("PASS ") + server.Password()))
        << log.join(" | ").toStdString();
}

TEST_F(FtpClientTest, ATemporaryFileTheServerKeepsIsNamedInTheResult)
{
    const TPlainFtpServer server({.UndeletableFolders = {QStringLiteral("garde")}, .DropUploadsAfter = DropAfterBytes});
    SKIP_WITHOUT(server);
    const TFtpAccount account = PlainAccountOf(server, QStringLiteral("/garde"));
    local.Write(LargeContacts(), PageBytes);

    const TFtpResult result = client.Upload(account, local.Uploads());
    EXPECT_EQ(result.Failure, TFtpFailure::Transfer) << result.Detail.toStdString();
    EXPECT_EQ(result.LeftOnServer, QStringLiteral("/garde/contacts.dat.tmp"));
    EXPECT_EQ(LeftOnServerText(result),
              QStringLiteral("Le fichier provisoire « /garde/contacts.dat.tmp » n'a pas pu être effacé du serveur."));
    EXPECT_TRUE(server.CommandLog().contains(QStringLiteral("DELE /garde/contacts.dat.tmp")));
    // Dropped midway: the server holds part of the file.
    EXPECT_EQ(server.RootEntries(QStringLiteral("garde")), QStringList{"contacts.dat.tmp"});
    const qint64 kept = QFileInfo(server.RootPath(QStringLiteral("garde/contacts.dat.tmp"))).size();
    EXPECT_GE(kept, DropAfterBytes);
    EXPECT_LT(kept, LargeFileBytes);
}

TEST_F(FtpClientTest, AFailedRenameKeepsTheOldFileAndDeletesTheNewOne)
{
    const TPlainFtpServer server;
    SKIP_WITHOUT(server);
    const TFtpAccount account = PlainAccountOf(server);
    ASSERT_TRUE(client.Upload(account, local.Uploads()).Ok());
    // A folder in the way of the final name: the new bytes reach the temporary name only.
    ASSERT_TRUE(QFile::remove(server.RootPath("contacts.htm")));
    ASSERT_TRUE(QDir(server.Root()).mkpath(QStringLiteral("contacts.htm/dedans")));
    local.Write("Nom\r\n", "<HTML></HTML>");
    const TFtpResult result = client.Upload(account, local.Uploads());
    EXPECT_EQ(result.Failure, TFtpFailure::Rename) << result.Detail.toStdString();
    EXPECT_TRUE(result.LeftOnServer.isEmpty());
    EXPECT_EQ(server.RootFile("contacts.dat"), QByteArray("Nom\r\n"));
    EXPECT_FALSE(QFileInfo::exists(server.RootPath("contacts.htm.tmp")));
    EXPECT_TRUE(QFileInfo(server.RootPath("contacts.htm")).isDir());
}

TEST_F(FtpClientTest, AFailureBeforeTheStoreDeletesNothing)
{
    const TPlainFtpServer server({.ReadOnlyFolders = {QStringLiteral("lecture")}});
    SKIP_WITHOUT(server);
    // Left there by someone else: only what the upload wrote may go.
    ASSERT_TRUE(QDir(server.Root()).mkpath(QStringLiteral("contacts.dat.tmp")));
    struct Case {
        const char* What;
        TFtpAccount Account;
        TFtpFailure Failure;
    };
    TFtpAccount wrongPassword = PlainAccountOf(server);
    wrongPassword.Password = QStringLiteral("faux");
    const Case cases[] = {
        {"refused login", wrongPassword, TFtpFailure::Login},
        {"no TLS", AccountOf(server), TFtpFailure::TlsRequired},
        {"STOR refused", PlainAccountOf(server, QStringLiteral("/lecture/")), TFtpFailure::Denied},
        {"a folder in the way of the temporary name", PlainAccountOf(server), TFtpFailure::Denied},
    };
    for (const Case& c : cases) {
        const qsizetype start = server.CommandLog().size();
        const TFtpResult result = client.Upload(c.Account, local.Uploads());
        EXPECT_EQ(result.Failure, c.Failure) << c.What << ": " << result.Detail.toStdString();
        EXPECT_TRUE(result.LeftOnServer.isEmpty()) << c.What;
        for (const QString& line : LogSince(server, start))
            EXPECT_FALSE(line.startsWith(QStringLiteral("DELE"))) << c.What << ": " << line.toStdString();
    }
    EXPECT_TRUE(QFileInfo(server.RootPath("contacts.dat.tmp")).isDir());
}

} // namespace
} // namespace velmo
