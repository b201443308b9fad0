#include "app/ui/shell_fixture.h"

#include "app/location.h"
#include "app/parameters/parameters_page.h"
#include "common/unit_strings.h"
#include "contacts/ui/contacts_page.h"
#include "dayview/ui/day_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace velmo {
namespace {

using testing::ShellFixture;

const QString ZoneMessage = QStringLiteral("Exception lors du chargement des paramètres de zone");
const QString CityMessage = QStringLiteral("Exception lors du chargement des paramètres de ville");
const QString BiasMessage = QStringLiteral("Exception lors du chargement des paramètres de bias");
const QString IniMessage = QStringLiteral("Exception lors du chargement du fichier INI");
const QString CurrentCityMessage = QStringLiteral("Exception lors du chargement de la ville courante");
const QString FetchFailedMessage =
    QStringLiteral("Le fichier distant est inaccessible ou vide. Les données locales seront utilisées");
// An FTP server address on the loopback where nothing listens: the online backup fails at once.
const QString UnreachableFtpServer = QStringLiteral("127.0.0.1:1");

class StartupTest : public ShellFixture {};

TEST_F(StartupTest, FirstStartWithAllDataShowsTodayInParisOnTheContactsTab)
{
    CopyAllData();
    TFormMain& w = Start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    const AppState& s = w.State();
    EXPECT_FALSE(s.Updating);
    EXPECT_EQ(s.SelectedDate, EncodeCivilDate(2024, 6, 15));
    EXPECT_EQ(w.PanelVelmo->GAnnee->text(), QStringLiteral("2024"));
    EXPECT_EQ(w.PanelVelmo->HAnnee->text(), QStringLiteral("5784"));
    EXPECT_EQ(w.Panel4->ville->currentText(), QStringLiteral("Paris (France)"));
    EXPECT_NEAR(s.CityLatitude, 48.85, 1e-9);
    EXPECT_NEAR(s.CityLongitude, -2.35, 1e-9);
    EXPECT_EQ(w.Panel4->edt_latitude->text(), QStringLiteral("48° 51'"));
    EXPECT_EQ(s.ZoneBiasHours, -1);
    EXPECT_EQ(s.OffsetHours, 1);
    EXPECT_EQ(w.Panel4->SNTPServer->count(), 15);
    EXPECT_EQ(w.Panel4->SNTPServer->currentIndex(), 0);
    EXPECT_FALSE(w.Panel4->label_zone->text().isEmpty());
    EXPECT_TRUE(w.Radio0->isChecked());
    EXPECT_TRUE(w.Panel0->isVisible());
    EXPECT_FALSE(w.PanelVelmo->isVisible());
    EXPECT_TRUE(w.Panel4->CloseToTray->isChecked());
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.TimerStart->isActive());
    EXPECT_TRUE(w.TimerTime->isActive());
    EXPECT_TRUE(w.SwatchTimer->isActive());
    EXPECT_EQ(SettingsLines(), (QStringList{"Page=0", "CloseToTray=True", "Ville=Paris (France)"}));
}

TEST_F(StartupTest, SavedSettingsComeBackAndAreRewrittenUnchanged)
{
    CopyAllData();
    const QString stored = EncodePassword(QStringLiteral("passe"));
    const QStringList saved{"Maximized=False", "Left=40",        "Top=30",      "Width=780",   "Height=570",
                            "Page=4",          "Ville=Lyon (France)", "Dailing=True", "CheckUTC=True",
                            "CloseToTray=False", "SNTPServer=2", "URL=" + UnreachableFtpServer, "Login=moi",
                            "Password=" + stored, "Folder=/sauve", "oOo=/usr/bin/true", "UseFTP=True",
                            "Inconnue=gardée"};
    WriteSettings(saved);
    secretStore.Answer = TSecretStatus::Unavailable; // the password stays in the file
    TFormMain& w = Start();
    // The saved list could not be fetched: the local one is kept.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages[0].startsWith(FetchFailedMessage)) << messages[0].toStdString();
    EXPECT_EQ(w.geometry(), QRect(40, 30, 780, 570));
    EXPECT_TRUE(w.Radio4->isChecked());
    EXPECT_TRUE(w.Panel4->isVisible());
    EXPECT_EQ(w.Panel4->ville->currentText(), QStringLiteral("Lyon (France)"));
    EXPECT_TRUE(w.Panel4->Dailing->isChecked());
    EXPECT_TRUE(w.State().CheckUTC);
    EXPECT_EQ(w.State().OffsetHours, 1);
    EXPECT_FALSE(w.StTrayIcon1()->CloseToTray);
    EXPECT_EQ(w.Panel4->SNTPServer->currentIndex(), 2);
    EXPECT_EQ(w.Panel4->Password->text(), QStringLiteral("passe"));
    EXPECT_EQ(w.Panel4->oOo->text(), QStringLiteral("/usr/bin/true"));
    EXPECT_TRUE(w.Panel4->UseFTP->isChecked());
    EXPECT_EQ(SettingsLines(), saved);
}

