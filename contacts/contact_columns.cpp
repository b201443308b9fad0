#include "contacts/contact_columns.h"

namespace velmo {

QStringList ContactColumnNames()
{
    return {QStringLiteral("Nom"),        QStringLiteral("Prénom"),      QStringLiteral("Type"),
            QStringLiteral("Mobile"),     QStringLiteral("Tél. perso"),  QStringLiteral("Tél. prof."),
            QStringLiteral("Fax"),        QStringLiteral("E-mail"),      QStringLiteral("Code porte"),
            QStringLiteral("Adresse"),    QStringLiteral("Code postal"), QStringLiteral("Ville"),
            QStringLiteral("Commentaires")};
}

QList<int> ContactGridColumns()
{
    return {ccName, ccFirstName, ccMobile, ccHomePhone, ccWorkPhone};
}

} // namespace velmo
