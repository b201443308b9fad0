// The online backup's settings on the parameters tab: a plain login allowed for one server only,
// an address taken apart as users paste it, and the password's place when no secret store answers.
#include "app/parameters/parameters_fixture.h"
#include "common/net/ftp_failure.h"
#include "common/unit_strings.h"
#include "support/ftp_test_servers.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <sys/stat.h>

namespace velmo::testing {
namespace {

class FtpSettingsTest : public ParametersFixture {
protected:
    QString Setting(const QString& key) const { return TIni(IniPath()).GetS(key, QString()); }
    // The rights on the settings file, as "ls -l" counts them (0600).
    int SettingsMode() const
    {
        struct stat status {};
        return ::stat(QFile::encodeName(IniPath()).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
    }
    // As a user's paste ends: the whole text at once, then the focus leaves the field.
    static void Paste(QLineEdit* edit, const QString& text)
    {
        edit->setText(text);
        emit edit->editingFinished();
    }
};

TEST_F(FtpSettingsTest, APlainLoginIsAllowedForTheServerItWasGivenForOnly)
{
    TParametersPage& p = Open({"URL=ftp.exemple.fr"});
    EXPECT_FALSE(p.FTPAllowPlain->isChecked());
    EXPECT_FALSE(backup.Account().AllowPlainLogin);

    p.FTPAllowPlain->click();
    EXPECT_TRUE(backup.Account().AllowPlainLogin);
    EXPECT_EQ(Setting("FTPAllowPlain"), "ftp.exemple.fr:21");

    p.URL->setText("autre.exemple.fr");
    EXPECT_FALSE(p.FTPAllowPlain->isChecked());
    EXPECT_FALSE(backup.Account().AllowPlainLogin);
    p.URL->setText("FTP.exemple.fr:21");
    EXPECT_TRUE(p.FTPAllowPlain->isChecked());
    EXPECT_TRUE(backup.Account().AllowPlainLogin);

    p.FTPAllowPlain->click();
    EXPECT_FALSE(backup.Account().AllowPlainLogin);
    EXPECT_TRUE(Setting("FTPAllowPlain").isEmpty());
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(FtpSettingsTest, APlainServerGetsThePasswordOnlyOnceTheUserAllowedIt)
{
    TPlainFtpServer server;
    if (!server.Problem().empty())
        GTEST_SKIP() << server.Problem();
    TParametersPage& p = Open({"URL=" + server.HostPort(), "Login=" + server.Login()});
    p.Password->setText(server.Password());
    p.ButtonTestFTP->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].endsWith("cochez « Autoriser la connexion sans chiffrement (mot de passe en clair) » "
                                     "dans les paramètres."))
        << messages[0].toStdString();
    const auto sentPassword = [&server] {
        return server.CommandLog().filter(QRegularExpression("^(USER|PASS)\\b")).size() > 0;
    };
    EXPECT_FALSE(sentPassword()) << server.CommandLog().join('\n').toStdString();

    p.FTPAllowPlain->click();
    messages.clear();
    p.ButtonTestFTP->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0], ConnectionReportText({true, true, false, true, {}})) << messages[0].toStdString();
    EXPECT_TRUE(sentPassword());
}

TEST_F(FtpSettingsTest, WithoutAServerOrForAnAddressAskingForTlsThereIsNothingToAllow)
{
    const struct {
        QStringList settings;
        QString message;
    } cases[] = {
        {{}, "Indiquez d'abord le nom du serveur, par exemple ftp.exemple.fr"},
        {{"URL=http://exemple.fr"}, "Indiquez d'abord le nom du serveur, par exemple ftp.exemple.fr"},
        // As a file written by hand leaves it: the page takes an address apart once edited only.
        {{"URL=ftps://exemple.fr"}, "L'adresse « ftps:// » demande une connexion chiffrée"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.settings.join(' ').toStdString());
        TParametersPage& p = Open(c.settings);
        p.FTPAllowPlain->click();
        EXPECT_FALSE(p.FTPAllowPlain->isChecked());
        EXPECT_FALSE(backup.Account().AllowPlainLogin);
        EXPECT_TRUE(Setting("FTPAllowPlain").isEmpty());
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0].startsWith(c.message)) << messages[0].toStdString();
    }
}

