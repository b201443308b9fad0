// Imported fields that Windows-1252 cannot hold: written in Latin letters, each change listed, and
// the notice that shows them before the contacts are added.
#include "contacts/contact_columns.h"
#include "contacts/vcard_latin_letters.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// The list is created with all its columns, so each column index is valid and the columns not
// named here are empty.
TContactFields Named(const QString& name, const QString& firstName, const QString& comments = QString())
{
    TContactFields fields(ContactColumnCount);
    fields[ccName] = name;
    fields[ccFirstName] = firstName;
    fields[ccComments] = comments;
    return fields;
}

TEST(VCardLatinLetters, EveryFieldIsWrittenInLatinLettersAndEachChangeListed)
{
    struct TCase {
        QString Read;
        QString Stored;
    };
    const TCase cases[] = {
        {QStringLiteral("Łukasz"), QStringLiteral("Lukasz")},
        {QStringLiteral("Żółć"), QStringLiteral("Zólc")}, // ó is a Windows-1252 character
        {QStringLiteral("Иван"), QStringLiteral("Ivan")},
        {QStringLiteral("Ōsaka"), QStringLiteral("Osaka")},
        {QStringLiteral("ロイド"), QStringLiteral("roido")},
        {QStringLiteral("Œuvre à 15 €"), QStringLiteral("Œuvre à 15 €")},
        {QStringLiteral("He\u0301le\u0300ne"), QStringLiteral("Hélène")}, // composed: no change
        {QStringLiteral("Marie \U0001F382 ✓"), QStringLiteral("Marie")},  // no Latin letters: left out, never "?"
    };
    for (const TCase& c : cases) {
        // The list is filled through a reference, so each case needs a new one for the whole list
        // to be compared.
        QList<TFieldChange> changes;
        TContactFields fields(ContactColumnCount);
        fields[ccCity] = c.Read;
        // The 4 is the contact's index; it must reappear in the recorded change, which is how a
        // change is later matched to its contact.
        const TContactFields stored = StorableFields(fields, 4, changes);
        EXPECT_EQ(stored[ccCity], c.Stored);
        // A change counts only if the composed form of the text differs from what is stored. The
        // decomposed "Hélène" composes to the stored text and gives no entry, whereas "Łukasz"
        // gives one that holds the text as it was read.
        const bool written = c.Read.normalized(QString::NormalizationForm_C) != c.Stored;
        const QList<TFieldChange> expected = written ? QList<TFieldChange>{{4, ccCity, c.Read}} : QList<TFieldChange>{};
        EXPECT_EQ(changes, expected) << c.Stored.toStdString();
    }
}

TEST(VCardLatinLetters, TheNoticeShowsEachChangedLineUnderItsContact)
{
    // The contacts already hold the Latin text and the changes hold what the card said, so the
    // notice can show both sides of the arrow. Contact 1 has no change and must not appear.
    TVCardImport import;
    import.Contacts = {Named(QStringLiteral("Nowak"), QStringLiteral("Lukasz")),
                       Named(QStringLiteral("Roy"), QStringLiteral("Léa")),
                       Named(QStringLiteral("an teng"), QStringLiteral("roido"),
                             QStringLiteral("Voisin\r\nNom affiché : an teng roido"))};
    import.Changes = {{0, ccFirstName, QStringLiteral("Łukasz")},
                      {2, ccName, QStringLiteral("安藤")},
                      {2, ccFirstName, QStringLiteral("ロイド")},
                      { 2,
                        ccComments,
                        QStringLiteral("Voisin\r\nNom affiché : 安藤 ロイド") }};
    // Each heading puts the first name before the name, in their stored form. Of a field with
    // several lines only the changed ones are shown: "Voisin" is the same before and after and is
    // left out.
    EXPECT_EQ(
        LatinLettersNotice(import),
        QStringLiteral("Le carnet d'adresses ne peut pas enregistrer certains caractères de ces fiches ; ils seront "
                       "écrits en lettres latines, ou omis quand ils n'en ont pas :\n\n"
                       "« Lukasz Nowak »\n"
                       "    Prénom : Łukasz → Lukasz\n"
                       "« roido an teng »\n"
                       "    Nom : 安藤 → an teng\n"
                       "    Prénom : ロイド → roido\n"
                       "    Commentaires : Nom affiché : 安藤 ロイド → Nom affiché : an teng roido"));
    EXPECT_TRUE(LatinLettersNotice(TVCardImport{import.Contacts, {}, {}}).isEmpty());
}

TEST(VCardLatinLetters, ALongNoticeSaysHowManyLinesItLeavesOut)
{
    TVCardImport import;
    // Each contact takes three lines of the notice, its heading and two changes, so twenty
    // contacts make 60 lines, enough to pass the limit.
    for (int contact = 0; contact < 20; ++contact) {
        import.Contacts += Named(QStringLiteral("Ivanov"), QStringLiteral("Ivan"));
        import.Changes += {{contact, ccName, QStringLiteral("Иванов")},
                           { contact,
                             ccFirstName,
                             QStringLiteral("Иван") }};
    }
    const QStringList lines = LatinLettersNotice(import).split(u'\n');
    // The 2 counts the introduction and the empty line after it, and the 1 is the closing line
    // that says how much was left out.
    EXPECT_EQ(lines.size(), 2 + MaxNoticeLines + 1);
    // Headings count as lines too, so the number left out is taken from 60 and not from the 40
    // changes.
    EXPECT_EQ(lines.last(), QStringLiteral("… et %1 autres lignes.").arg(60 - MaxNoticeLines));
}

} // namespace
} // namespace velmo
