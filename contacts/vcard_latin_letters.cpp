#include "contacts/vcard_latin_letters.h"

#include "common/text_file.h"
#include "contacts/contact_columns.h"

#include <algorithm>

namespace velmo {

namespace {

QString ContactName(const TContactFields& fields)
{
    const QString name = (fields.value(ccFirstName) + u' ' + fields.value(ccName)).trimmed();
    return name.isEmpty() ? QStringLiteral("(sans nom)") : name;
}

// "Column : before → after" for each line that changed (a one-line field is one line).
QStringList ChangedLines(const QString& column, const QString& before, const QString& after)
{
    const QStringList beforeLines = before.split(QStringLiteral("\r\n"));
    const QStringList afterLines = after.split(QStringLiteral("\r\n"));
    QStringList lines;
    for (qsizetype i = 0; i < beforeLines.size(); ++i)
        if (beforeLines[i] != afterLines.value(i))
            lines += QStringLiteral("    %1 : %2 → %3").arg(column, beforeLines[i], afterLines.value(i));
    return lines;
}

} // namespace

TContactFields StorableFields(const TContactFields& fields, int contact, QList<TFieldChange>& changes)
{
    TContactFields storable = fields;
    for (int column = 0; column < storable.size(); ++column) {
        const QString composed = storable[column].normalized(QString::NormalizationForm_C);
        storable[column] = FromWindows1252(ToWindows1252Replacing(composed, TUnheldCharacter::Dropped).Bytes);
        // A field of one line loses the blank that a character left out leaves at its end.
        if (storable[column] != composed && column != ccComments)
            storable[column] = storable[column].trimmed();
        if (storable[column] != composed)
            changes += TFieldChange{contact, column, composed};
    }
    return storable;
}

QString LatinLettersNotice(const TVCardImport& import)
{
    if (import.Changes.isEmpty())
        return {};
    const QStringList columns = ContactColumnNames();
    QStringList lines;
    int contact = -1;
    for (const TFieldChange& change : import.Changes) {
        const TContactFields& fields = import.Contacts.value(change.Contact);
        if (change.Contact != contact)
            lines += QStringLiteral("« %1 »").arg(ContactName(fields));
        contact = change.Contact;
        lines += ChangedLines(columns.value(change.Column), change.Read, fields.value(change.Column));
    }
    QString notice = QStringLiteral("Le carnet d'adresses ne peut pas enregistrer certains caractères de ces fiches ; "
                                    "ils seront écrits en lettres latines, ou omis quand ils n'en ont pas :\n\n");
    const qsizetype shown = std::min<qsizetype>(lines.size(), MaxNoticeLines);
    notice += lines.mid(0, shown).join(u'\n');
    if (lines.size() > shown)
        notice += QStringLiteral("\n… et %1 autres lignes.").arg(lines.size() - shown);
    return notice;
}

} // namespace velmo
