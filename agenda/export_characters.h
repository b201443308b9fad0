#pragma once
// The characters that the XML inside the XML export and the workbook cannot hold, taken out of a
// text and counted.
#include <QString>

namespace velmo {

// A text without the characters its form cannot hold, and how many they were (code points, a lone
// surrogate half counting as one).
struct TKeptText {
    QString Text;
    int Dropped = 0;
};

// The text without what XML 1.0 does not allow: the control characters other than the tab, the
// line feed and the carriage return, U+FFFE, U+FFFF and a surrogate half without its pair.
TKeptText XmlText(const QString& text);
// The text without what would spoil a workbook's cell: U+0000, which would end its text there,
// U+FFFE, U+FFFF, which would make the sheet's XML invalid, and a lone surrogate half, which would
// become "?". The other control characters stay: libxlsxwriter writes them as "_x0007_", which the
// format reads back as the character.
TKeptText WorkbookText(const QString& text);

} // namespace velmo
