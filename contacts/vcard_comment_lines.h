#pragma once
// What a card holds beyond the columns of the address book, kept in the comments as one readable
// French line per value, "Fonction : Comptable" or "Adresse (travail) : 5 rue X, 75001 Paris, -,
// France", and read back from there when the book is written as vCard. The labels are in one table.
#include <QString>
#include <QStringList>

#include <optional>

namespace velmo {

// In the order in which the lines follow the card's own notes.
enum class TCardLineKind {
    DisplayName, // FN, when it is not the name the fields give
    Prefix,      // N, 4th part
    MiddleName,  // N, 3rd part
    Suffix,      // N, 5th part
    Nickname,
    Birthday,    // BDAY
    Anniversary, // ANNIVERSARY, and the dates labelled as one
    OtherDate,   // the other labelled dates
    Organisation,
    Unit, // ORG, 2nd part and later
    Title,
    Role,
    Phone,     // a telephone beyond the columns
    Fax,       // a fax beyond its column
    Email,     // an e-mail beyond the column
    Messaging, // IMPP
    Url,
    Region,      // of the address of the columns
    Country,     // of the address of the columns
    AddressType, // of the address of the columns, when it is not the home
    Address,     // an address beyond the columns
    Category,    // a category beyond the first, which is the type
    Related,     // a person the contact is related to
};

struct TCardLine {
    TCardLineKind Kind = TCardLineKind::DisplayName;
    QStringList Words; // the French type words, shown in parentheses after the label
    QString Value;     // on one line
};

// "Label (word, word) : value"; line breaks in the value become ", ".
QString CommentLine(const TCardLine& line);
// A line that begins with one of the labels (any case), its words in parentheses if any, then ":".
std::optional<TCardLine> ReadCommentLine(const QString& text);

// The parts of an address that an address line shows; the post office box and the extended
// address are in Street, before it, as in the address column.
struct TPostalAddress {
    QString Street;
    QString Locality;
    QString Region;
    QString Code;
    QString Country;
    bool operator==(const TPostalAddress&) const = default;
};
// "street, code locality, region, country", each empty part written "-", so that the parts come
// back whatever commas the street holds.
QString AddressLineValue(const TPostalAddress& address);
// The four parts taken from the right; a line typed with fewer is read from the left. The code is
// the first words of the third part from the right that hold a digit.
TPostalAddress ReadAddressLineValue(const QString& value);

} // namespace velmo
