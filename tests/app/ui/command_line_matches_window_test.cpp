// velmo year and velmo day print what the window shows for the same program folder, the birthdays of
// its address book included.
#include "app/ui/shell_fixture.h"

#include "app/ui/main_window.h"
#include "dayview/ui/day_panel.h"
#include "events/ui/celebrations_page.h"
#include "support/qstring_printer.h"

#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>

namespace velmo {
namespace {

class CommandLineMatchesWindow : public testing::ShellFixture {
protected:
    QString Run(const QStringList& args)
    {
        QProcess process;
        process.start(QStringLiteral(VELMO_BINARY), args + QStringList{QStringLiteral("--folder"), Folder()});
        EXPECT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
        return QString::fromUtf8(process.readAllStandardOutput());
    }
};

TEST_F(CommandLineMatchesWindow, YearListAndDayText)
{
    CopyData({"villes.vlm", "servers.vlm", "fetes.vlm", "Exemple.fet"});
    WriteTextLines(Folder() + QStringLiteral("Famille.fet"),
                   {QStringLiteral("0512=Jean (1970)"), QStringLiteral("J106-07=Fête des voisins")});
    WriteSettings({QStringLiteral("Page=2"), QStringLiteral("CheckUTC=True")});
    WriteTextLines(Folder() + QStringLiteral("contacts.dat"),
                   {QStringLiteral("Dupont;Jean;;;;;;;;;;;Anniversaire : 12 mai 1970")});
    TFormMain& w = Start();

    w.ShowGregorianDate(EncodeCivilDate(2024, 1, 1));
    w.SetDate();
    QString shown;
    for (int i = 0; i < w.Panel2->memo_fetes->count(); ++i)
        shown += w.Panel2->memo_fetes->item(i)->text() + u'\n';
    EXPECT_EQ(Run({QStringLiteral("year"), QStringLiteral("2024")}), shown);

    w.ShowGregorianDate(EncodeCivilDate(2024, 5, 12));
    w.SetDate();
    ASSERT_TRUE(
        w.PanelVelmo->velmo->toPlainText().contains(QStringLiteral("\nAnniversaire de Jean Dupont (54 ans)\n")));
    EXPECT_EQ(Run({QStringLiteral("day"), QStringLiteral("--date"), QStringLiteral("2024-05-12")}),
              w.PanelVelmo->velmo->toPlainText());
}

} // namespace
} // namespace velmo
