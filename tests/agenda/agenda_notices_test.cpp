// The agenda's sentences about its file: the events it could not read, and a merge with the
// changes of another writer.
#include "agenda/agenda_notices.h"
#include "support/qstring_printer.h"

#include <gtest/gtest.h>

namespace velmo {
namespace {

// This name goes between the « » of the expected sentences in the first three tests; the import
// test passes a name of its own.
const QString File = QStringLiteral("scheduler.dat");

// There is one reason per unread event, so the count is the length of the list, while the
// parentheses give each distinct reason once, in the order first met. Three reasons of which the
// first and third are equal give « 3 rendez-vous » and two texts.
TEST(AgendaNotices, EventsNotRead)
{
    const struct {
        QStringList reasons;
        const char* notice;
    } cases[] = {
        {{"date de début illisible"},
         "1 rendez-vous de « scheduler.dat » n'a pas pu être lu (date de début illisible) ; il reste dans le fichier."},
        {{"date de début illisible", "date de début illisible"},
         "2 rendez-vous de « scheduler.dat » n'ont pas pu être lus (date de début illisible) ; ils restent dans le "
         "fichier."},
        {{"date de début illisible", "composant mal formé", "date de début illisible"},
         "3 rendez-vous de « scheduler.dat » n'ont pas pu être lus (date de début illisible, composant mal formé) ; ils "
         "restent dans le fichier."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UnreadAppointmentsNotice(File, c.reasons), QString::fromUtf8(c.notice));
}

// Equal entries are not merged here, unlike the reasons above: up to three properties are named
// and a fourth becomes « … », even when it repeats a name already shown. An empty list gives an
// empty text, not a sentence about zero properties.
TEST(AgendaNotices, PropertiesTooLargeToRead)
{
    const THeldProperty notes{"DESCRIPTION", QStringLiteral("Notes")};
    // The null title makes the sentence say « d'un rendez-vous sans titre » in place of a quoted
    // name.
    const THeldProperty untitled{"ATTENDEE", QString()};
    const struct {
        QList<THeldProperty> held;
        const char* notice;
    } cases[] = {
        {{}, ""},
        {{notes},
         "1 propriété de « scheduler.dat » est trop grande pour être lue (plus de 1 Mo ou de 100 paramètres : "
         "DESCRIPTION de « Notes ») ; elle reste dans le fichier."},
        {{notes, untitled, notes, notes},
         "4 propriétés de « scheduler.dat » sont trop grandes pour être lues (plus de 1 Mo ou de 100 paramètres : "
         "DESCRIPTION de « Notes », ATTENDEE d'un rendez-vous sans titre, DESCRIPTION de « Notes », …) ; elles restent "
         "dans le fichier."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HeldPropertiesNotice(File, c.held), QString::fromUtf8(c.notice));
}

// A part whose count is zero is left out, and the noun « rendez-vous » goes with the first part,
// so two removals alone read « 2 supprimés ». The conflict count is the number of copies, of which
// three at most are named. With nothing to report, the sentence ends differently instead of
// listing nothing.
TEST(AgendaNotices, AMerge)
{
    const auto merge = [](int taken, int removed, QStringList copies) {
        TAgendaMerge merged;
        merged.Taken = taken;
        merged.Removed = removed;
        merged.Copies = std::move(copies);
        return merged;
    };
    const struct {
        TAgendaMerge merge;
        const char* notice;
    } cases[] = {
        {merge(3, 0, {"Réunion (conflit)"}),
         "« scheduler.dat » a été modifié par un autre programme : 3 rendez-vous repris, 1 en conflit gardé en double "
         "(« Réunion (conflit) »)."},
        {merge(1, 1, {}), "« scheduler.dat » a été modifié par un autre programme : 1 rendez-vous repris, 1 supprimé."},
        {merge(0, 2, {}), "« scheduler.dat » a été modifié par un autre programme : 2 supprimés."},
        {merge(0, 0, {"a (conflit)", "b (conflit)", "c (conflit)", "d (conflit)"}),
         "« scheduler.dat » a été modifié par un autre programme : 4 en conflit gardés en double (« a (conflit) », "
         "« b (conflit) », « c (conflit) », …)."},
        {merge(0, 0, {}), "« scheduler.dat » a été modifié par un autre programme ; aucun rendez-vous n'en est changé."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MergeNotice(File, c.merge), QString::fromUtf8(c.notice));
}

} // namespace
TEST(AgendaNotices, WhatAnImportLeavesOut)
{
    // An event that could not be read appears twice in these parts: its block among the others,
    // and its reason in the second list.
    const auto kept = [](QList<QByteArray> blocks, QStringList reasons) {
        TKeptParts parts;
        parts.Blocks = std::move(blocks);
        parts.UnreadReasons = std::move(reasons);
        return parts;
    };
    // The component name after BEGIN decides how a block is counted: tasks, journal notes, or «
    // autre élément » for a name such as X-AUTRE. The unread VEVENT must not fall into that last
    // group, because its reason already gives it a sentence of its own. The participle agrees with
    // the whole list: « importées » for tasks and notes, « importés » once an « élément » joins
    // them.
    const QByteArray task = "BEGIN:VTODO\r\nUID:t\r\nEND:VTODO\r\n";
    const QByteArray journal = "BEGIN:VJOURNAL\r\nUID:j\r\nEND:VJOURNAL\r\n";
    const QByteArray other = "BEGIN:X-AUTRE\r\nEND:X-AUTRE\r\n";
    const QByteArray unread = "BEGIN:VEVENT\r\nUID:e\r\nEND:VEVENT\r\n";
    const struct {
        TKeptParts kept;
        const char* notice;
    } cases[] = {
        {kept({}, {}), ""},
        {kept({task}, {}), "1 tâche de « x.ics » n'est pas importée : l'agenda ne tient que des rendez-vous."},
        {kept({task, journal, task, task}, {}),
         "3 tâches et 1 note de journal de « x.ics » ne sont pas importées : l'agenda ne tient que des rendez-vous."},
        {kept({task, other}, {}),
         "1 tâche et 1 autre élément de « x.ics » ne sont pas importés : l'agenda ne tient que des rendez-vous."},
        {kept({unread, task}, {"date de début illisible"}),
         "1 rendez-vous de « x.ics » n'a pas pu être lu (date de début illisible) ; il n'est pas importé. "
         "1 tâche de « x.ics » n'est pas importée : l'agenda ne tient que des rendez-vous."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeftOutOfImportNotice(QStringLiteral("x.ics"), c.kept), QString::fromUtf8(c.notice));
}

} // namespace velmo
