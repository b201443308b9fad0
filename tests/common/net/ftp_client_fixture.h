#pragma once
// What the tests of the FTP client share: the two local files of a backup, the accounts of the
// test servers, and a client with short waits.
#include "common/net/ftp_client.h"
#include "support/ftp_test_servers.h"
#include "support/qstring_printer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmo {

#define SKIP_WITHOUT(server)                                                                                           \
    if (!(server).Problem().empty())                                                                                   \
    GTEST_SKIP() << (server).Problem()

inline const QByteArray ContactsBytes("Nom;Pr\xe9nom\r\nDurand;Z\xe9lie\r\n");
inline const QByteArray PageBytes("<HTML>\r\n<TABLE></TABLE></BODY></HTML>\r\n");

// Short waits: every failing case ends in about a second.
inline const TFtpTimeouts ShortTimeouts{2, 2, 2};

// The two local files of a backup, in a temporary folder.
class TLocalFiles {
public:
    TLocalFiles() { Write(ContactsBytes, PageBytes); }
    void Write(const QByteArray& contacts, const QByteArray& page)
    {
        WriteFile(Path("contacts.dat"), contacts);
        WriteFile(Path("contacts.htm"), page);
    }
    QString Path(const char* name) const { return folder_.filePath(QString::fromLatin1(name)); }
    QList<TFtpUpload> Uploads() const
    {
        return {{Path("contacts.dat"), QStringLiteral("contacts.dat")},
                {Path("contacts.htm"), QStringLiteral("contacts.htm")}};
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private:
    static void WriteFile(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QTemporaryDir folder_;
};

// An account of the server's user, in the folder given or the server's own; it never logs in in
// the clear.
inline TFtpAccount AccountOf(const TFtpTestServer& server, const QString& folder = {})
{
    TFtpAccount account;
    account.Host = server.HostPort();
    account.Folder = folder.isEmpty() ? server.AccountFolder() : folder;
    account.Login = server.Login();
    account.Password = server.Password();
    return account;
}

// An account of the plain server, which logs in only in the clear.
inline TFtpAccount PlainAccountOf(const TPlainFtpServer& server, const QString& folder = {})
{
    TFtpAccount account = AccountOf(server, folder);
    account.AllowPlainLogin = true;
    return account;
}

inline TFtpAccount TlsAccountOf(const TTlsFtpServer& server)
{
    TFtpAccount account = AccountOf(server);
    account.CaFile = server.CaFile();
    return account;
}

class FtpClientTest : public ::testing::Test {
protected:
    FtpClientTest() { client.SetTimeouts(ShortTimeouts); }
    TFtpClient client;
    TLocalFiles local;
};

} // namespace velmo
