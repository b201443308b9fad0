// The parameters tab as a bare page: each control stored at once, the clock options and the city
// telling the day view, the program chooser and the help.
#include "app/parameters/parameters_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace velmo::testing {
namespace {

class ParametersPageTest : public ParametersFixture {};

TEST_F(ParametersPageTest, ParameterChangesAreStoredAtOnce)
{
    TParametersPage& p = Open({"Login=moi"}, {"Un (a)", "Deux (b)", "Trois (c)", "Quatre (d)"});
    p.Login->clear();
    EXPECT_TRUE(SettingsLines().filter(QStringLiteral("Login")).isEmpty());
    p.Password->setText(QStringLiteral("secret"));
    emit p.Password->editingFinished();
    EXPECT_EQ(secretStore.Secrets["FTP"], QStringLiteral("secret"));
    EXPECT_TRUE(SettingsLines().filter(QStringLiteral("Password")).isEmpty());
    closeToTray->clear();
    QTest::mouseClick(p.CloseToTray, Qt::LeftButton);
    EXPECT_TRUE(SettingsLines().contains(QStringLiteral("CloseToTray=False")));
    ASSERT_EQ(closeToTray->count(), 1);
    EXPECT_FALSE(closeToTray->at(0).at(0).toBool());
    p.SNTPServer->setCurrentIndex(3);
    emit p.SNTPServer->activated(3);
    EXPECT_TRUE(SettingsLines().contains(QStringLiteral("SNTPServer=3")));

    const int lyon = p.ville->findText(QStringLiteral("Lyon (France)"));
    p.ville->setCurrentIndex(lyon);
    emit p.ville->activated(lyon);
    EXPECT_TRUE(SettingsLines().contains(QStringLiteral("Ville=Lyon (France)")));
    EXPECT_NEAR(state.CityLatitude, 45 + 45 / 60.0, 1e-9);
    EXPECT_EQ(p.edt_latitude->text(), QStringLiteral("45° 45'"));
    EXPECT_EQ(dayView.Refreshes, 1);
}

TEST_F(ParametersPageTest, ClockOptionsSetTheOffsetAndAskTheDayViewForARefresh)
{
    TParametersPage& p = Open();
    const struct {
        QCheckBox* box;
        int offset;
        const char* stored;
    } cases[] = {{p.Dailing, 2, "Dailing=True"}, {p.CheckUTC, 1, "CheckUTC=True"}, {p.Dailing, 0, "Dailing=False"}};
    int refreshes = 0;
    for (const auto& c : cases) {
        QTest::mouseClick(c.box, Qt::LeftButton);
        EXPECT_EQ(state.OffsetHours, c.offset) << c.stored;
        EXPECT_TRUE(SettingsLines().contains(QString::fromLatin1(c.stored)));
        EXPECT_EQ(dayView.Refreshes, ++refreshes) << c.stored;
    }
    EXPECT_TRUE(state.CheckUTC);
}

TEST_F(ParametersPageTest, TheSavedValuesComeBackAndAreWrittenBackUnchanged)
{
    const QStringList saved = {"Ville=Lyon (France)", "Dailing=True", "CheckUTC=False", "CloseToTray=False",
                               "SNTPServer=0", "URL=ftp.example.org", "Login=moi", "Folder=/sauve",
                               "oOo=/usr/bin/true", "UseFTP=True", "FTPAllowPlain=ftp.example.org:21"};
    secretStore.Secrets["FTP"] = QStringLiteral("passe");
    TParametersPage& p = Open(saved);
    EXPECT_EQ(p.ville->currentText(), QStringLiteral("Lyon (France)"));
    EXPECT_EQ(p.Password->text(), QStringLiteral("passe"));
    EXPECT_EQ(backup.Account().Password, QStringLiteral("passe"));
    EXPECT_EQ(backup.Account().Folder, QStringLiteral("/sauve"));
    EXPECT_TRUE(backup.Account().AllowPlainLogin);
    EXPECT_TRUE(p.FTPAllowPlain->isChecked());
    EXPECT_TRUE(state.UseFTP);
    EXPECT_EQ(state.OffsetHours, 2);
    ASSERT_GE(closeToTray->count(), 1);
    EXPECT_FALSE(closeToTray->last().at(0).toBool());
    EXPECT_EQ(SettingsLines(), saved);
}

TEST_F(ParametersPageTest, BrowseStoresTheChosenProgramAndHelpOpensThePage)
{
    TParametersPage& p = Open();
    dialogs.ChosenFile = QStringLiteral("/usr/bin/libreoffice");
    QTest::mouseClick(p.ButtonBrowse, Qt::LeftButton);
    dialogs.ChosenFile.clear(); // cancelled: the program stays
    QTest::mouseClick(p.ButtonBrowse, Qt::LeftButton);
    EXPECT_EQ(p.oOo->text(), QStringLiteral("/usr/bin/libreoffice"));
    EXPECT_TRUE(SettingsLines().contains(QStringLiteral("oOo=/usr/bin/libreoffice")));
    EXPECT_EQ(dialogs.DialogKinds, (std::vector<TFileDialogKind>{TFileDialogKind::Program, TFileDialogKind::Program}));
    EXPECT_FALSE(dialogs.DialogFilters.join(' ').contains(QStringLiteral("exe")));

    QTest::mouseClick(p.ButtonHelp, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList{state.DataPath(QStringLiteral("velmo_help.htm"))});
}

TEST_F(ParametersPageTest, AWindowThatHasClosedStoresNothing)
{
    TParametersPage& p = Open();
    state.Settings.reset();
    p.URL->setText(QStringLiteral("ftp.example.org"));
    p.Password->setText(QStringLiteral("tard"));
    emit p.Password->editingFinished();
    EXPECT_TRUE(secretStore.Secrets.empty());
    EXPECT_FALSE(SettingsLines().join(' ').contains(QStringLiteral("example")));
}

} // namespace
} // namespace velmo::testing
