#include "common/text_file.h"

#include "common/unit_strings.h"

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/uniset.h>

#include <algorithm>
#include <bitset>
#include <memory>

namespace velmo {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// A Windows-1252 converter that reports unmappable characters instead of substituting them.
ConverterPtr OpenStrictConverter()
{
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr converter(ucnv_open("windows-1252", &status));
    if (U_FAILURE(status))
        throw EEncodingError(TErrorCode::ConverterMissing);
    ucnv_setFromUCallBack(converter.get(), UCNV_FROM_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    ucnv_setToUCallBack(converter.get(), UCNV_TO_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
    return converter;
}

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The 256 characters of Windows-1252, in the order of their bytes.
QString EveryWindows1252Character()
{
    QByteArray everyByte(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte)
        everyByte[byte] = static_cast<char>(byte);
    return FromWindows1252(everyByte);
}

// The transliterator that writes in Latin letters what Windows-1252 cannot hold, and leaves alone
// the characters it holds. One per thread, so that no two threads use the same.
const icu::Transliterator& LatinLetters()
{
    thread_local const std::unique_ptr<icu::Transliterator> transliterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(
            icu::Transliterator::createInstance("Any-Latin; Latin-ASCII", UTRANS_FORWARD, status));
        if (U_FAILURE(status) || !made)
            throw EEncodingError(TErrorCode::ConverterMissing);
        icu::UnicodeSet unheld;
        for (const QChar c : EveryWindows1252Character())
            unheld.add(c.unicode());
        unheld.complement();
        made->adoptFilter(unheld.clone());
        return made;
    }();
    return *transliterator;
}

QString Transliterated(const QString& text)
{
    icu::UnicodeString unicode(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    LatinLetters().transliterate(unicode);
    return QString(reinterpret_cast<const QChar*>(unicode.getBuffer()), unicode.length());
}

} // namespace

QByteArray ToWindows1252(const QString& text)
{
    ConverterPtr converter = OpenStrictConverter();
    const auto* source = reinterpret_cast<const UChar*>(text.utf16());
    UErrorCode status = U_ZERO_ERROR;
    QByteArray out(text.size() * 2 + 1, Qt::Uninitialized);
    const int32_t length = ucnv_fromUChars(converter.get(), out.data(), out.size(), source, text.size(), &status);
    if (U_FAILURE(status))
        throw EEncodingError(TErrorCode::CharacterNotStorable, {Utf8(text)});
    out.resize(length);
    return out;
}

QString FromWindows1252(const QByteArray& bytes)
{
    ConverterPtr converter = OpenStrictConverter();
    UErrorCode status = U_ZERO_ERROR;
    QString out(bytes.size() + 1, Qt::Uninitialized);
    const int32_t length = ucnv_toUChars(converter.get(), reinterpret_cast<UChar*>(out.data()), out.size(),
                                         bytes.constData(), bytes.size(), &status);
    if (U_FAILURE(status))
        throw EEncodingError(TErrorCode::TextUnreadable);
    out.resize(length);
    return out;
}

bool FitsWindows1252(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return IsWindows1252Character(c.unicode()); });
}

bool IsWindows1252Character(char32_t code)
{
    static const std::bitset<0x10000> held = [] {
        std::bitset<0x10000> characters;
        for (const QChar c : EveryWindows1252Character())
            characters.set(c.unicode());
        return characters;
    }();
    return code < held.size() && held.test(code);
}

TWindows1252Text ToWindows1252Replacing(const QString& text, TUnheldCharacter unheld)
{
    if (FitsWindows1252(text))
        return {ToWindows1252(text), 0};
    const QString composed = text.normalized(QString::NormalizationForm_C);
    int replaced = 0;
    ForEachCodePoint(composed, [&](char32_t code, QStringView) {
        if (!IsWindows1252Character(code))
            ++replaced;
    });
    QString kept;
    ForEachCodePoint(Transliterated(composed), [&](char32_t code, QStringView units) {
        if (IsWindows1252Character(code))
            kept += units;
        else if (unheld == TUnheldCharacter::Question)
            kept += QLatin1Char('?');
    });
    return {ToWindows1252(kept), replaced};
}

QByteArray TextBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        bytes += ToWindows1252(line);
        bytes += "\r\n";
    }
    return bytes;
}

TWindows1252Text TextBytesReplacing(const QStringList& lines)
{
    TWindows1252Text text;
    for (const QString& line : lines) {
        const TWindows1252Text converted = ToWindows1252Replacing(line);
        text.Bytes += converted.Bytes;
        text.Bytes += "\r\n";
        text.Replaced += converted.Replaced;
    }
    return text;
}

QStringList ReadTextLines(const QString& path)
{
    return TextLines(ReadFileBytes(path));
}

QStringList ReadTextLines(const QString& path, TFileStamp& stamp)
{
    return TextLines(ReadFileBytes(path, stamp));
}

QStringList TextLines(const QByteArray& bytes)
{
    QString text = FromWindows1252(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // the line end of the last line
    return lines;
}

TFileStamp WriteTextLines(const QString& path, const QStringList& lines, TFileAccess access)
{
    // Encoded first, so a refused character leaves the disk untouched.
    return ReplaceFileBytes(path, TextBytes(lines), access);
}

} // namespace velmo