struct DataFault {
    const char* Name;
    bool Unreadable;
    QStringList ExpectedMessages;
};

class StartupDataFaultTest : public ShellFixture, public ::testing::WithParamInterface<DataFault> {};

TEST_P(StartupDataFaultTest, ShowsTheStepMessagesInOrderAndGoesOn)
{
    const DataFault& fault = GetParam();
    const QString faulty = QString::fromLatin1(fault.Name);
    QStringList present{"villes.vlm", "servers.vlm", "fetes.vlm"};
    present.removeAll(faulty);
    CopyData(present);
    if (fault.Unreadable)
        MakeUnreadable(faulty);
    TFormMain& w = Start();
    EXPECT_EQ(messages, fault.ExpectedMessages);
    const AppState& s = w.State();
    EXPECT_FALSE(s.Updating);
    EXPECT_EQ(s.SelectedDate, EncodeCivilDate(2024, 6, 15));
    EXPECT_TRUE(w.TimerTime->isActive());
    EXPECT_FALSE(w.Panel4->label_zone->text().isEmpty());
    if (faulty == QStringLiteral("servers.vlm")) {
        EXPECT_EQ(w.Panel4->SNTPServer->count(), 0);
        EXPECT_EQ(s.ZoneBiasHours, -1);
    }
    if (faulty == QStringLiteral("villes.vlm")) {
        EXPECT_EQ(w.Panel4->ville->count(), 0);
        EXPECT_EQ(s.CityLatitude, 0);
        EXPECT_EQ(s.CityLongitude, 0);
        EXPECT_FALSE(s.FirstNames.isEmpty());
    }
    if (faulty == QStringLiteral("fetes.vlm")) {
        EXPECT_TRUE(s.FirstNames.isEmpty());
        EXPECT_EQ(s.ZoneBiasHours, 0);
        EXPECT_EQ(s.OffsetHours, 0);
        EXPECT_NEAR(s.CityLatitude, 48.85, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    MissingOrUnreadable, StartupDataFaultTest,
    ::testing::Values(DataFault{"servers.vlm", false, {ZoneMessage}}, DataFault{"servers.vlm", true, {ZoneMessage}},
                      DataFault{"villes.vlm", false, {CityMessage, CurrentCityMessage}},
                      DataFault{"villes.vlm", true, {CityMessage, CurrentCityMessage}},
                      DataFault{"fetes.vlm", false, {BiasMessage}}, DataFault{"fetes.vlm", true, {BiasMessage}}));

TEST_F(StartupTest, SeveralFaultsAreReportedInTheOrderOfTheSteps)
{
    CopyData({"villes.vlm"});
    WriteSettings({"Page=7"});
    Start();
    EXPECT_EQ(messages, (QStringList{ZoneMessage, BiasMessage, IniMessage}));
}

TEST_F(StartupTest, BadPageLeavesTheLaterOptionsAtTheirDesignValues)
{
    CopyAllData();
    WriteSettings({"Page=9", "Ville=Lyon (France)", "Dailing=True", "CheckUTC=True", "CloseToTray=False",
                   "URL=" + UnreachableFtpServer, "UseFTP=True"});
    TFormMain& w = Start();
    EXPECT_EQ(messages, QStringList{IniMessage});
    EXPECT_TRUE(w.Radio1->isChecked());
    EXPECT_TRUE(w.PanelVelmo->isVisible());
    EXPECT_EQ(w.Panel4->ville->currentText(), QStringLiteral("Lyon (France)"));
    EXPECT_FALSE(w.Panel4->Dailing->isChecked());
    EXPECT_FALSE(w.Panel4->CheckUTC->isChecked());
    EXPECT_FALSE(w.Panel4->CloseToTray->isChecked());
    EXPECT_TRUE(w.StTrayIcon1()->CloseToTray);
    EXPECT_TRUE(w.Panel4->URL->text().isEmpty());
    EXPECT_FALSE(w.Panel4->UseFTP->isChecked());
    EXPECT_EQ(w.State().OffsetHours, 1);
}

TEST_F(StartupTest, APasswordThatIsNotHexadecimalReadsAsEmptyAndTheOtherSettingsLoad)
{
    CopyAllData();
    WriteSettings({"Page=4", "URL=" + UnreachableFtpServer, "Login=moi", "Password=zz12", "Folder=/sauve",
                   "oOo=/usr/bin/true", "UseFTP=True", "FTPAllowPlain=" + UnreachableFtpServer});
    TFormMain& w = Start();
    EXPECT_FALSE(messages.contains(IniMessage));
    EXPECT_EQ(w.Panel4->URL->text(), UnreachableFtpServer);
    EXPECT_EQ(w.Panel4->Login->text(), QStringLiteral("moi"));
    EXPECT_TRUE(w.Panel4->Password->text().isEmpty());
    EXPECT_EQ(w.Panel4->Folder->text(), QStringLiteral("/sauve"));
    EXPECT_EQ(w.Panel4->oOo->text(), QStringLiteral("/usr/bin/true"));
    EXPECT_TRUE(w.Panel4->UseFTP->isChecked());
    EXPECT_TRUE(w.State().UseFTP);
    EXPECT_TRUE(w.Panel4->FTPAllowPlain->isChecked());
    EXPECT_TRUE(SettingsLines().contains(QStringLiteral("Password=zz12")));
}

TEST_F(StartupTest, ChoicesMadeInTheWindowComeBackAfterARestart)
{
    CopyAllData();
    TFormMain& w = Start();
    TParametersPage* p = w.Panel4;
    QTest::mouseClick(w.Radio4, Qt::LeftButton);
    QTest::mouseClick(p->Dailing, Qt::LeftButton);
    const int lyon = p->ville->findText(QStringLiteral("Lyon (France)"));
    p->ville->setCurrentIndex(lyon);
    emit p->ville->activated(lyon);
    p->Login->setText(QStringLiteral("moi"));
    p->Password->insert(QStringLiteral("été€"));
    emit p->Password->editingFinished();
    w.setGeometry(10, 20, 790, 575);
    ASSERT_TRUE(w.close());
    EXPECT_TRUE(SettingsLines().filter(QStringLiteral("été")).isEmpty());
    window.reset();

    TFormMain& again = Start();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(" | ").toStdString();
    EXPECT_EQ(again.geometry(), QRect(10, 20, 790, 575));
    EXPECT_TRUE(again.Radio4->isChecked());
    EXPECT_TRUE(again.Panel4->isVisible());
    EXPECT_TRUE(again.Panel4->Dailing->isChecked());
    EXPECT_EQ(again.State().OffsetHours, 2);
    EXPECT_EQ(again.Panel4->ville->currentText(), QStringLiteral("Lyon (France)"));
    EXPECT_NEAR(again.State().CityLatitude, 45.75, 1e-9);
    EXPECT_EQ(again.Panel4->Password->text(), QStringLiteral("été€")); // from the secret store
}

TEST_F(StartupTest, StoredBoundsOffEveryScreenOrAbsurdGiveTheDesignSizeOnThePrimaryScreen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QStringList placements[] = {{"Left=5000", "Top=30", "Width=780", "Height=570"},
                                      {"Left=10", "Top=-400", "Width=780", "Height=570"},
                                      {"Left=10", "Top=10", "Width=20000", "Height=570"},
                                      {"Left=10", "Top=10", "Width=100", "Height=80"}};
    CopyAllData();
    for (const QStringList& placement : placements) {
        WriteSettings(QStringList{"Page=1"} + placement);
        TFormMain& w = Start();
        EXPECT_EQ(w.size(), QSize(772, 556)) << placement.join(' ').toStdString();
        EXPECT_LE((w.geometry().center() - screen.center()).manhattanLength(), 2) << placement.join(' ').toStdString();
        window.reset();
    }
}

TEST_F(StartupTest, FaultyCityLineKeepsThePreviousPosition)
{
    CopyData({"servers.vlm", "fetes.vlm"});
    WriteTextLines(Folder() + QStringLiteral("villes.vlm"),
                   {"Paris (France)=48;51;-2;21", "Nulle part=12;3x;4;5", "Court (Ici)=10;20;30"});
    TFormMain& w = Start();
    EXPECT_TRUE(messages.isEmpty());
    QComboBox* ville = w.Panel4->ville;
    for (int index : {1, 2}) {
        ville->setCurrentIndex(index);
        EXPECT_ANY_THROW(emit ville->activated(index));
        EXPECT_NEAR(w.State().CityLatitude, 48.85, 1e-9);
        EXPECT_NEAR(w.State().CityLongitude, -2.35, 1e-9);
        EXPECT_EQ(w.Panel4->edt_latitude->text(), QStringLiteral("48° 51'"));
        EXPECT_TRUE(SettingsLines().contains(QStringLiteral("Ville=Paris (France)")));
    }
    // At start the step's message is shown and the position stays as it was.
    window.reset();
    WriteSettings({"Ville=Court (Ici)"});
    TFormMain& again = Start();
    EXPECT_EQ(messages, QStringList{CurrentCityMessage});
    EXPECT_EQ(again.State().CityLatitude, 0);
}

} // namespace
} // namespace velmo
