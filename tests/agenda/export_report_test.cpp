// What the list exports cannot hold: the characters the XML export and the workbook drop, and the
// message that names the occurrences whose texts were changed.
#include "agenda/export_characters.h"
#include "agenda/export_report.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// Takes raw UTF-16 code units, so that a case can hold U+0000, a noncharacter or half of a
// surrogate pair. Each unit is appended as it stands: a zero does not end the string and halves
// are not paired.
QString Text(std::initializer_list<char16_t> units)
{
    QString text;
    for (const char16_t unit : units)
        text += QChar(unit);
    return text;
}

TEST(ExportCharacters, EachXmlFormDropsWhatItCannotHoldAndCountsIt)
{
    // Each row gives one text, then what the XML form and the workbook form keep of it and how
    // many characters each drops. The two part ways on control characters: of "a", U+0007, "b",
    // U+000B, U+000C and U+001F, XML keeps "ab" and counts 4, while the workbook keeps all six and
    // counts 0.
    const struct {
        QString Text;
        QString Xml;
        int XmlDropped;
        QString Workbook;
        int WorkbookDropped;
    } cases[] = {
        // Every script, the replacement character and the characters beyond U+FFFF are held.
        {QStringLiteral("Łukasz 安藤 😀 \uFFFD"), QStringLiteral("Łukasz 安藤 😀 \uFFFD"), 0,
         QStringLiteral("Łukasz 安藤 😀 \uFFFD"), 0},
        {QStringLiteral("a\tb\nc\rd"), QStringLiteral("a\tb\nc\rd"), 0, QStringLiteral("a\tb\nc\rd"), 0},
        // libxlsxwriter escapes the control characters; XML has no form for them.
        {QStringLiteral("a\u0007b\u000B\u000C\u001F"), QStringLiteral("ab"), 4,
         QStringLiteral("a\u0007b\u000B\u000C\u001F"), 0},
        // U+0000 would end the cell's text.
        {Text({u'a', 0x0000, u'b'}), QStringLiteral("ab"), 1, QStringLiteral("ab"), 1},
        {Text({u'a', 0xFFFE, 0xFFFF, u'b'}), QStringLiteral("ab"), 2, QStringLiteral("ab"), 2},
        // Halves of surrogate pairs, each alone.
        {Text({0xD83D, u'x', 0xDE00}), QStringLiteral("x"), 2, QStringLiteral("x"), 2},
        {Text({u'x', 0xD800}), QStringLiteral("x"), 1, QStringLiteral("x"), 1},
        {QString(), QString(), 0, QString(), 0},
    };
    for (const auto& c : cases) {
        const TKeptText xml = XmlText(c.Text);
        // The text and the count are checked apart, since the count is what a report later adds up
        // and shows to the user.
        EXPECT_EQ(xml.Text, c.Xml) << c.Text.toStdString();
        EXPECT_EQ(xml.Dropped, c.XmlDropped) << c.Text.toStdString();
        const TKeptText workbook = WorkbookText(c.Text);
        EXPECT_EQ(workbook.Text, c.Workbook) << c.Text.toStdString();
        EXPECT_EQ(workbook.Dropped, c.WorkbookDropped) << c.Text.toStdString();
    }
}

// A timed occurrence lasts an hour from 10:00, an all-day one runs from midnight to 86400 seconds
// later. That is the next midnight for the days used here, but not for 28 March 2027, when Paris
// moves its clocks forward and the day has 23 hours.
TAppointment Occurrence(const QString& caption, int day, bool allDay = false)
{
    TAppointment occurrence;
    occurrence.Caption = caption;
    occurrence.Start = QDateTime(QDate(2027, 3, day), allDay ? QTime(0, 0) : QTime(10, 0), QTimeZone("Europe/Paris"));
    occurrence.End = occurrence.Start.addSecs(allDay ? 86400 : 3600);
    occurrence.AllDay = allDay;
    return occurrence;
}

