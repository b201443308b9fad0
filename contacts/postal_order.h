#pragma once
// The order of the postal-code table: the French order of texts, case-sensitive, as the collator
// gives it, with a shortcut for the common case that keeps exactly the same order.
#include <QString>

namespace velmo {

// Negative, zero or positive as a sorts before, with or after b. Two texts that differ first by
// a digit within their leading digits (two codes, or a code and a code being typed) are ordered
// by that digit without asking the collator, which orders digits by their value. Texts the
// collator holds equal are ordered by their characters' codes, so that only identical texts
// compare equal.
int ComparePostalEntries(const QString& a, const QString& b);

} // namespace velmo
