// The characters of the XML forms, by the rules of XML 1.0 and of libxlsxwriter.
#include "agenda/export_characters.h"

#include "common/unit_strings.h"

namespace velmo {

namespace {

bool IsSurrogateHalf(char32_t code)
{
    return code >= 0xD800 && code <= 0xDFFF;
}

bool IsXmlCharacter(char32_t code)
{
    if (code < 0x20)
        return code == u'\t' || code == u'\n' || code == u'\r';
    return !IsSurrogateHalf(code) && code != 0xFFFE && code != 0xFFFF;
}

bool IsWorkbookCharacter(char32_t code)
{
    return code < 0x20 ? code != 0 : IsXmlCharacter(code);
}

TKeptText Kept(const QString& text, bool (*isKept)(char32_t))
{
    TKeptText kept;
    kept.Text.reserve(text.size());
    ForEachCodePoint(text, [&](char32_t code, QStringView units) {
        if (isKept(code))
            kept.Text += units;
        else
            ++kept.Dropped;
    });
    return kept;
}

} // namespace

TKeptText XmlText(const QString& text)
{
    return Kept(text, IsXmlCharacter);
}

TKeptText WorkbookText(const QString& text)
{
    return Kept(text, IsWorkbookCharacter);
}

} // namespace velmo
