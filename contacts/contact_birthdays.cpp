#include "contacts/contact_birthdays.h"

#include "contacts/contact_columns.h"
#include "contacts/csv_table.h"
#include "contacts/vcard_comment_lines.h"
#include "contacts/vcard_dates.h"

namespace velmo {

namespace {

std::optional<TCardDate> BirthdayOf(const QString& comments)
{
    for (const QString& text : comments.split(QStringLiteral("\r\n"))) {
        const std::optional<TCardLine> line = ReadCommentLine(text);
        if (line && line->Kind == TCardLineKind::Birthday)
            return ReadFrenchDate(line->Value); // the one the export writes as BDAY
    }
    return std::nullopt;
}

} // namespace

QList<TContactBirthday> ContactBirthdays(const QStringList& storedLines)
{
    QList<TContactBirthday> birthdays;
    for (const QString& line : storedLines) {
        const QStringList fields = line.split(u';');
        const QString name = (TCSVTable::Unescape(fields.value(ccFirstName)).trimmed() + u' ' +
                              TCSVTable::Unescape(fields.value(ccName)).trimmed())
                                 .trimmed();
        if (name.isEmpty())
            continue;
        if (const std::optional<TCardDate> date = BirthdayOf(TCSVTable::Unescape(fields.value(ccComments))))
            birthdays += TContactBirthday{name, date->Day, date->Month, date->Year};
    }
    return birthdays;
}

} // namespace velmo
