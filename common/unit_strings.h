#pragma once
// Small helpers shared by the whole program: text replacement and splitting, number tests and the
// scrambled form of the backup password.
#include <QString>
#include <QStringList>

namespace velmo {

QString ReplaceAll(const QString& text, const QString& pattern, const QString& replacement);
void SplitText(QStringList& list, const QString& text, const QString& separator);

bool IsNumber(const QString& text);

// "U+20AC" for the euro sign: how a refused character is named.
QString CodePointName(char32_t code);

// Calls visit(code, units) for each code point of the text, units being the one or two UTF-16
// units that write it. A surrogate half without its pair is a code point of its own (from U+D800
// to U+DFFF), which no encoding holds.
template <typename TVisit>
void ForEachCodePoint(QStringView text, TVisit visit)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            visit(char32_t(QChar::surrogateToUcs4(text[i], text[i + 1])), text.mid(i, 2));
            ++i;
        } else {
            visit(char32_t(text[i].unicode()), text.mid(i, 1));
        }
    }
}

// The text with a-z upper-cased, or A-Z lower-cased; every other character, accented letters
// included, kept.
QString UpperAsciiLetters(QString text);
QString LowerAsciiLetters(QString text);
// A whole decimal number (blanks around it allowed); throws EConvertError (TErrorCode::NotAnInteger)
// naming the text otherwise.
int StrToInt(const QString& text);

// The scrambling key: 64 upper-case hexadecimal digits of which the first five take part. The
// program reads it from the setting "PasswordKey" at start; the built-in value is the default.
inline constexpr int PasswordKeyUsedLength = 5;
QString BuiltInPasswordKey();
bool SetPasswordKey(const QString& key); // false (and no change) for a key shorter than five characters

QByteArray XorWithKey(const QByteArray& text);
QString BytesToHex(const QByteArray& bytes);
QByteArray HexToBytes(const QString& text); // throws EConvertError on a pair that is not hexadecimal
QString EncodePassword(const QString& password);
QString DecodePassword(const QString& stored);

} // namespace velmo
