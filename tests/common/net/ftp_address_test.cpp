// The account's server and folder, read before any connection.
#include "common/net/ftp_address.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(FtpAddress, ReadsTheServerAndItsPort)
{
    struct Case {
        const char* Text;
        const char* Host;
        int Port;
    };
    const Case cases[] = {{"ftp.example.org", "ftp.example.org", 21},
                          {"  ftp.example.org:2121 ", "ftp.example.org", 2121},
                          {"127.0.0.1", "127.0.0.1", 21},
                          {"[::1]:2121", "::1", 2121},
                          {"[::1]", "::1", 21},
                          {"::1", "::1", 21},
                          {"fe80::1:2", "fe80::1:2", 21},
                          {"ftp://ftp.example.org", "ftp.example.org", 21},
                          {"FTPS://ftp.example.org:2121/", "ftp.example.org", 2121},
                          {"ftp.example.org/", "ftp.example.org", 21},
                          {"Ftp://[::1]:2121/", "::1", 2121}};
    for (const Case& c : cases) {
        const auto server = ParseFtpServer(QString::fromUtf8(c.Text));
        ASSERT_TRUE(server) << c.Text;
        EXPECT_EQ(server->Host, QString::fromUtf8(c.Host)) << c.Text;
        EXPECT_EQ(server->Port, c.Port) << c.Text;
    }
}

TEST(FtpAddress, RefusesTextsThatNameNoServer)
{
    for (const char* text : {"", "   ", ":21", "ftp.example.org:", "ftp.example.org:0", "ftp.example.org:65536",
                             "ftp.example.org:+21", "ftp.example.org:21x", "[::1", "[]:21", "[::1]21", "[::1]:x",
                             "ftp example.org", "ftp.example.org/backup", "moi@ftp.example.org",
                             "ftp.example.org\r\nUSER x", "http://ftp.example.org", "sftp://ftp.example.org", "ftp://",
                             "ftp:///", "ftp://ftp.example.org//", "ftp://ftp.example.org/backup",
                             "ftp://moi:secret@ftp.example.org", "ftp:/ftp.example.org", "ftp://ftp.example.org:0"})
        EXPECT_FALSE(ParseFtpServer(QString::fromUtf8(text))) << text;
}

