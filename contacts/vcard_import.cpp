// Reading vCard files into contacts: the cards between their BEGIN and END lines, each read by
// ReadCard, its fields made storable; the cards that cannot be read are named.
#include "contacts/vcard.h"
#include "contacts/vcard_latin_letters.h"
#include "contacts/vcard_properties.h"
#include "contacts/vcard_read.h"

#include <optional>

namespace velmo {

namespace {

QString Problem(int card, const QString& what)
{
    return QStringLiteral("Fiche %1 : %2").arg(card).arg(what);
}

bool IsCardBoundary(const TVCardProperty& property, const QString& name)
{
    return property.Name == name && property.Value.trimmed().compare(QStringLiteral("VCARD"), Qt::CaseInsensitive) == 0;
}

void AddCard(TVCardImport& import, int number, const QList<TVCardProperty>& properties)
{
    // Judged on what the book will hold: a card of pictographs alone holds nothing.
    QList<TFieldChange> changes;
    const TContactFields fields = StorableFields(ReadCard(properties), static_cast<int>(import.Contacts.size()), changes);
    if (fields.join(QString()).trimmed().isEmpty()) {
        import.Problems += Problem(number, QStringLiteral("aucun nom ni numéro"));
        return;
    }
    import.Contacts += fields;
    import.Changes += changes;
}

} // namespace

TVCardImport ImportVCards(const QByteArray& data)
{
    TVCardImport import;
    int number = 0;
    std::optional<QList<TVCardProperty>> open; // the properties of the card being read
    for (const TVCardProperty& property : ReadVCardProperties(data)) {
        if (IsCardBoundary(property, QStringLiteral("BEGIN"))) {
            if (open)
                import.Problems += Problem(number, QStringLiteral("fin de fiche manquante"));
            open.emplace();
            ++number;
        } else if (IsCardBoundary(property, QStringLiteral("END"))) {
            if (!open) {
                import.Problems += Problem(++number, QStringLiteral("début de fiche manquant"));
                continue;
            }
            AddCard(import, number, *open);
            open.reset();
        } else if (open) {
            open->append(property);
        }
    }
    if (open)
        import.Problems += Problem(number, QStringLiteral("fin de fiche manquante"));
    return import;
}

} // namespace velmo