TEST_F(FtpSettingsTest, APastedAddressIsTakenApart)
{
    const struct {
        QString pasted;
        int answer; // to the question about the folder, when one is asked
        QString url, folder, login;
        bool asked;
    } cases[] = {
        {"ftp://exemple.fr", IDYES, "exemple.fr", "/sauve", "", false},
        {"  FTP://exemple.fr/  ", IDYES, "exemple.fr", "/sauve", "", false},
        {"ftp://exemple.fr:2121/", IDYES, "exemple.fr:2121", "/sauve", "", false},
        {"ftps://exemple.fr", IDYES, "exemple.fr", "/sauve", "", false},
        {"ftp://exemple.fr/sauve", IDYES, "exemple.fr", "/sauve", "", false},
        {"ftp://exemple.fr/www/contacts/", IDYES, "exemple.fr", "/www/contacts/", "", true},
        {"ftp://exemple.fr/www/contacts/", IDNO, "exemple.fr", "/sauve", "", true},
        {"ftp://jean@exemple.fr", IDYES, "exemple.fr", "/sauve", "jean", false},
        {"ftp://[::1]:2121/", IDYES, "[::1]:2121", "/sauve", "", false},
        {"exemple.fr", IDYES, "exemple.fr", "/sauve", "", false},
        {"http://exemple.fr", IDYES, "http://exemple.fr", "/sauve", "", false},
    };
    for (const auto& c : cases) {
        TParametersPage& p = Open({"Folder=/sauve"});
        dialogs.Answers = {c.answer};
        Paste(p.URL, c.pasted);
        SCOPED_TRACE(c.pasted.toStdString());
        EXPECT_EQ(p.URL->text(), c.url);
        EXPECT_EQ(p.Folder->text(), c.folder);
        EXPECT_EQ(p.Login->text(), c.login);
        EXPECT_EQ(Setting("URL"), c.url);
        EXPECT_EQ(messages.size(), c.asked ? 1 : 0);
        if (c.asked) {
            EXPECT_TRUE(messages[0].contains("« /www/contacts/ »")) << messages[0].toStdString();
        }
    }
}

TEST_F(FtpSettingsTest, APasswordPastedWithinTheAddressGoesToTheStoreNeverToTheFile)
{
    TParametersPage& p = Open();
    p.URL->setText("ftp://jean:s%C3%A9same@exemple.fr/");
    EXPECT_FALSE(SettingsLines().join('\n').contains("s%C3%A9same")); // stored while still typed
    emit p.URL->editingFinished();
    EXPECT_EQ(p.URL->text(), "exemple.fr");
    EXPECT_EQ(p.Login->text(), "jean");
    EXPECT_EQ(p.Password->text(), QStringLiteral("sésame"));
    EXPECT_EQ(secretStore.Secrets["FTP"], QStringLiteral("sésame"));
    EXPECT_EQ(backup.Account().Password, QStringLiteral("sésame"));
    const QString file = SettingsLines().join('\n');
    EXPECT_FALSE(file.contains("s%C3%A9same"));
    EXPECT_FALSE(file.contains("Password"));
}

TEST_F(FtpSettingsTest, AnAddressThatAsksForTlsWithdrawsTheAllowance)
{
    TParametersPage& p = Open({"URL=exemple.fr", "FTPAllowPlain=exemple.fr:21"});
    ASSERT_TRUE(p.FTPAllowPlain->isChecked());
    Paste(p.URL, "ftps://exemple.fr/");
    EXPECT_FALSE(p.FTPAllowPlain->isChecked());
    EXPECT_FALSE(backup.Account().AllowPlainLogin);
    EXPECT_TRUE(Setting("FTPAllowPlain").isEmpty());
}

TEST_F(FtpSettingsTest, WithoutSecretStoreTheFileKeepingThePasswordIsTheUsersAloneAndThePageSaysSo)
{
    secretStore.Answer = TSecretStatus::Unavailable;
    // As a file written before the program kept it private: readable by all.
    WriteSettings({});
    QFile::setPermissions(IniPath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
    // Settings that the start writes back unchanged: the file is not written again.
    const QStringList saved{"Ville=Paris (France)", "CloseToTray=True", "URL=exemple.fr",
                            "Password=" + EncodePassword("ancien")};
    TParametersPage& p = Open(saved);
    EXPECT_EQ(SettingsLines(), saved);
    EXPECT_EQ(p.Password->text(), "ancien");
    EXPECT_EQ(SettingsMode(), 0600);
    EXPECT_TRUE(p.KeyringNotice->isVisibleTo(&p));
    EXPECT_EQ(p.KeyringNotice->text(),
              "Aucun trousseau de clés : le mot de passe est conservé dans velmo.ini, lisible par vous seul");
    EXPECT_TRUE(messages.isEmpty());

    // Once a store answers, the password moves there and the notice goes.
    secretStore.Answer = TSecretStatus::Ok;
    p.Password->setText("nouveau");
    emit p.Password->editingFinished();
    EXPECT_EQ(secretStore.Secrets["FTP"], "nouveau");
    EXPECT_FALSE(p.KeyringNotice->isVisibleTo(&p));
}

TEST_F(FtpSettingsTest, APasswordTypedWithoutStoreShowsTheNoticeAndAStoreThatAnswersShowsNone)
{
    secretStore.Answer = TSecretStatus::Unavailable;
    TParametersPage& p = Open({"URL=exemple.fr"});
    EXPECT_FALSE(p.KeyringNotice->isVisibleTo(&p));
    p.Password->setText("s3cret");
    emit p.Password->editingFinished();
    EXPECT_TRUE(p.KeyringNotice->isVisibleTo(&p));
    EXPECT_EQ(SettingsMode(), 0600);
    EXPECT_TRUE(messages.isEmpty()); // said on the page, not in a box at every change
}

} // namespace
} // namespace velmo::testing
