#pragma once
// The types of a vCard property (TYPE=home, the label its group gives it) and the French words
// that the comments show for them, both ways through one table.
#include <QString>
#include <QStringList>

namespace velmo {

// The types of a property with the label of its group (X-ABLabel) as French words: a known type
// gives its word ("home" gives "domicile", "cell" "mobile"), a marked label "_$!<Mobile>!$_" the
// word of its type, any other type or label stays as it is. The types that say nothing outside
// their column ("pref", "voice", "internet") are left out; each word comes once.
QStringList FrenchTypeWords(const QStringList& types, const QString& groupLabel);

// French words back: the types to write (lower-case tokens, a word that names no type but is one
// kept as it is) and the label of what no type can say, the words joined by ", " ("Maison de
// campagne"; "mère" gives its marked label "_$!<Mother>!$_"), empty when none is left.
struct TVCardTypes {
    QStringList Types;
    QString Label;
};
TVCardTypes VCardTypesOf(const QStringList& words);

} // namespace velmo
