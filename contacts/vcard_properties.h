#pragma once
// The content lines of a vCard file (2.1, 3.0 or 4.0), read into properties whose values are text.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

namespace velmo {

struct TVCardProperty {
    QString Group;     // lower case, empty without one: "item1.tel" gives "item1"
    QString Name;      // upper case, without its group: "item1.tel" gives "TEL"
    QStringList Types; // lower case, from TYPE=a,b, TYPE="a,b", repeated TYPE and bare parameters (TEL;CELL;VOICE)
    QMap<QString, QString> Parameters; // the other named ones (PREF, VALUE, ...): upper-case names, values unquoted
    QString Value;     // after the transfer encoding and the character set, backslash escapes kept
};

// Every content line of the file, in order. A leading byte order mark is skipped and UTF-16 text is
// read; folded lines (a line end followed by a space or a tab) and quoted-printable soft line
// breaks are joined. A value is decoded with its CHARSET, else as UTF-8 when it is valid UTF-8,
// else as Windows-1252. Lines without a colon and base64 values (pictures, sounds, keys) are left out.
QList<TVCardProperty> ReadVCardProperties(const QByteArray& data);

} // namespace velmo
