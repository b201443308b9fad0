#include "contacts/vcard_text.h"

#include "contacts/vcard_escape.h"

namespace velmo {

QString OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    QStringList parts = text.split(u'\n', Qt::SkipEmptyParts);
    for (QString& part : parts)
        part = part.trimmed();
    parts.removeAll(QString());
    return parts.join(QStringLiteral(", "));
}

QString CrLfLines(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    text.replace(u'\n', QStringLiteral("\r\n"));
    return text;
}

QString JoinedNonEmpty(const QStringList& parts)
{
    QStringList kept;
    for (const QString& part : parts)
        if (!part.trimmed().isEmpty())
            kept += part.trimmed();
    return kept.join(QStringLiteral(", "));
}

QStringList Components(const QString& value)
{
    QStringList components = SplitVCardValue(value, u';');
    for (QString& component : components)
        component = UnescapeVCardText(component);
    return components;
}

QStringList ListValues(const QString& value)
{
    QStringList values;
    for (const QString& part : SplitVCardValue(value, u','))
        if (const QString text = OneLine(UnescapeVCardText(part)); !text.isEmpty())
            values += text;
    return values;
}

} // namespace velmo
