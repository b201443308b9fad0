// The list exports: the four files for an all-day and a timed occurrence (the workbook read back
// by openpyxl), what each does with a character it cannot hold, the export file names, and the
// failures, which leave no file behind.
#include "agenda/agenda_export.h"
#include "common/errors/error_message.h"
#include "common/text_file.h"
#include "support/qstring_printer.h"
#include "support/read_only_folder.h"
#include "support/tiny_file_system.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace velmo {
namespace {

const QTimeZone Paris("Europe/Paris");
const QTimeZone NewYork("America/New_York");
const TExportKind EveryKind[] = {TExportKind::Workbook, TExportKind::Html, TExportKind::Text, TExportKind::Xml};

// An all-day appointment on the 14th and 15th whose notes need escaping, and a timed one kept in
// the zone of New York.
QList<TOccurrence> TwoOccurrences()
{
    TOccurrence party;
    party.Item.Caption = QStringLiteral("Fête de l'école");
    party.Item.Location = QStringLiteral("Préau");
    party.Item.Message = QStringLiteral("Apporter \"gâteaux\" & <jus>\r\nDès 8 h");
    party.Item.Start = QDateTime(QDate(2026, 12, 14), QTime(0, 0), Paris);
    party.Item.End = QDateTime(QDate(2026, 12, 16), QTime(0, 0), Paris);
    party.Item.AllDay = true;
    party.Item.State = TAvailability::Free;
    TOccurrence dentist;
    dentist.Item.Caption = QStringLiteral("Dentiste");
    dentist.Item.Location = QStringLiteral("5th Avenue");
    dentist.Item.Start = QDateTime(QDate(2026, 12, 17), QTime(9, 30), NewYork);
    dentist.Item.End = QDateTime(QDate(2026, 12, 17), QTime(10, 15), NewYork);
    dentist.Item.State = TAvailability::OutOfOffice;
    return {party, dentist};
}

QByteArray Bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The French message of the export, empty when it succeeds.
std::string ExportMessage(const QList<TOccurrence>& occurrences, TExportKind kind, const QString& path)
{
    try {
        ExportOccurrences(occurrences, kind, path);
        return {};
    } catch (const EVelmoError& error) {
        EXPECT_EQ(error.Code(), TErrorCode::ExportFailed) << ErrorMessage(error);
        return ErrorMessage(error);
    }
}

// Every export into the folder fails with that reason.
void ExpectEveryExportFails(const QString& folder, const std::string& reason)
{
    for (const TExportKind kind : EveryKind) {
        const QString path = ExportFileName(folder + QStringLiteral("/agenda"), kind);
        EXPECT_EQ(ExportMessage(TwoOccurrences(), kind, path),
                  "Export impossible : " + QFileInfo(path).fileName().toStdString() + "\r\n" + reason);
    }
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The workbook as openpyxl reads it: the sheets, the cells of columns A and B row by row (an
// empty cell as ""), whether each cell of column A is bold, and the widths of A and B.
const char* const ReadWorkbook = R"(
import json, sys
import openpyxl
book = openpyxl.load_workbook(sys.argv[1])
sheet = book.active
print(json.dumps({
    "sheets": book.sheetnames,
    "rows": [[cell.value or "" for cell in row] for row in sheet.iter_rows(min_col=1, max_col=2)],
    "bold": [bool(cell.font.bold) for cell in sheet["A"]],
    "widths": [sheet.column_dimensions["A"].width, sheet.column_dimensions["B"].width],
}))
)";

QJsonObject WorkbookSeenByOpenpyxl(const QString& path)
{
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QString::fromLatin1(ReadWorkbook), path});
    if (!python.waitForFinished(60000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0) {
        ADD_FAILURE() << "/usr/bin/python3 with openpyxl (tools/setup-debian.sh installs python3-openpyxl) could "
                         "not read the workbook: "
                      << python.errorString().toStdString() << '\n'
                      << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

class AgendaExportTest : public ::testing::Test {
protected:
    QString Path(const char* name) const { return dir.filePath(QString::fromUtf8(name)); }

    QTemporaryDir dir;
};

TEST_F(AgendaExportTest, TheWorkbookHoldsASheetOfHeadingsLabelsAndValues)
{
    ASSERT_EQ(ExportMessage(TwoOccurrences(), TExportKind::Workbook, Path("agenda.xlsx")), "");
    const QJsonObject book = WorkbookSeenByOpenpyxl(Path("agenda.xlsx"));
    ASSERT_FALSE(book.isEmpty());

    EXPECT_EQ(book[u"sheets"].toArray(), QJsonArray({QStringLiteral("Agenda")}));
    const QStringList expected = {
        "Rendez-vous n° 1", "",
        "Sujet", "Fête de l'école",
        "Lieu", "Préau",
        "Description", "Apporter \"gâteaux\" & <jus>\nDès 8 h",
        "Toute la journée", "Oui",
        "Début", "14/12/2026",
        "Fin", "15/12/2026",
        "Etat", "Libre",
        "Rendez-vous n° 2", "",
        "Sujet", "Dentiste",
        "Lieu", "5th Avenue",
        "Description", "",
        "Toute la journée", "Non",
        "Début", "17/12/2026 09:30",
        "Fin", "17/12/2026 10:15",
        "Etat", "Sorti",
    };
    QStringList cells;
    for (const QJsonValue row : book[u"rows"].toArray())
        for (const QJsonValue cell : row.toArray())
            cells.append(cell.toString());
    EXPECT_EQ(cells, expected);

    QList<bool> bold;
    for (const QJsonValue cell : book[u"bold"].toArray())
        bold.append(cell.toBool());
    QList<bool> headings(16, false);
    headings[0] = headings[8] = true;
    EXPECT_EQ(bold, headings);

    // Wide enough for the longest heading or label and the longest line of a value, not for the
    // notes' two lines end to end.
    const double labelWidth = book[u"widths"][0].toDouble();
    const double valueWidth = book[u"widths"][1].toDouble();
    EXPECT_GE(labelWidth, QStringLiteral("Rendez-vous n° 1").size());
    EXPECT_GE(valueWidth, QStringLiteral("Apporter \"gâteaux\" & <jus>").size());
    EXPECT_LT(valueWidth, QStringLiteral("Apporter \"gâteaux\" & <jus> Dès 8 h").size());
}

TEST_F(AgendaExportTest, TheHtmlPageHasATableForEachOccurrenceAndEscapesEveryText)
{
    ASSERT_EQ(ExportMessage(TwoOccurrences(), TExportKind::Html, Path("agenda.html")), "");
    const QString expected = QStringLiteral(
        "<!DOCTYPE html>\n"
        "<html lang=\"fr\">\n"
        "<head>\n"
        "<meta charset=\"utf-8\">\n"
        "<title>Agenda</title>\n"
        "<style>th { text-align: left; vertical-align: top; padding-right: 1em; }</style>\n"
        "</head>\n"
        "<body>\n"
        "<h2>Rendez-vous n° 1</h2>\n"
        "<table>\n"
        "<tr><th>Sujet</th><td>Fête de l'école</td></tr>\n"
        "<tr><th>Lieu</th><td>Préau</td></tr>\n"
        "<tr><th>Description</th><td>Apporter &quot;gâteaux&quot; &amp; &lt;jus&gt;<br>Dès 8 h</td></tr>\n"
        "<tr><th>Toute la journée</th><td>Oui</td></tr>\n"
        "<tr><th>Début</th><td>14/12/2026</td></tr>\n"
        "<tr><th>Fin</th><td>15/12/2026</td></tr>\n"
        "<tr><th>Etat</th><td>Libre</td></tr>\n"
        "</table>\n"
        "<h2>Rendez-vous n° 2</h2>\n"
        "<table>\n"
        "<tr><th>Sujet</th><td>Dentiste</td></tr>\n"
        "<tr><th>Lieu</th><td>5th Avenue</td></tr>\n"
        "<tr><th>Description</th><td></td></tr>\n"
        "<tr><th>Toute la journée</th><td>Non</td></tr>\n"
        "<tr><th>Début</th><td>17/12/2026 09:30</td></tr>\n"
        "<tr><th>Fin</th><td>17/12/2026 10:15</td></tr>\n"
        "<tr><th>Etat</th><td>Sorti</td></tr>\n"
        "</table>\n"
        "</body>\n"
        "</html>\n");
    EXPECT_EQ(Bytes(Path("agenda.html")), expected.toUtf8());
}

TEST_F(AgendaExportTest, TheTextIsQuotedTabSeparatedWindows1252WithCrLf)
{
    ASSERT_EQ(ExportMessage(TwoOccurrences(), TExportKind::Text, Path("agenda.txt")), "");
    const QString expected = QStringLiteral(
        "\"Rendez-vous n° 1\"\r\n"
        "\"Sujet\"\t\"Fête de l'école\"\r\n"
        "\"Lieu\"\t\"Préau\"\r\n"
        "\"Description\"\t\"Apporter \"\"gâteaux\"\" & <jus>\r\nDès 8 h\"\r\n"
        "\"Toute la journée\"\t\"Oui\"\r\n"
        "\"Début\"\t\"14/12/2026\"\r\n"
        "\"Fin\"\t\"15/12/2026\"\r\n"
        "\"Etat\"\t\"Libre\"\r\n"
        "\"Rendez-vous n° 2\"\r\n"
        "\"Sujet\"\t\"Dentiste\"\r\n"
        "\"Lieu\"\t\"5th Avenue\"\r\n"
        "\"Description\"\t\"\"\r\n"
        "\"Toute la journée\"\t\"Non\"\r\n"
        "\"Début\"\t\"17/12/2026 09:30\"\r\n"
        "\"Fin\"\t\"17/12/2026 10:15\"\r\n"
        "\"Etat\"\t\"Sorti\"\r\n");
    const QByteArray bytes = Bytes(Path("agenda.txt"));
    EXPECT_EQ(bytes, ToWindows1252(expected));
    EXPECT_TRUE(bytes.startsWith("\"Rendez-vous n\xb0 1\"\r\n\"Sujet\"\t\"F\xeate"));
}

TEST_F(AgendaExportTest, TheXmlHoldsEachOccurrenceAndReadsBackToTheSameTexts)
{
    ASSERT_EQ(ExportMessage(TwoOccurrences(), TExportKind::Xml, Path("agenda.xml")), "");
    const QByteArray bytes = Bytes(Path("agenda.xml"));
    EXPECT_TRUE(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<agenda>\n"));

    QStringList read;
    QXmlStreamReader reader(bytes);
    while (reader.readNextStartElement()) {
        if (reader.name() == u"agenda")
            continue;
        ASSERT_EQ(reader.name().toString(), QStringLiteral("rendez-vous"));
        read.append(QStringLiteral("numero=") + reader.attributes().value(QStringLiteral("numero")).toString());
        while (reader.readNextStartElement())
            read.append(reader.name().toString() + QLatin1Char('=') + reader.readElementText());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(read, (QStringList{
                        "numero=1",
                        "sujet=Fête de l'école",
                        "lieu=Préau",
                        "description=Apporter \"gâteaux\" & <jus>\nDès 8 h",
                        "toute-la-journee=Oui",
                        "debut=14/12/2026",
                        "fin=15/12/2026",
                        "etat=Libre",
                        "numero=2",
                        "sujet=Dentiste",
                        "lieu=5th Avenue",
                        "description=",
                        "toute-la-journee=Non",
                        "debut=17/12/2026 09:30",
                        "fin=17/12/2026 10:15",
                        "etat=Sorti",
                    }));
}

TEST(AgendaExportRows, EachAvailabilityAndTheLastDayOfAnAllDayAppointment)
{
    EXPECT_EQ((QStringList{AvailabilityCaption(TAvailability::Free), AvailabilityCaption(TAvailability::Tentative),
                           AvailabilityCaption(TAvailability::Busy), AvailabilityCaption(TAvailability::OutOfOffice)}),
              (QStringList{"Libre", "Variable", "Occupé", "Sorti"}));
    // One day: it ends at the start of the next, and shows its own day as the last.
    TAppointment day;
    day.AllDay = true;
    day.Start = QDateTime(QDate(2026, 3, 29), QTime(0, 0), Paris);
    day.End = QDateTime(QDate(2026, 3, 30), QTime(0, 0), Paris);
    const QList<QPair<QString, QString>> rows = ExportRows(day);
    ASSERT_EQ(rows.size(), 7);
    EXPECT_EQ(rows[4], (QPair<QString, QString>{"Début", "29/03/2026"}));
    EXPECT_EQ(rows[5], (QPair<QString, QString>{"Fin", "29/03/2026"}));
}

TEST(AgendaExportFileName, TheKindsExtensionReplacesTheChosenOne)
{
    const struct {
        const char* chosen;
        TExportKind kind;
        const char* name;
    } cases[] = {
        {"/home/anne/agenda.txt", TExportKind::Workbook, "/home/anne/agenda.xlsx"},
        {"/home/anne/agenda", TExportKind::Html, "/home/anne/agenda.html"},
        {"/home/anne/agenda.xml", TExportKind::Text, "/home/anne/agenda.txt"},
        {"/home/anne/Agenda 2026.XLS", TExportKind::Xml, "/home/anne/Agenda 2026.xml"},
        {"/home/anne/sauv.2026/agenda", TExportKind::Workbook, "/home/anne/sauv.2026/agenda.xlsx"},
        {"/home/anne/.agenda", TExportKind::Workbook, "/home/anne/.agenda.xlsx"},
        {".agenda", TExportKind::Text, ".agenda.txt"},
        {"agenda.tar.gz", TExportKind::Html, "agenda.tar.html"},
        {"agenda.", TExportKind::Xml, "agenda.xml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExportFileName(QString::fromUtf8(c.chosen), c.kind), QString::fromUtf8(c.name)) << c.chosen;
}

TEST_F(AgendaExportTest, AnExportIntoAMissingFolderFailsAndWritesNothing)
{
    ExpectEveryExportFails(Path("absent"), "dossier introuvable");
    EXPECT_EQ(Entries(dir.path()), QStringList());
}

TEST(AgendaExportFailure, AnExportIntoAReadOnlyFolderFailsAndWritesNothing)
{
    const TReadOnlyFolder folder;
    if (!folder.Problem().empty())
        GTEST_SKIP() << "needs a folder of its own that nobody may write: " << folder.Problem();
    ExpectEveryExportFails(folder.Path(), "accès refusé");
    EXPECT_EQ(folder.Entries(), QStringList());
}

TEST(AgendaExportFailure, AnExportOnAFullDiskFailsAndKeepsTheOldFile)
{
    const TTinyFileSystem disk;
    if (!disk.Problem().empty())
        GTEST_SKIP() << "needs a full file system of its own: " << disk.Problem();
    for (const TExportKind kind : EveryKind)
        ASSERT_NO_FATAL_FAILURE(WriteBytes(ExportFileName(disk.Path("agenda"), kind), "ancien"));
    const QStringList before = disk.Entries();
    ASSERT_NO_FATAL_FAILURE(Fill(disk.Path("remplissage")));

    ExpectEveryExportFails(QFileInfo(disk.Path("agenda")).path(), "disque plein");
    for (const TExportKind kind : EveryKind)
        EXPECT_EQ(Bytes(ExportFileName(disk.Path("agenda"), kind)), "ancien");
    EXPECT_EQ(disk.Entries(), before + QStringList{QStringLiteral("remplissage")});
}

// The second occurrence with a subject and notes that an imported calendar may bring: letters
// outside Windows-1252, a bell (U+0007) and a character XML does not allow (U+FFFE).
QList<TOccurrence> OccurrencesFromAnotherScript()
{
    QList<TOccurrence> occurrences = TwoOccurrences();
    occurrences[1].Item.Caption = QStringLiteral("Réunion avec Łukasz");
    occurrences[1].Item.Message = QStringLiteral("Appeler 安藤") + QChar(0x0007) + QChar(0xFFFE);
    return occurrences;
}

// The texts of the elements inside each <rendez-vous>, as "sujet=…"; a parse error fails the test.
QStringList XmlTexts(const QByteArray& bytes)
{
    QStringList texts;
    QXmlStreamReader reader(bytes);
    while (reader.readNextStartElement()) {
        if (reader.name() == u"agenda")
            continue;
        while (reader.readNextStartElement())
            texts.append(reader.name().toString() + QLatin1Char('=') + reader.readElementText());
    }
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    return texts;
}

TEST_F(AgendaExportTest, ACharacterTheFormCannotHoldIsReplacedOrDroppedAndTheOccurrenceReported)
{
    const QList<TOccurrence> occurrences = OccurrencesFromAnotherScript();
    const TAppointment& meeting = occurrences[1].Item;
    const struct {
        TExportKind Kind;
        TExportChange Change;
        int Characters;
    } cases[] = {
        {TExportKind::Text, TExportChange::Replaced, 4},    // "Ł", "安", "藤", U+FFFE; Windows-1252 has the bell
        {TExportKind::Xml, TExportChange::Dropped, 2},      // the bell and U+FFFE
        {TExportKind::Workbook, TExportChange::Dropped, 1}, // U+FFFE; the bell is escaped
    };
    for (const auto& c : cases) {
        const QString path = ExportFileName(Path("agenda"), c.Kind);
        ASSERT_NO_FATAL_FAILURE(WriteBytes(path, "ancien"));
        const TExportReport report = ExportOccurrences(occurrences, c.Kind, path);
        EXPECT_EQ(report.Change, c.Change) << path.toStdString();
        ASSERT_EQ(report.Occurrences.size(), 1) << path.toStdString();
        EXPECT_EQ(report.Occurrences[0].Caption, meeting.Caption);
        EXPECT_EQ(report.Occurrences[0].Start, meeting.Start);
        EXPECT_EQ(report.Occurrences[0].Characters, c.Characters) << path.toStdString();
    }

    const QStringList text = FromWindows1252(Bytes(Path("agenda.txt"))).split(QStringLiteral("\r\n"));
    EXPECT_TRUE(text.contains(QStringLiteral("\"Sujet\"\t\"Réunion avec Lukasz\""))) << text.join('|').toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Description\"\t\"Appeler an teng\u0007?\"")))
        << text.join('|').toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("\"Sujet\"\t\"Fête de l'école\"")));

    const QStringList xml = XmlTexts(Bytes(Path("agenda.xml")));
    EXPECT_TRUE(xml.contains(QStringLiteral("sujet=Réunion avec Łukasz"))) << xml.join('|').toStdString();
    EXPECT_TRUE(xml.contains(QStringLiteral("description=Appeler 安藤"))) << xml.join('|').toStdString();

    const QJsonObject book = WorkbookSeenByOpenpyxl(Path("agenda.xlsx"));
    ASSERT_FALSE(book.isEmpty());
    const QJsonArray rows = book[u"rows"].toArray();
    ASSERT_EQ(rows.size(), 16);
    EXPECT_EQ(rows[9].toArray()[1].toString(), QStringLiteral("Réunion avec Łukasz"));
    // The bell stays, in the escape of the format, which a reader may leave as it is.
    const QString notes = rows[11].toArray()[1].toString();
    EXPECT_TRUE(notes == QStringLiteral("Appeler 安藤\u0007") || notes == QStringLiteral("Appeler 安藤_x0007_"))
        << notes.toStdString();
}

TEST_F(AgendaExportTest, TheUtf8FormsKeepEveryLetter)
{
    const QList<TOccurrence> occurrences = OccurrencesFromAnotherScript();
    const QString path = Path("agenda.html");
    EXPECT_TRUE(ExportOccurrences(occurrences, TExportKind::Html, path).Occurrences.isEmpty());
    const QString page = QString::fromUtf8(Bytes(path));
    EXPECT_TRUE(page.contains(QStringLiteral("<td>Réunion avec Łukasz</td>"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("<td>Appeler 安藤"))) << page.toStdString();

    TAgendaContent agenda;
    agenda.Appointments = {occurrences[1].Item};
    ExportICalendarFile(agenda, Path("agenda.ics"));
    const QString calendar = QString::fromUtf8(Bytes(Path("agenda.ics")));
    EXPECT_TRUE(calendar.contains(QStringLiteral("SUMMARY:Réunion avec Łukasz"))) << calendar.toStdString();
    EXPECT_TRUE(calendar.contains(QStringLiteral("Appeler 安藤"))) << calendar.toStdString();

    // A character Windows-1252 cannot hold and no Latin letter writes, which the UTF-8 forms keep.
    QList<TOccurrence> checked = TwoOccurrences();
    checked[1].Item.Message = QStringLiteral("Rappel ✓ la veille");
    for (const TExportKind kind : {TExportKind::Html, TExportKind::Xml}) {
        const QString file = ExportFileName(Path("coche"), kind);
        EXPECT_TRUE(ExportOccurrences(checked, kind, file).Occurrences.isEmpty());
        EXPECT_TRUE(Bytes(file).contains("Rappel ✓ la veille")) << file.toStdString();
    }
    EXPECT_EQ(ExportOccurrences(checked, TExportKind::Text, Path("coche.txt")).Characters(), 1);
    EXPECT_TRUE(Bytes(Path("coche.txt")).contains("\"Rappel ? la veille\"\r\n"));
}

TEST_F(AgendaExportTest, TheWorkbookRefusesANoteLongerThanACellHoldsAndWritesNothing)
{
    QList<TOccurrence> occurrences = TwoOccurrences();
    occurrences[1].Item.Message = QString(32768, QLatin1Char('x'));
    EXPECT_EQ(ExportMessage(occurrences, TExportKind::Workbook, Path("agenda.xlsx")),
              "Export impossible : agenda.xlsx\r\nun texte dépasse les 32 767 caractères d'une cellule");
    EXPECT_EQ(Entries(dir.path()), QStringList());
}

} // namespace
} // namespace velmo
