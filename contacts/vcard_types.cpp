#include "contacts/vcard_types.h"

#include <QRegularExpression>

#include <cstddef>

#include <utility>

namespace velmo {

namespace {

struct TTypeWord {
    const char* Type;
    const char* Word; // UTF-8
};

// Telephones, addresses, e-mails and web sites, then the relations of a person.
const TTypeWord TypeWords[] = {
    {"home", "domicile"},      {"work", "travail"},    {"cell", "mobile"},           {"fax", "fax"},
    {"other", "autre"},        {"pager", "bipeur"},    {"main", "principal"},        {"text", "texto"},
    {"video", "visio"},        {"msg", "messagerie"},  {"car", "voiture"},           {"postal", "postale"},
    {"parcel", "colis"},       {"dom", "nationale"},   {"intl", "internationale"},   {"spouse", "conjoint"},
    {"child", "enfant"},       {"parent", "parent"},   {"sibling", "frère ou sœur"}, {"friend", "ami"},
    {"co-worker", "collègue"}, {"neighbor", "voisin"}, {"kin", "famille"},           {"acquaintance", "connaissance"},
    {"emergency", "urgence"},
};

// The labels that address books write "_$!<Name>!$_" and show in their user's language, with ours.
const TTypeWord MarkedLabels[] = {
    {"Mother", "mère"},         {"Father", "père"},         {"Brother", "frère"},      {"Sister", "sœur"},
    {"Manager", "responsable"}, {"Assistant", "assistant"}, {"Partner", "partenaire"}, {"HomePage", "page d'accueil"},
};

// Types that a comment line need not keep: its label or its place says them, or nothing.
const QStringList SilentTypes = {QStringLiteral("pref"), QStringLiteral("voice"), QStringLiteral("internet")};

// The word of the first column given the second, compared ignoring case; empty when none.
template <std::size_t Count>
QString FirstOf(const TTypeWord (&table)[Count], const QString& word)
{
    for (const TTypeWord& entry : table)
        if (word.compare(QString::fromUtf8(entry.Word), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(entry.Type);
    return {};
}

// The word of the second column given the first; empty when none.
template <std::size_t Count>
QString SecondOf(const TTypeWord (&table)[Count], const QString& type)
{
    for (const TTypeWord& entry : table)
        if (type.compare(QString::fromUtf8(entry.Type), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(entry.Word);
    return {};
}

QString WordOfType(const QString& type)
{
    const QString word = SecondOf(TypeWords, type);
    return word.isEmpty() ? type : word;
}

// "_$!<HomeFAX>!$_" gives "home" and "fax", "_$!<Spouse>!$_" "spouse", "_$!<Mother>!$_" "mère";
// another marked name, or a label without the marks, stays as it is.
QStringList TypesOfLabel(const QString& label)
{
    static const QRegularExpression marked(QStringLiteral("^_\\$!<(.*)>!\\$_$"));
    const QRegularExpressionMatch match = marked.match(label);
    if (!match.hasMatch())
        return {label};
    const QString name = match.captured(1);
    const QString lower = name.toLower();
    if (lower == u"mobile")
        return {QStringLiteral("cell")};
    for (const char* place : {"home", "work", "other"})
        if (lower == QLatin1String(place) + QLatin1String("fax"))
            return {QString::fromLatin1(place), QStringLiteral("fax")};
    if (!SecondOf(TypeWords, lower).isEmpty())
        return {lower};
    const QString word = SecondOf(MarkedLabels, name);
    return {word.isEmpty() ? name : word};
}

} // namespace

QStringList FrenchTypeWords(const QStringList& types, const QString& groupLabel)
{
    QStringList all = types;
    if (!groupLabel.trimmed().isEmpty())
        all += TypesOfLabel(groupLabel.trimmed());
    QStringList words;
    for (const QString& type : std::as_const(all)) {
        if (SilentTypes.contains(type))
            continue;
        const QString word = WordOfType(type);
        if (!words.contains(word))
            words += word;
    }
    return words;
}

TVCardTypes VCardTypesOf(const QStringList& words)
{
    static const QRegularExpression token(QStringLiteral("^[a-z0-9][a-z0-9-]*$"));
    TVCardTypes types;
    QStringList labels;
    for (const QString& word : words) {
        const QString type = FirstOf(TypeWords, word);
        const QString marked = FirstOf(MarkedLabels, word);
        if (!type.isEmpty())
            types.Types += type;
        else if (!marked.isEmpty())
            labels += QStringLiteral("_$!<") + marked + QStringLiteral(">!$_");
        else if (token.match(word).hasMatch())
            types.Types += word;
        else if (!word.isEmpty())
            labels += word;
    }
    types.Label = labels.join(QStringLiteral(", "));
    return types;
}

} // namespace velmo
