#pragma once
// What the agenda tells the user about its file, in French.
#include "agenda/agenda_content.h"
#include "agenda/agenda_merge.h"

#include <QString>
#include <QStringList>

namespace velmo {

// The events of the file not read, one reason each: "2 rendez-vous de « scheduler.dat » n'ont pas
// pu être lus (date de début illisible) ; ils restent dans le fichier.", each reason once, joined
// by ", ".
QString UnreadAppointmentsNotice(const QString& fileName, const QStringList& reasons);

// What an import leaves out of its file, or empty: its events not read ("1 rendez-vous de
// « x.ics » n'a pas pu être lu (date de début illisible) ; il n'est pas importé.") and its other
// components by kind ("3 tâches et 1 note de journal de « x.ics » ne sont pas importées : l'agenda
// ne tient que des rendez-vous.").
QString LeftOutOfImportNotice(const QString& fileName, const TKeptParts& kept);

// The properties too large to be read: "1 propriété de « scheduler.dat » est trop grande pour être
// lue (plus de 1 Mo ou de 100 paramètres : DESCRIPTION de « Notes ») ; elle reste dans le
// fichier.", the first three named. Empty when there is none.
QString HeldPropertiesNotice(const QString& fileName, const QList<THeldProperty>& held);
// The same for a file imported: "… ; elle n'est pas importée."
QString HeldImportNotice(const QString& fileName, const QList<THeldProperty>& held);

// What a merge with the file changed by another writer did: "« scheduler.dat » a été modifié par
// un autre programme : 3 rendez-vous repris, 1 supprimé, 1 en conflit gardé en double
// (« Réunion (conflit) »)."
QString MergeNotice(const QString& fileName, const TAgendaMerge& merge);

} // namespace velmo