TEST(ExportReport, AnOccurrenceIsRecordedOnlyWhenItsTextsChanged)
{
    TExportReport report;
    report.Add(Occurrence(QStringLiteral("Réunion avec Łukasz"), 14), 2);
    // Zero changed characters must leave no entry, so "Salon" lands at index 1 and the total is 2
    // + 1 = 3.
    report.Add(Occurrence(QStringLiteral("Dentiste"), 15), 0);
    report.Add(Occurrence(QStringLiteral("Salon"), 16, true), 1);
    // An ASSERT, because the lines below index the list.
    ASSERT_EQ(report.Occurrences.size(), 2);
    EXPECT_EQ(report.Occurrences[0].Caption, QStringLiteral("Réunion avec Łukasz"));
    EXPECT_EQ(report.Occurrences[0].Start, Occurrence(QString(), 14).Start);
    EXPECT_EQ(report.Occurrences[0].Characters, 2);
    EXPECT_EQ(report.Occurrences[1].Caption, QStringLiteral("Salon"));
    EXPECT_TRUE(report.Occurrences[1].AllDay);
    EXPECT_EQ(report.Characters(), 3);
    // An empty report gives an empty message, not a sentence that counts zero characters.
    EXPECT_EQ(ExportReportMessage(TExportReport{}, QStringLiteral("/tmp/agenda.txt")), QString());
}

// A report of `count` occurrences, one a day from the 1st of March, with `characters` changed in each.
TExportReport Report(TExportChange change, int count, int characters)
{
    // Starts with the kind of change and no occurrences, and lets Add fill the list as an export
    // would. The day is 1 + i, so `count` must stay within the 31 days of March.
    TExportReport report{change, {}};
    for (int i = 0; i < count; ++i)
        report.Add(Occurrence(QStringLiteral("Rendez-vous %1").arg(i + 1), 1 + i), characters);
    return report;
}

// The lines naming the first `count` occurrences of Report.
QString Named(int count)
{
    // Each line begins with its own line break, so the result can follow the colon of the message
    // directly. Caption, day and hour must match what Report and Occurrence build: i = 0 gives
    // "Rendez-vous 1" on 01/03/2027, the day padded to two digits.
    QStringList lines;
    for (int i = 0; i < count; ++i)
        lines.append(QStringLiteral("\r\n« Rendez-vous %1 » du %2/03/2027 à 10:00")
                         .arg(i + 1)
                         .arg(i + 1, 2, 10, QLatin1Char('0')));
    return lines.join(QString());
}

TEST(ExportReport, TheMessageCountsTheCharactersAndNamesTheFirstTenOccurrences)
{
    // The count is occurrences times characters: 13 with 3 each give 39, of which ten occurrences
    // are named and 3 are left. The verb agrees with that total and the last line with the number
    // left, so 1 and 11 occurrences test the singulars. Ten and eleven sit on either side of the
    // limit.
    const struct {
        TExportReport Report;
        QString Message;
    } cases[] = {
        {Report(TExportChange::Replaced, 1, 1),
         "L'export « agenda.txt » est écrit. 1 caractère que ce format ne peut pas contenir a été remplacé, dans :" +
             Named(1)},
        {Report(TExportChange::Dropped, 2, 2),
         "L'export « agenda.txt » est écrit. 4 caractères que ce format ne peut pas contenir ont été supprimés, dans :" +
             Named(2)},
        {Report(TExportChange::Dropped, 1, 1),
         "L'export « agenda.txt » est écrit. 1 caractère que ce format ne peut pas contenir a été supprimé, dans :" +
             Named(1)},
        {Report(TExportChange::Replaced, 10, 1),
         "L'export « agenda.txt » est écrit. 10 caractères que ce format ne peut pas contenir ont été remplacés, dans :" +
             Named(10)},
        {Report(TExportChange::Replaced, 11, 1),
         "L'export « agenda.txt » est écrit. 11 caractères que ce format ne peut pas contenir ont été remplacés, dans :" +
             Named(10) + "\r\net 1 autre rendez-vous"},
        {Report(TExportChange::Replaced, 13, 3),
         "L'export « agenda.txt » est écrit. 39 caractères que ce format ne peut pas contenir ont été remplacés, dans :" +
             Named(10) + "\r\net 3 autres rendez-vous"},
    };
    // A full path goes in, and the message shows the file's name without its folders.
    for (const auto& c : cases)
        EXPECT_EQ(ExportReportMessage(c.Report, QStringLiteral("/home/anne/agenda.txt")), c.Message);

    // An all-day occurrence is named by its day alone.
    TExportReport allDay{TExportChange::Dropped, {}};
    allDay.Add(Occurrence(QStringLiteral("Salon"), 16, true), 1);
    EXPECT_TRUE(ExportReportMessage(allDay, QStringLiteral("agenda.xml"))
                    .endsWith(QStringLiteral("dans :\r\n« Salon » du 16/03/2027")));
}

} // namespace
} // namespace velmo