TEST(FtpAddress, ReadsAnAddressAsUsersPasteItAndStoresItWithoutCredentials)
{
    struct Case {
        const char* Text;
        const char* Host; // nullptr: no server
        const char* Folder;
        const char* Login;
        const char* Password;
        bool TlsRequired;
        const char* Stored; // what the page may store of the text
    };
    const Case cases[] = {
        {"ftp.exemple.fr", "ftp.exemple.fr", "", "", "", false, "ftp.exemple.fr"},
        {" ftp.exemple.fr:2121 ", "ftp.exemple.fr:2121", "", "", "", false, " ftp.exemple.fr:2121 "},
        {"[::1]:2121", "[::1]:2121", "", "", "", false, "[::1]:2121"},
        {"fe80::1:2", "fe80::1:2", "", "", "", false, "fe80::1:2"},
        {"FTP://ftp.exemple.fr/", "ftp.exemple.fr", "", "", "", false, "FTP://ftp.exemple.fr/"},
        {"ftps://ftp.exemple.fr:990/sauvegardes/", "ftp.exemple.fr:990", "/sauvegardes/", "", "", true,
         "ftps://ftp.exemple.fr:990/sauvegardes/"},
        {"ftp://moi:s%40cr%C3%A8t%2F1@ftp.exemple.fr/sauvegardes/", "ftp.exemple.fr", "/sauvegardes/", "moi",
         "s@crèt/1", false, "ftp://ftp.exemple.fr/sauvegardes/"},
        {"ftp://moi@ftp.exemple.fr", "ftp.exemple.fr", "", "moi", "", false, "ftp://ftp.exemple.fr"},
        {"moi:secret@ftp.exemple.fr:2121/sauvegardes", "ftp.exemple.fr:2121", "/sauvegardes", "moi", "secret", false,
         "ftp.exemple.fr:2121/sauvegardes"},
        {"ftp://[2001:db8::1]:2121/mes%20sauvegardes/", "[2001:db8::1]:2121", "/mes sauvegardes/", "", "", false,
         "ftp://[2001:db8::1]:2121/mes%20sauvegardes/"},
        {"ftp://[::1]/", "[::1]", "", "", "", false, "ftp://[::1]/"},
        {"ftp://ftp.exemple.fr/mes@dossier/", "ftp.exemple.fr", "/mes@dossier/", "", "", false,
         "ftp://ftp.exemple.fr/mes@dossier/"},
        // Names no server, but a password is still taken out.
        {"", nullptr, "", "", "", false, ""},
        {"   ", nullptr, "", "", "", false, "   "},
        {"http://ftp.exemple.fr", nullptr, "", "", "", false, "http://ftp.exemple.fr"},
        {"sftp://moi:secret@ftp.exemple.fr", nullptr, "", "", "", false, "sftp://ftp.exemple.fr"},
        {"ftp://ftp exemple.fr", nullptr, "", "", "", false, "ftp://ftp exemple.fr"},
        {"ftp://", nullptr, "", "", "", false, "ftp://"},
        {"ftp://moi:secret@", nullptr, "", "", "", false, "ftp://"},
        {"ftp://ftp.exemple.fr:0/", nullptr, "", "", "", false, "ftp://ftp.exemple.fr:0/"},
        {"ftp.exemple.fr:abc", nullptr, "", "", "", false, "ftp.exemple.fr:abc"},
        {"ftp://ftp.exemple.fr/?x", nullptr, "", "", "", false, "ftp://ftp.exemple.fr/?x"},
        {"ftp://ftp.exemple.fr/#x", nullptr, "", "", "", false, "ftp://ftp.exemple.fr/#x"},
        {"ftp://ftp.exemple.fr/a%0D%0ADELE%20b", nullptr, "", "", "", false, "ftp://ftp.exemple.fr/a%0D%0ADELE%20b"},
        {"ftp://moi:pa/ss@ftp.exemple.fr/", nullptr, "", "", "", false, "ftp://ftp.exemple.fr/"},
        {"moi:p@ss word@ftp.exemple.fr", nullptr, "", "", "", false, "ftp.exemple.fr"},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf8(c.Text);
        EXPECT_EQ(WithoutCredentials(text), QString::fromUtf8(c.Stored)) << c.Text;
        const auto address = ReadPastedFtpAddress(text);
        if (!c.Host) {
            EXPECT_FALSE(address) << c.Text;
            continue;
        }
        ASSERT_TRUE(address) << c.Text;
        EXPECT_EQ(address->Host, QString::fromUtf8(c.Host)) << c.Text;
        EXPECT_EQ(address->Folder, QString::fromUtf8(c.Folder)) << c.Text;
        EXPECT_EQ(address->Login, QString::fromUtf8(c.Login)) << c.Text;
        EXPECT_EQ(address->Password, QString::fromUtf8(c.Password)) << c.Text;
        EXPECT_EQ(address->TlsRequired, c.TlsRequired) << c.Text;
        // The server field takes the host given, and its store the text without the credentials.
        EXPECT_TRUE(ParseFtpServer(address->Host)) << c.Text;
        EXPECT_TRUE(ReadPastedFtpAddress(WithoutCredentials(text))) << c.Text;
    }
}

TEST(FtpAddress, NormalizesTheFolder)
{
    struct Case {
        const char* Folder;
        const char* Normalized;
    };
    const Case cases[] = {{"", "/"}, {"/", "/"}, {"/backup", "/backup/"}, {"/backup/", "/backup/"},
                          {"backup", "backup/"}, {"a/b", "a/b/"}};
    for (const Case& c : cases)
        EXPECT_EQ(NormalizedFtpFolder(QString::fromUtf8(c.Folder)), QString::fromUtf8(c.Normalized)) << c.Folder;
}

TEST(FtpAddress, RemoteTextsHoldNoControlCharacter)
{
    EXPECT_TRUE(IsSafeRemoteText(QStringLiteral("/mes sauvegardes/n°1 #a?b%20/")));
    for (const QString& text : {QString(), QStringLiteral("/a\r"), QStringLiteral("/a\nDELE b"),
                                QStringLiteral("a\tb"), QString(QChar(0)) + QStringLiteral("a"), QStringLiteral("a\x7f")})
        EXPECT_FALSE(IsSafeRemoteText(text)) << text.toStdString();
}

TEST(FtpAddress, TheAddressCarriesHostAndPathAsData)
{
    struct Case {
        const char* Host;
        int Port;
        const char* Path;
        const char* Url;
    };
    const Case cases[] = {
        {"ftp.example.org", 21, "/contacts.dat", "ftp://ftp.example.org:21//contacts.dat"},
        {"ftp.example.org", 2121, "backup/contacts.dat", "ftp://ftp.example.org:2121/backup/contacts.dat"},
        {"::1", 21, "/a b/n°1#?%.dat", "ftp://[::1]:21//a%20b/n%c2%b01%23%3f%25.dat"},
    };
    for (const Case& c : cases) {
        const QByteArray url = FtpUrl({QString::fromUtf8(c.Host), c.Port}, QString::fromUtf8(c.Path));
        EXPECT_EQ(url.toLower(), QByteArray(c.Url).toLower()) << c.Path;
    }
}

} // namespace
} // namespace velmo
