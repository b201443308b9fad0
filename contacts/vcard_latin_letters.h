#pragma once
// Imported fields that the address book's character set, Windows-1252, cannot hold: each is
// written in Latin letters by the one converter of the program (ToWindows1252Replacing), and the
// user is shown every change before the contacts are added.
#include "contacts/vcard.h"

namespace velmo {

// The fields as the book can hold them, composed first ("e" and U+0301 give "é", no change); each
// field that had to be written in Latin letters is added to changes under the contact's index; a
// character without Latin letters (a pictograph) is left out, never made a "?".
// Throws EEncodingError only when ICU lacks its tables.
TContactFields StorableFields(const TContactFields& fields, int contact, QList<TFieldChange>& changes);

// The notice shown before the contacts are added: for each changed contact its name, then each
// changed field "Prénom : Łukasz → Lukasz" (the changed lines of the comments one by one); at
// most MaxNoticeLines such lines, then how many more there are. Empty when nothing changed.
inline constexpr int MaxNoticeLines = 30;
QString LatinLettersNotice(const TVCardImport& import);

} // namespace velmo
