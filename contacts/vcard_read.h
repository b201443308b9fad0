#pragma once
// The fields of one card: what it can fill of the columns, and the rest in the comments, one French
// line per value (vcard_comment_lines.h) after the card's notes. Nothing is made storable yet.
#include "contacts/vcard.h"
#include "contacts/vcard_properties.h"

namespace velmo {

TContactFields ReadCard(const QList<TVCardProperty>& properties);

} // namespace velmo
