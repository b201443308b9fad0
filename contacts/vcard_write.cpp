// Writing contacts as vCard 4.0: one card per contact, the empty fields left out.
#include "contacts/contact_columns.h"
#include "contacts/vcard.h"
#include "contacts/vcard_escape.h"
#include "contacts/vcard_names.h"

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

class TCardWriter {
public:
    explicit TCardWriter(const TContactFields& contact) : contact_(contact) {}

    QByteArray Card()
    {
        Line(QStringLiteral("BEGIN:VCARD"));
        Line(QStringLiteral("VERSION:4.0"));
        Text(QStringLiteral("FN"), FormattedName());
        Line(QStringLiteral("N:") + Escaped(ccName) + u';' + Escaped(ccFirstName) + QStringLiteral(";;;"));
        Text(QStringLiteral("CATEGORIES"), Field(ccType));
        Text(QStringLiteral("TEL;TYPE=cell"), Field(ccMobile));
        Text(QStringLiteral("TEL;TYPE=\"home,voice\""), Field(ccHomePhone));
        Text(QStringLiteral("TEL;TYPE=\"work,voice\""), Field(ccWorkPhone));
        Text(QStringLiteral("TEL;TYPE=fax"), Field(ccFax));
        Text(QStringLiteral("EMAIL"), Field(ccEmail));
        if (!Field(ccAddress).isEmpty() || !Field(ccCity).isEmpty() || !Field(ccZip).isEmpty())
            Line(QStringLiteral("ADR;TYPE=home:;;") + Escaped(ccAddress) + u';' + Escaped(ccCity) + QStringLiteral(";;")
                 + Escaped(ccZip) + u';');
        Text(DoorCodePropertyName(), Field(ccDoorCode));
        Text(QStringLiteral("NOTE"), Field(ccComments));
        Line(QStringLiteral("END:VCARD"));
        return card_;
    }

private:
    // A contact read from an older file may have fewer fields: the missing ones are empty.
    QString Field(TContactColumn column) const { return contact_.value(column); }
    QString Escaped(TContactColumn column) const { return EscapeVCardText(Field(column)); }

    QString FormattedName() const
    {
        const QString name = (Field(ccFirstName) + u' ' + Field(ccName)).trimmed();
        return name.isEmpty() ? NoNameCardText() : name;
    }

    void Line(const QString& line) { card_ += FoldedLine(line); }

    void Text(const QString& property, const QString& text)
    {
        if (!text.isEmpty())
            Line(property + u':' + EscapeVCardText(text));
    }

    const TContactFields& contact_;
    QByteArray card_;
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
