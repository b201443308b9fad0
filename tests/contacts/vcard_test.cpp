// vCard exchange: the exact form written, the way back for every field, the lines of the comments
// that become properties again, broken cards, telephones sharing the four columns, character sets
// and line folding. The files of other writers are the corpus (vcard_corpus_test.cpp).
#include "common/file_bytes.h"
#include "contacts/contact_columns.h"
#include "contacts/vcard.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

#include <utility>

namespace velmo {
namespace {

using TFieldValues = std::initializer_list<std::pair<TContactColumn, const char*>>;

TContactFields Contact(TFieldValues values)
{
    TContactFields fields(ContactColumnCount);
    for (const auto& [column, text] : values)
        fields[column] = QString::fromUtf8(text);
    return fields;
}

QByteArray Fixture(const char* name)
{
    return ReadFileBytes(QStringLiteral(VELMO_SOURCE_DIR "/tests/contacts/vcard/") + QString::fromLatin1(name));
}

QByteArray Card30(const QByteArray& lines)
{
    return "BEGIN:VCARD\r\nVERSION:3.0\r\n" + lines + "END:VCARD\r\n";
}

TContactFields OnlyCard(const QByteArray& data)
{
    const TVCardImport import = ImportVCards(data);
    EXPECT_TRUE(import.Problems.isEmpty()) << import.Problems.join(u'\n').toStdString();
    EXPECT_EQ(import.Contacts.size(), 1);
    return import.Contacts.value(0, TContactFields(ContactColumnCount));
}

TContactFields Dupont()
{
    return Contact({{ccName, "Dupont-Lefèvre"},
                    {ccFirstName, "Hélène"},
                    {ccType, "Famille"},
                    {ccMobile, "06 12 34 56 78"},
                    {ccHomePhone, "01 23 45 67 89"},
                    {ccWorkPhone, "01 98 76 54 32"},
                    {ccFax, "01 98 76 54 33"},
                    {ccEmail, "helene.dupont@exemple.fr"},
                    {ccDoorCode, "A1234"},
                    {ccAddress, "12, rue de l'Église; bât. B"},
                    {ccZip, "75011"},
                    {ccCity, "Paris"},
                    {ccComments, "Code au portail\r\nSonner deux fois \\ ou appeler"}});
}

TEST(VCardExport, WritesTheHandWrittenFile)
{
    EXPECT_EQ(ExportVCards({Dupont(), Contact({{ccName, "Martin"}})}), Fixture("export_two_contacts.vcf"));
}

TEST(VCardExport, NamesEveryCardAndLeavesEmptyFieldsOut)
{
    struct TCase {
        TContactFields Contact;
        QByteArray Card;
    };
    const QByteArray begin = "BEGIN:VCARD\r\nVERSION:4.0\r\n";
    const TCase cases[] = {
        {Contact({{ccFirstName, "Louise"}}), begin + "FN:Louise\r\nN:;Louise;;;\r\nEND:VCARD\r\n"},
        {Contact({{ccFax, "01 02 03 04 05"}}),
         begin + "FN:Sans nom\r\nN:;;;;\r\nTEL;TYPE=fax:01 02 03 04 05\r\nEND:VCARD\r\n"},
        {Contact({{ccName, " Roy "}, {ccFirstName, " "}}), begin + "FN:Roy\r\nN: Roy ; ;;;\r\nEND:VCARD\r\n"},
        {Contact({{ccName, "Roy"}, {ccZip, "13002"}}),
         begin + "FN:Roy\r\nN:Roy;;;;\r\nADR;TYPE=home:;;;;;13002;\r\nEND:VCARD\r\n"},
        {Contact({{ccName, "Roy"}, {ccComments, "un\rdeux\ntrois\r\nquatre"}}),
         begin + "FN:Roy\r\nN:Roy;;;;\r\nNOTE:un\\ndeux\\ntrois\\nquatre\r\nEND:VCARD\r\n"},
        // A row of an older file may hold fewer than the thirteen fields.
        {TContactFields{QStringLiteral("Roy"), QStringLiteral("Léa")}, begin + "FN:Léa Roy\r\nN:Roy;Léa;;;\r\nEND:VCARD\r\n"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ExportVCards({c.Contact}), c.Card) << c.Card.toStdString();
}

// The lines the import writes in the comments become their properties again; a line of no known
// label, one without a value and a second value of what a card holds once stay in the note.
TEST(VCardExport, TurnsTheLinesOfTheCommentsIntoTheirProperties)
{
    const TContactFields contact =
        Contact({{ccName, "Dupont"},
                 {ccFirstName, "Jean"},
                 {ccType, "Amis"},
                 {ccAddress, "3 rue Y"},
                 {ccZip, "75002"},
                 {ccCity, "Paris"},
                 {ccComments,
                  "Voisin du 3e\r\nCivilité : M.\r\nDeuxième prénom : Paul, Marc\r\nAnniversaire : 12 mai 1970\r\n"
                  "Anniversaire : 1er juin 1971\r\nAnniversaire de mariage : 3 septembre\r\n"
                  "anniversaire de mariage: 4 octobre 2001\r\nSociété : Atelier ; Lumière\r\nService : Compta\r\n"
                  "Fonction : Gérant\r\nTél. (mobile, Maison de campagne) : 06 99\r\nFax (travail) : 01 99\r\n"
                  "E-mail (travail) : jean@exemple.fr\r\nSite (page d'accueil) : https://exemple.fr/a,b\r\n"
                  "Région : Île-de-France\r\nPays : France\r\nType d'adresse : travail\r\n"
                  "Adresse (autre) : BP 5, 12, rue X, 75001 Paris, -, France\r\nCatégorie : Voisins\r\n"
                  "Proche (conjoint) : Marie\r\nAutre date (Baptême) : 2 mars 1990\r\nrappel : mardi\r\nFonction :"}});
    const QByteArray expected = "BEGIN:VCARD\r\n"
                                "VERSION:4.0\r\n"
                                "FN:M. Jean Paul\\, Marc Dupont\r\n"
                                "N:Dupont;Jean;Paul,Marc;M.;\r\n"
                                "BDAY:19700512\r\n"
                                "ANNIVERSARY:--0903\r\n"
                                "item1.X-ABDATE:20011004\r\n"
                                "item1.X-ABLABEL:_$!<Anniversary>!$_\r\n"
                                "CATEGORIES:Amis,Voisins\r\n"
                                "item2.TEL;TYPE=cell:06 99\r\n"
                                "item2.X-ABLABEL:Maison de campagne\r\n"
                                "TEL;TYPE=\"work,fax\":01 99\r\n"
                                "EMAIL;TYPE=work:jean@exemple.fr\r\n"
                                "ADR;TYPE=work;PREF=1:;;3 rue Y;Paris;Île-de-France;75002;France\r\n"
                                "ADR;TYPE=other:;;BP 5\\, 12\\, rue X;Paris;;75001;France\r\n"
                                "ORG:Atelier \\; Lumière;Compta\r\n"
                                "TITLE:Gérant\r\n"
                                "item3.URL:https://exemple.fr/a,b\r\n"
                                "item3.X-ABLABEL:_$!<HomePage>!$_\r\n"
                                "RELATED;TYPE=spouse;VALUE=text:Marie\r\n"
                                "item4.X-ABDATE:19900302\r\n"
                                "item4.X-ABLABEL:Baptême\r\n"
                                "NOTE:Voisin du 3e\\nAnniversaire : 1er juin 1971\\nrappel : mardi\\nFonction :\r\n"
                                "END:VCARD\r\n";
    EXPECT_EQ(ExportVCards({contact}).toStdString(), expected.toStdString());
}

TEST(VCardExport, WritesABirthdayAsADateWhenItIsOne)
{
    struct TCase {
        const char* Line;
        QByteArray Property;
    };
    const TCase cases[] = {
        {"Anniversaire : 12 mai 1970", "BDAY:19700512"},
        {"anniversaire: 1 Aout", "BDAY:--0801"},
        {"Anniversaire : 29 février", "BDAY:--0229"},
        {"Anniversaire : 12/05/1970", "BDAY:19700512"},
        {"Anniversaire : 02-10", "BDAY:02-10"},
        {"Anniversaire : vers 1800, peut-être", "BDAY;VALUE=text:vers 1800\\, peut-être"},
        {"Anniversaire : 31 avril 1970", "BDAY;VALUE=text:31 avril 1970"},
        {"Anniversaire : 29 février 2023", "BDAY;VALUE=text:29 février 2023"},
    };
    for (const TCase& c : cases) {
        const QByteArray card = ExportVCards({Contact({{ccName, "Roy"}, {ccComments, c.Line}})});
        EXPECT_TRUE(card.contains("\r\n" + c.Property + "\r\n")) << c.Line << "\n" << card.toStdString();
        EXPECT_FALSE(card.contains("NOTE")) << c.Line;
    }
}

TEST(VCardExport, EmptyListGivesEmptyFile)
{
    EXPECT_TRUE(ExportVCards({}).isEmpty());
}

TEST(VCardRoundTrip, EveryFieldComesBack)
{
    const QList<TContactFields> contacts = {
        Dupont(),
        Contact({{ccName, "O'Brien; Smith"},
                 {ccFirstName, "Zoé, dite \"Zozo\""},
                 {ccType, "Amis, voisins; club"},
                 {ccMobile, "+33 6 00 00 00 00"},
                 {ccEmail, "zoe\\obrien@exemple.fr"},
                 {ccDoorCode, "12;34,B\\"},
                 {ccCity, "Saint-Étienne"},
                 {ccComments, "Première ligne ; avec, tout\r\n\r\n\\n n'est pas un saut\r\nŒuvre à 15 €"}}),
        Contact({{ccName, "de La Fontaine"}, {ccFirstName, "Jean"}}),
        Contact({{ccFirstName, "Jean"}}),
        Contact({{ccWorkPhone, "01 11 11 11 11"}}),
        Contact({{ccAddress, "3 bis, impasse des Lilas"}}),
    };
    const TVCardImport import = ImportVCards(ExportVCards(contacts));
    EXPECT_TRUE(import.Problems.isEmpty()) << import.Problems.join(u'\n').toStdString();
    EXPECT_EQ(import.Contacts, contacts);
}

// A card that holds only what the book cannot hold, nor write in Latin letters, adds no contact.
TEST(VCardImport, ACardOfPictographsAloneIsNoContact)
{
    const TVCardImport import = ImportVCards(Card30("FN:\xf0\x9f\x8e\x82\r\n"));
    EXPECT_TRUE(import.Contacts.isEmpty());
    EXPECT_TRUE(import.Changes.isEmpty());
    EXPECT_EQ(import.Problems, QStringList{QStringLiteral("Fiche 1 : aucun nom ni numéro")});
}

// Each organisation keeps its own units, there and back.
TEST(VCardRoundTrip, EachOrganisationKeepsItsUnits)
{
    const TContactFields read = OnlyCard(Card30("N:Martin;Anne;;;\r\nORG:Acme;Ventes\r\nORG:Club;Bureau;Tr\xc3\xa9sor\r\n"));
    const QByteArray written = ExportVCards({read});
    EXPECT_TRUE(written.contains("\r\nORG:Acme;Ventes\r\n")) << written.toStdString();
    EXPECT_TRUE(written.contains("\r\nORG:Club;Bureau;Trésor\r\n")) << written.toStdString();
    EXPECT_EQ(OnlyCard(written), read);
}

// Every line of the card holds at most 75 octets and is valid UTF-8 on its own (no cut inside a
// character), each cut is as late as the next character allows, and the comment comes back.
TEST(VCardExport, FoldsLongLinesAt75OctetsBetweenCharacters)
{
    const char* units[] = {"a", "é", "€", "😀", "aé€😀"};
    for (const char* unit : units) {
        const QString comment = QString::fromUtf8(unit).repeated(120);
        const QByteArray card = ExportVCards({Contact({{ccName, "Roy"}, {ccComments, comment.toUtf8().constData()}})});
        const QList<QByteArray> lines = card.split('\n');
        QByteArray note;
        int continuations = 0;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QByteArray line = lines[i].chopped(lines[i].endsWith('\r') ? 1 : 0);
            EXPECT_LE(line.size(), 75) << unit;
            EXPECT_EQ(QString::fromUtf8(line).toUtf8(), line) << unit << " line " << i << " is not UTF-8";
            if (line.startsWith("NOTE:")) {
                note = line;
            } else if (line.startsWith(' ')) {
                const unsigned char lead = static_cast<unsigned char>(line[1]);
                const int nextLength = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
                EXPECT_GT(lines[i - 1].size() - 1 + nextLength, 75) << unit << " cut early before line " << i;
                note += line.mid(1);
                ++continuations;
            }
        }
        EXPECT_EQ(note, "NOTE:" + comment.toUtf8()) << unit;
        EXPECT_GE(continuations, 1) << unit;
    }
}

TEST(VCardExport, FoldedNoteOfAccentsComesBack)
{
    const TContactFields contact = Contact({{ccName, "Roy"}, {ccComments, "Élément d'œuvre à 15 € ; pièce n°3, "}});
    TContactFields longer = contact;
    longer[ccComments] = longer[ccComments].repeated(10);
    EXPECT_EQ(OnlyCard(ExportVCards({longer})), longer);
}

TEST(VCardImport, ReportsACardThatHoldsNothingTheBookKeeps)
{
    const TVCardImport import =
        ImportVCards(Card30("UID:1234\r\nREV:2020-01-01T00:00:00Z\r\nPHOTO;ENCODING=b:AAAA\r\n"));
    EXPECT_TRUE(import.Contacts.isEmpty());
    EXPECT_EQ(import.Problems, QStringList{QStringLiteral("Fiche 1 : aucun nom ni numéro")});
}

TEST(VCardImport, FindsNoCardInOtherText)
{
    for (const QByteArray& data : {QByteArray(), QByteArray("Nom;Prénom\r\nDupont;Jean\r\n"), QByteArray("\r\n\r\n")}) {
        const TVCardImport import = ImportVCards(data);
        EXPECT_TRUE(import.Contacts.isEmpty());
        EXPECT_TRUE(import.Problems.isEmpty());
    }
}

TEST(VCardImport, ReadsEveryFormOfTheTypeParameter)
{
    struct TCase {
        QByteArray Line;
        TContactColumn Column;
        const char* Number;
    };
    const TCase cases[] = {
        {"TEL;TYPE=cell:06", ccMobile, "06"},
        {"TEL;TYPE=\"cell\":06", ccMobile, "06"},
        {"tel;type=CELL:06", ccMobile, "06"},
        {"TEL;CELL;VOICE:06", ccMobile, "06"},
        {"TEL;TYPE=voice;TYPE=cell:06", ccMobile, "06"},
        {"item1.TEL;TYPE=CELL:06", ccMobile, "06"},
        {"TEL;VALUE=uri;TYPE=cell:tel:+33612345678", ccMobile, "+33612345678"},
        {"TEL;TYPE=\"home,voice\":01", ccHomePhone, "01"},
        {"TEL:01", ccHomePhone, "01"},
        {"TEL;TYPE=pager:01", ccHomePhone, "01"},
        {"TEL;TYPE=work,voice:01", ccWorkPhone, "01"},
        {"TEL;WORK:01", ccWorkPhone, "01"},
        {"TEL;TYPE=\"work,fax\":09", ccFax, "09"},
        {"Tel;Fax:09", ccFax, "09"},
    };
    for (const TCase& c : cases) {
        const TContactFields fields = OnlyCard(Card30(c.Line + "\r\n"));
        EXPECT_EQ(fields, Contact({{c.Column, c.Number}})) << c.Line.toStdString();
    }
}

TEST(VCardImport, SharesTheFourTelephoneColumnsWithoutLosingANumber)
{
    struct TCase {
        QByteArray Lines;
        TContactFields Expected;
    };
    const TCase cases[] = {
        {"TEL;TYPE=CELL:1\r\nTEL;TYPE=CELL:2\r\n", Contact({{ccMobile, "1"}, {ccHomePhone, "2"}})},
        {"TEL;TYPE=HOME:1\r\nTEL;TYPE=HOME:2\r\nTEL;TYPE=WORK:3\r\n",
         Contact({{ccMobile, "2"}, {ccHomePhone, "1"}, {ccWorkPhone, "3"}})},
        {"TEL;TYPE=HOME:1\r\nTEL;TYPE=CELL:2\r\nTEL;TYPE=CELL:3\r\n",
         Contact({{ccMobile, "2"}, {ccHomePhone, "1"}, {ccWorkPhone, "3"}})},
        {"TEL;TYPE=CELL:1\r\nTEL;TYPE=CELL:2\r\nTEL;TYPE=CELL:3\r\nTEL;TYPE=CELL:4\r\nTEL;TYPE=CELL:5\r\n",
         Contact({{ccMobile, "1"},
                  {ccHomePhone, "2"},
                  {ccWorkPhone, "3"},
                  {ccComments, "Tél. (mobile) : 4\r\nTél. (mobile) : 5"}})},
        {"TEL;TYPE=FAX:1\r\nTEL;TYPE=FAX:2\r\n", Contact({{ccFax, "1"}, {ccComments, "Fax : 2"}})},
        {"TEL;TYPE=FAX:1\r\nTEL;TYPE=WORK,FAX:2\r\n", Contact({{ccFax, "1"}, {ccComments, "Fax (travail) : 2"}})},
        {"TEL:1\r\nTEL:2\r\nTEL:3\r\nTEL:4\r\nNOTE:Voisine\r\n",
         Contact({{ccMobile, "3"}, {ccHomePhone, "1"}, {ccWorkPhone, "2"}, {ccComments, "Voisine\r\nTél. : 4"}})},
        {"TEL:\r\nTEL;TYPE=CELL: \r\nTEL;TYPE=WORK:1\r\n", Contact({{ccWorkPhone, "1"}})},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(OnlyCard(Card30("N:Roy;;;;\r\n" + c.Lines)), [&] {
            TContactFields named = c.Expected;
            named[ccName] = QStringLiteral("Roy");
            return named;
        }()) << c.Lines.toStdString();
}

TEST(VCardImport, TakesTheNameFromNElseFromTheFormattedName)
{
    struct TCase {
        QByteArray Lines;
        const char* Name;
        const char* FirstName;
    };
    const TCase cases[] = {
        {"FN:Jean Dupont\r\nN:Durand;Paul;;;\r\n", "Durand", "Paul"},
        {"N:;;;;\r\nFN:Jean de La Fontaine\r\n", "Fontaine", "Jean de La"},
        {"FN: Cher \r\n", "Cher", ""},
        {"N:;Madonna;;;\r\nFN:Madonna\r\n", "", "Madonna"},
        {"N:Nom\\;composé\\, bis;Prénom;Second;Dr;\r\n", "Nom;composé, bis", "Prénom"},
        {"FN:Sans nom\r\nNOTE:x\r\n", "", ""},
        {"FN:Jean Dupont\r\nFN:Dupont Jean\r\n", "Dupont", "Jean"},
    };
    for (const TCase& c : cases) {
        const TContactFields fields = OnlyCard(Card30(c.Lines));
        EXPECT_EQ(fields[ccName], QString::fromUtf8(c.Name)) << c.Lines.toStdString();
        EXPECT_EQ(fields[ccFirstName], QString::fromUtf8(c.FirstName)) << c.Lines.toStdString();
    }
}

TEST(VCardImport, ReadsEveryEncodingAndLineEnd)
{
    struct TCase {
        const char* What;
        QByteArray Data;
        const char* Name;
    };
    const auto utf16 = [](const char* text, bool littleEndian, bool mark) {
        const QString card = QString::fromUtf8(text);
        QByteArray out = mark ? (littleEndian ? QByteArray("\xFF\xFE") : QByteArray("\xFE\xFF")) : QByteArray();
        for (const QChar c : card) {
            const char high = static_cast<char>(c.unicode() >> 8);
            const char low = static_cast<char>(c.unicode() & 0xFF);
            out += littleEndian ? low : high;
            out += littleEndian ? high : low;
        }
        return out;
    };
    const char* card = "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Éloïse Œuf;;;;\r\nEND:VCARD\r\n";
    const TCase cases[] = {
        {"UTF-8 with a byte order mark", "\xEF\xBB\xBF" + QByteArray(card), "Éloïse Œuf"},
        {"UTF-16 little-endian with a byte order mark", utf16(card, true, true), "Éloïse Œuf"},
        {"UTF-16 big-endian without a byte order mark", utf16(card, false, false), "Éloïse Œuf"},
        {"Latin-1 without a character set", Card30("N:B\xE9r\xE9nice;;;;\r\n"), "Bérénice"},
        {"windows-1252 named", Card30("N;CHARSET=windows-1252:C\x9C ur \x80;;;;\r\n"), "Cœ ur €"},
        {"ISO-8859-1 quoted-printable", Card30("N;CHARSET=ISO-8859-1;ENCODING=QUOTED-PRINTABLE:L=E9a;;;;\r\n"), "Léa"},
        {"an \"=\" that is no byte", Card30("N;QUOTED-PRINTABLE:A=G=4;;;;\r\n"), "A=G=4"},
        {"LF line ends", "BEGIN:VCARD\nVERSION:3.0\nN:Roy;;;;\nEND:VCARD\n", "Roy"},
        {"CR line ends", "BEGIN:VCARD\rVERSION:3.0\rN:Roy;;;;\rEND:VCARD\r", "Roy"},
        {"a name folded with a space", Card30("N:Ro\r\n y;;;;\r\n"), "Roy"},
        {"a quoted-printable soft break before the end", Card30("N:Roy;;;;\r\nNOTE;QUOTED-PRINTABLE:fin=\r\n"), "Roy"},
        {"UTF-8 named but not valid", Card30("N;CHARSET=UTF-8:Andr\xE9;;;;\r\n"), "André"},
        {"characters beyond Windows-1252, in Latin letters", Card30("N:Łukasz 😀 \xE4\xB8\xAD;;;;\r\n"),
         "Lukasz  zhong"},
        {"line breaks in a one-line field", Card30("N:Roy\\nde\\n\\nMer;;;;\r\n"), "Roy, de, Mer"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(OnlyCard(c.Data)[ccName], QString::fromUtf8(c.Name)) << c.What;
}

TEST(VCardImport, TheColumnsTakeTheFirstAddressTypeAndEMailAndTheCommentsTheRest)
{
    const TContactFields fields = OnlyCard(Card30("N:Roy;;;;\r\n"
                                                  "ADR:;;;;;;France\r\n"
                                                  "ADR;TYPE=WORK:BP 12;Bât. C;1 rue\\nde la Gare;Arles;;13200;\r\n"
                                                  "ADR;TYPE=HOME:;;2 rue Haute;Nîmes;;30000;\r\n"
                                                  "CATEGORIES:,Club\\,Sport,Famille\r\n"
                                                  "CATEGORIES:Amis\r\n"
                                                  "EMAIL:a@exemple.fr\r\nEMAIL:b@exemple.fr\r\n"
                                                  "ORG:;\r\nNOTE:un\r\nNOTE:deux\r\n"));
    EXPECT_EQ(fields, Contact({{ccName, "Roy"},
                               {ccType, "Club,Sport"},
                               {ccEmail, "a@exemple.fr"},
                               {ccAddress, "BP 12, Bât. C, 1 rue, de la Gare"},
                               {ccZip, "13200"},
                               {ccCity, "Arles"},
                               {ccComments,
                                "un\r\ndeux\r\nE-mail : b@exemple.fr\r\nType d'adresse : travail\r\n"
                                "Adresse : -, -, -, France\r\nAdresse (domicile) : 2 rue Haute, 30000 Nîmes, -, -\r\n"
                                "Catégorie : Famille\r\nCatégorie : Amis"}}));
}

} // namespace
} // namespace velmo
