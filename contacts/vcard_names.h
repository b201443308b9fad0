#pragma once
// Names that the writing and the reading of vCard files share.
#include <QString>
#include <QStringList>

namespace velmo {

// The formatted name written for a contact with neither name nor first name; read back, it is no name.
inline QString NoNameCardText() { return QStringLiteral("Sans nom"); }
// Our own property for the door code, which no standard property holds.
inline QString DoorCodePropertyName() { return QStringLiteral("X-VELMO-CODE-PORTE"); }
// The property that labels the other properties of its group ("item1.X-ABLabel:Maison").
inline QString GroupLabelPropertyName() { return QStringLiteral("X-ABLABEL"); }
// The label that makes a labelled date a wedding anniversary.
inline QString AnniversaryLabel() { return QStringLiteral("_$!<Anniversary>!$_"); }

// The formatted name of the parts of a name: the non-empty ones in reading order, "Dr Jean Paul
// Dupont III", or NoNameCardText when all are empty.
inline QString FormattedNameOf(const QString& prefix, const QString& firstName, const QString& middleName,
                               const QString& name, const QString& suffix)
{
    QStringList parts;
    for (const QString& part : {prefix, firstName, middleName, name, suffix})
        if (!part.trimmed().isEmpty())
            parts += part.trimmed();
    return parts.isEmpty() ? NoNameCardText() : parts.join(u' ');
}

} // namespace velmo
