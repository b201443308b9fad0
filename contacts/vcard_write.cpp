// Writing contacts as vCard 4.0: one card per contact, the empty fields left out. The lines of the
// comments that the import wrote for what has no column become their properties again; the other
// lines are the note.
#include "contacts/contact_columns.h"
#include "contacts/vcard.h"
#include "contacts/vcard_comment_lines.h"
#include "contacts/vcard_dates.h"
#include "contacts/vcard_escape.h"
#include "contacts/vcard_names.h"
#include "contacts/vcard_types.h"

#include <QRegularExpression>

#include <utility>

namespace velmo {

namespace {

constexpr qsizetype MaxLineOctets = 75; // line break excluded

bool IsUtf8Continuation(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The content line in UTF-8 ended by CR LF, cut into lines of at most 75 octets whose
// continuations start with a space; a cut never falls inside a character.
QByteArray FoldedLine(const QString& line)
{
    const QByteArray bytes = line.toUtf8();
    QByteArray out;
    qsizetype start = 0;
    qsizetype room = MaxLineOctets;
    while (bytes.size() - start > room) {
        qsizetype end = start + room;
        while (IsUtf8Continuation(bytes.at(end)))
            --end;
        out += bytes.mid(start, end - start);
        out += "\r\n ";
        start = end;
        room = MaxLineOctets - 1;
    }
    out += bytes.mid(start);
    out += "\r\n";
    return out;
}

// The values of a list as the comments show it ("Paul, Marc"), each escaped, joined by ",".
QString EscapedList(const QString& text)
{
    QStringList values;
    for (const QString& value : text.split(u','))
        if (!value.trimmed().isEmpty())
            values += EscapeVCardText(value.trimmed());
    return values.join(u',');
}

// The parameters and the value of a date: the French date as a vCard date, a value that looks
// like one as it is ("02-10"), any other text as text.
std::pair<QString, QString> DateValue(const QString& text)
{
    static const QRegularExpression dateLike(QStringLiteral("^[0-9TZ:+,.-]+$"));
    if (const std::optional<TCardDate> date = ReadFrenchDate(text))
        return {QString(), VCardDate(*date)};
    if (dateLike.match(text).hasMatch())
        return {QString(), text};
    return {QStringLiteral(";VALUE=text"), EscapeVCardText(text)};
}

// A URI ("urn:uuid:…", "https://…") as it is, any other text as text.
std::pair<QString, QString> UriOrText(const QString& text)
{
    static const QRegularExpression uri(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:\\S"));
    if (uri.match(text).hasMatch())
        return {QString(), text};
    return {QStringLiteral(";VALUE=text"), EscapeVCardText(text)};
}

// The kinds of which a card holds one value: a further line of them stays in the note.
bool IsSingle(TCardLineKind kind)
{
    switch (kind) {
    case TCardLineKind::Prefix:
    case TCardLineKind::MiddleName:
    case TCardLineKind::Suffix:
    case TCardLineKind::Birthday:
    case TCardLineKind::Region:
    case TCardLineKind::Country:
    case TCardLineKind::AddressType:
        return true;
    default:
        return false;
    }
}

class TCardWriter {
public:
    explicit TCardWriter(const TContactFields& contact) : contact_(contact) { SortComments(); }

    QByteArray Card()
    {
        Line(QStringLiteral("BEGIN:VCARD"));
        Line(QStringLiteral("VERSION:4.0"));
        WriteNames();
        for (const TCardLine& nickname : Lines(TCardLineKind::Nickname))
            Text(QStringLiteral("NICKNAME"), nickname.Value);
        WriteDates();
        WriteCategories();
        Text(QStringLiteral("TEL;TYPE=cell"), Field(ccMobile));
        Text(QStringLiteral("TEL;TYPE=\"home,voice\""), Field(ccHomePhone));
        Text(QStringLiteral("TEL;TYPE=\"work,voice\""), Field(ccWorkPhone));
        Text(QStringLiteral("TEL;TYPE=fax"), Field(ccFax));
        for (const TCardLine& phone : Lines(TCardLineKind::Phone))
            Typed(QStringLiteral("TEL"), phone.Words, {QString(), EscapeVCardText(phone.Value)});
        for (const TCardLine& fax : Lines(TCardLineKind::Fax))
            Typed(QStringLiteral("TEL"), fax.Words + QStringList{QStringLiteral("fax")},
                  {QString(), EscapeVCardText(fax.Value)});
        Text(QStringLiteral("EMAIL"), Field(ccEmail));
        for (const TCardLine& email : Lines(TCardLineKind::Email))
            Typed(QStringLiteral("EMAIL"), email.Words, {QString(), EscapeVCardText(email.Value)});
        for (const TCardLine& messaging : Lines(TCardLineKind::Messaging))
            Typed(QStringLiteral("IMPP"), messaging.Words, {QString(), messaging.Value});
        WriteAddresses();
        WriteOrganisations();
        for (const TCardLine& title : Lines(TCardLineKind::Title))
            Text(QStringLiteral("TITLE"), title.Value);
        for (const TCardLine& role : Lines(TCardLineKind::Role))
            Text(QStringLiteral("ROLE"), role.Value);
        for (const TCardLine& url : Lines(TCardLineKind::Url))
            Typed(QStringLiteral("URL"), url.Words, {QString(), url.Value});
        for (const TCardLine& related : Lines(TCardLineKind::Related))
            Typed(QStringLiteral("RELATED"), related.Words, UriOrText(related.Value));
        for (const TCardLine& date : Lines(TCardLineKind::OtherDate))
            Typed(QStringLiteral("X-ABDATE"), date.Words, DateValue(date.Value));
        Text(DoorCodePropertyName(), Field(ccDoorCode));
        Text(QStringLiteral("NOTE"), notes_.join(QStringLiteral("\r\n")));
        Line(QStringLiteral("END:VCARD"));
        return card_;
    }

private:
    // A contact read from an older file may have fewer fields: the missing ones are empty.
    QString Field(TContactColumn column) const { return contact_.value(column); }
    QString Escaped(TContactColumn column) const { return EscapeVCardText(Field(column)); }

    QList<TCardLine> Lines(TCardLineKind kind) const
    {
        QList<TCardLine> lines;
        for (const TCardLine& line : known_)
            if (line.Kind == kind)
                lines += line;
        return lines;
    }
    QString Single(TCardLineKind kind) const { return Lines(kind).value(0).Value; }

    // Each line of the comments is a property the import wrote, or a line of the note.
    void SortComments()
    {
        static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
        const QString comments = Field(ccComments);
        if (comments.isEmpty())
            return;
        for (const QString& text : comments.split(lineBreak)) {
            const std::optional<TCardLine> line = ReadCommentLine(text);
            if (line && !line->Value.isEmpty() && !(IsSingle(line->Kind) && !Lines(line->Kind).isEmpty()))
                known_ += *line;
            else
                notes_ += text;
        }
    }

    void WriteNames()
    {
        const QString prefix = Single(TCardLineKind::Prefix);
        const QString middle = Single(TCardLineKind::MiddleName);
        const QString suffix = Single(TCardLineKind::Suffix);
        const QList<TCardLine> displayNames = Lines(TCardLineKind::DisplayName);
        for (const TCardLine& displayName : displayNames)
            Text(QStringLiteral("FN"), displayName.Value);
        if (displayNames.isEmpty())
            Text(QStringLiteral("FN"), FormattedNameOf(prefix, Field(ccFirstName), middle, Field(ccName), suffix));
        Line(QStringLiteral("N:") + Escaped(ccName) + u';' + Escaped(ccFirstName) + u';' + EscapedList(middle) + u';' +
             EscapedList(prefix) + u';' + EscapedList(suffix));
    }

    // The birthday, then the wedding anniversaries: one ANNIVERSARY, the others as labelled dates.
    void WriteDates()
    {
        if (const QString birthday = Single(TCardLineKind::Birthday); !birthday.isEmpty())
            Property(QString(), QStringLiteral("BDAY"), DateValue(birthday));
        bool first = true;
        for (const TCardLine& anniversary : Lines(TCardLineKind::Anniversary)) {
            if (first) {
                Property(QString(), QStringLiteral("ANNIVERSARY"), DateValue(anniversary.Value));
            } else {
                const QString group = NextGroup();
                Property(group, QStringLiteral("X-ABDATE"), DateValue(anniversary.Value));
                Property(group, GroupLabelPropertyName(), {QString(), EscapeVCardText(AnniversaryLabel())});
            }
            first = false;
        }
    }

    // The type, then the further categories.
    void WriteCategories()
    {
        QStringList categories;
        if (!Field(ccType).isEmpty())
            categories += EscapeVCardText(Field(ccType));
        for (const TCardLine& category : Lines(TCardLineKind::Category))
            categories += EscapeVCardText(category.Value);
        if (!categories.isEmpty())
            Line(QStringLiteral("CATEGORIES:") + categories.join(u','));
    }

    // The address of the columns with its region, country and type (the home unless a line says
    // another), preferred when others follow; then the others.
    void WriteAddresses()
    {
        const QList<TCardLine> others = Lines(TCardLineKind::Address);
        const QString region = Single(TCardLineKind::Region);
        const QString country = Single(TCardLineKind::Country);
        const QString type = Single(TCardLineKind::AddressType);
        if (!Field(ccAddress).isEmpty() || !Field(ccCity).isEmpty() || !Field(ccZip).isEmpty() || !region.isEmpty() ||
            !country.isEmpty()) {
            const QStringList words =
                type.isEmpty() ? QStringList{QStringLiteral("domicile")} : type.split(QStringLiteral(", "));
            const QString value = QStringLiteral(";;") + Escaped(ccAddress) + u';' + Escaped(ccCity) + u';' +
                                  EscapeVCardText(region) + u';' + Escaped(ccZip) + u';' + EscapeVCardText(country);
            Typed(QStringLiteral("ADR"), words, {others.isEmpty() ? QString() : QStringLiteral(";PREF=1"), value});
        } else if (!type.isEmpty()) {
            notes_ += CommentLine(TCardLine{TCardLineKind::AddressType, {}, type}); // no address to give it to
        }
        for (const TCardLine& other : others) {
            const TPostalAddress parts = ReadAddressLineValue(other.Value);
            const QString value = QStringLiteral(";;") + EscapeVCardText(parts.Street) + u';' +
                                  EscapeVCardText(parts.Locality) + u';' + EscapeVCardText(parts.Region) + u';' +
                                  EscapeVCardText(parts.Code) + u';' + EscapeVCardText(parts.Country);
            Typed(QStringLiteral("ADR"), other.Words, {QString(), value});
        }
    }

    // Each organisation with the units that follow it.
    void WriteOrganisations()
    {
        QList<QStringList> organisations;
        for (const TCardLine& line : known_) {
            if (line.Kind == TCardLineKind::Organisation)
                organisations += QStringList{EscapeVCardText(line.Value)};
            else if (line.Kind == TCardLineKind::Unit && organisations.isEmpty())
                organisations += QStringList{QString(), EscapeVCardText(line.Value)};
            else if (line.Kind == TCardLineKind::Unit)
                organisations.last() += EscapeVCardText(line.Value);
        }
        for (const QStringList& organisation : organisations)
            Line(QStringLiteral("ORG:") + organisation.join(u';'));
    }

    QString NextGroup() { return QStringLiteral("item%1").arg(++groups_); }

    void Line(const QString& line) { card_ += FoldedLine(line); }

    void Property(const QString& group, const QString& name, const std::pair<QString, QString>& parametersAndValue)
    {
        Line((group.isEmpty() ? QString() : group + u'.') + name + parametersAndValue.first + u':' +
             parametersAndValue.second);
    }

    // The property with the types of the French words; a word that no type says is the label of
    // a group of its own.
    void Typed(const QString& name, const QStringList& words, const std::pair<QString, QString>& parametersAndValue)
    {
        const TVCardTypes types = VCardTypesOf(words);
        QString parameters;
        if (types.Types.size() == 1)
            parameters = QStringLiteral(";TYPE=") + types.Types.first();
        else if (types.Types.size() > 1)
            parameters = QStringLiteral(";TYPE=\"") + types.Types.join(u',') + u'"';
        const QString group = types.Label.isEmpty() ? QString() : NextGroup();
        Property(group, name, {parameters + parametersAndValue.first, parametersAndValue.second});
        if (!group.isEmpty())
            Property(group, GroupLabelPropertyName(), {QString(), EscapeVCardText(types.Label)});
    }

    void Text(const QString& property, const QString& text)
    {
        if (!text.isEmpty())
            Line(property + u':' + EscapeVCardText(text));
    }

    const TContactFields& contact_;
    QList<TCardLine> known_; // the lines of the comments that are properties, in their order
    QStringList notes_;      // the other lines
    QByteArray card_;
    int groups_ = 0;
};

} // namespace

QByteArray ExportVCards(const QList<TContactFields>& contacts)
{
    QByteArray out;
    for (const TContactFields& contact : contacts)
        out += TCardWriter(contact).Card();
    return out;
}

} // namespace velmo
