#include "contacts/vcard_comment_lines.h"

#include "contacts/vcard_text.h"

#include <algorithm>

namespace velmo {

namespace {

struct TLabel {
    TCardLineKind Kind;
    const char* Text; // UTF-8
};

// The one wording of each line, for reading and for writing.
const TLabel Labels[] = {
    {TCardLineKind::DisplayName, "Nom affiché"},
    {TCardLineKind::Prefix, "Civilité"},
    {TCardLineKind::MiddleName, "Deuxième prénom"},
    {TCardLineKind::Suffix, "Suffixe"},
    {TCardLineKind::Nickname, "Surnom"},
    {TCardLineKind::Birthday, "Anniversaire"},
    {TCardLineKind::Anniversary, "Anniversaire de mariage"},
    {TCardLineKind::OtherDate, "Autre date"},
    {TCardLineKind::Organisation, "Société"},
    {TCardLineKind::Unit, "Service"},
    {TCardLineKind::Title, "Fonction"},
    {TCardLineKind::Role, "Rôle"},
    {TCardLineKind::Phone, "Tél."},
    {TCardLineKind::Fax, "Fax"},
    {TCardLineKind::Email, "E-mail"},
    {TCardLineKind::Messaging, "Messagerie"},
    {TCardLineKind::Url, "Site"},
    {TCardLineKind::Region, "Région"},
    {TCardLineKind::Country, "Pays"},
    {TCardLineKind::AddressType, "Type d'adresse"},
    {TCardLineKind::Address, "Adresse"},
    {TCardLineKind::Category, "Catégorie"},
    {TCardLineKind::Related, "Proche"},
};

const QString Separator = QStringLiteral(", ");
const QString EmptyPart = QStringLiteral("-");

QString LabelOf(TCardLineKind kind)
{
    const auto* found =
        std::find_if(std::begin(Labels), std::end(Labels), [kind](const TLabel& label) { return label.Kind == kind; });
    return QString::fromUtf8(found->Text);
}

std::optional<TCardLineKind> KindOfLabel(const QString& text)
{
    for (const TLabel& label : Labels)
        if (text.compare(QString::fromUtf8(label.Text), Qt::CaseInsensitive) == 0)
            return label.Kind;
    return std::nullopt;
}

QString Shown(const QString& part)
{
    const QString text = OneLine(part);
    return text.isEmpty() ? EmptyPart : text;
}

QString Read(const QString& part)
{
    const QString text = part.trimmed();
    return text == EmptyPart ? QString() : text;
}

bool HasDigit(const QString& word)
{
    return std::any_of(word.begin(), word.end(), [](QChar c) { return c.isDigit(); });
}

} // namespace

QString CommentLine(const TCardLine& line)
{
    QString head = LabelOf(line.Kind);
    if (!line.Words.isEmpty())
        head += QStringLiteral(" (") + line.Words.join(Separator) + u')';
    return head + QStringLiteral(" : ") + OneLine(line.Value);
}

std::optional<TCardLine> ReadCommentLine(const QString& text)
{
    const qsizetype colon = text.indexOf(u':');
    if (colon < 0)
        return std::nullopt;
    QString head = text.left(colon).trimmed();
    QStringList words;
    if (head.endsWith(u')')) {
        const qsizetype open = head.indexOf(u'(');
        if (open < 0)
            return std::nullopt;
        for (const QString& word : head.mid(open + 1, head.size() - open - 2).split(u','))
            if (!word.trimmed().isEmpty())
                words += word.trimmed();
        head = head.left(open).trimmed();
    }
    const std::optional<TCardLineKind> kind = KindOfLabel(head);
    if (!kind)
        return std::nullopt;
    return TCardLine{*kind, words, text.mid(colon + 1).trimmed()};
}

QString AddressLineValue(const TPostalAddress& address)
{
    const QString place = (OneLine(address.Code) + u' ' + OneLine(address.Locality)).trimmed();
    return QStringList{Shown(address.Street), Shown(place), Shown(address.Region), Shown(address.Country)}.join(
        Separator);
}

TPostalAddress ReadAddressLineValue(const QString& value)
{
    QStringList parts;
    QString rest = value;
    // From the right, so that the street keeps its own commas.
    for (int taken = 0; taken < 3; ++taken) {
        const qsizetype comma = rest.lastIndexOf(u',');
        if (comma < 0)
            break;
        parts.prepend(rest.mid(comma + 1));
        rest = rest.left(comma);
    }
    parts.prepend(rest);
    if (parts.size() < 4) // typed by hand: street, then the place, the region, the country
        parts = value.split(u',');
    TPostalAddress address;
    address.Street = Read(parts.value(0));
    QStringList place = Read(parts.value(1)).split(u' ', Qt::SkipEmptyParts);
    QStringList code;
    while (!place.isEmpty() && HasDigit(place.first()))
        code += place.takeFirst();
    address.Code = code.join(u' ');
    address.Locality = place.join(u' ');
    address.Region = Read(parts.value(2));
    address.Country = Read(parts.value(3));
    return address;
}

} // namespace velmo
