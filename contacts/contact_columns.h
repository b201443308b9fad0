#pragma once
// The columns of the address book, in the order of "contacts.dat".
#include <QList>
#include <QStringList>

namespace velmo {

enum TContactColumn {
    ccName,
    ccFirstName,
    ccType,
    ccMobile,
    ccHomePhone,
    ccWorkPhone,
    ccFax,
    ccEmail,
    ccDoorCode, // also the reference of letters
    ccAddress,
    ccZip,
    ccCity,
    ccComments,
    ContactColumnCount
};

// "Nom", "Prénom", "Type", "Mobile", "Tél. perso", "Tél. prof.", "Fax", "E-mail", "Code porte",
// "Adresse", "Code postal", "Ville", "Commentaires".
QStringList ContactColumnNames();
// The table columns the contacts grid shows: name, first name, mobile, home and work telephone.
QList<int> ContactGridColumns();

} // namespace velmo
