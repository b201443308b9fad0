#pragma once
// Contacts exchanged with other address books as vCard files. What a card holds beyond the 13
// columns (birthday, further addresses, telephones and e-mails, title, the parts of the name, ...)
// is kept in the comments as readable French lines (vcard_comment_lines.h), which the export turns
// back into their properties.
#include <QByteArray>
#include <QList>
#include <QStringList>

namespace velmo {

// The fields of one contact, unescaped, indexed by TContactColumn (ContactColumnCount entries).
using TContactFields = QStringList;

// vCard 4.0 (RFC 6350), UTF-8, CR LF, lines folded at 75 octets.
QByteArray ExportVCards(const QList<TContactFields>& contacts);

// A field that Windows-1252, the address book's character set, could not hold as the card gives
// it: the contact holds it written in Latin letters.
struct TFieldChange {
    int Contact = 0; // index in TVCardImport::Contacts
    int Column = 0;  // TContactColumn
    QString Read;    // the text as the card gives it
    bool operator==(const TFieldChange&) const = default;
};

struct TVCardImport {
    QList<TContactFields> Contacts;
    QStringList Problems; // one French line per card that could not be read
    QList<TFieldChange> Changes;
};
// Reads vCard 2.1 (QUOTED-PRINTABLE, CHARSET), 3.0 and 4.0. Characters that Windows-1252 cannot
// hold are written in Latin letters (ToWindows1252Replacing) and each field so changed is listed.
TVCardImport ImportVCards(const QByteArray& data);

} // namespace velmo
