#pragma once
// Stored lines of the address book that the page tests share: a few contacts, and versions of
// them changed elsewhere.
#include <QString>

namespace velmo::testing {

inline const QString Bernard = QStringLiteral("Bernard;Luc;;;;;;;;;;;");
inline const QString Dupont = QStringLiteral("Dupont;Paul;;;;;;;;;;;");
inline const QString DupontPierre = QStringLiteral("Dupont;Pierre;;;;;;;;;;;");
inline const QString DupontWithPhone = QStringLiteral("Dupont;Paul;;06 11 22 33 44;;;;;;;;;");
inline const QString Martin = QStringLiteral("Martin;Zoé;;;;;;;;;;;");
inline const QString MartinWithPhone = QStringLiteral("Martin;Zoé;;06 11 22 33 44;;;;;;;;;");
inline const QString Roy = QStringLiteral("Roy;Léa;;;;;;;;;;;");
inline const QString Petit = QStringLiteral("Petit;Max;;;;;;;;;;;");

} // namespace velmo::testing
