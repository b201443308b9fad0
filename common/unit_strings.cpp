#include "common/unit_strings.h"

#include "common/errors/error.h"
#include "common/text_file.h"

#include <QRegularExpression>

namespace velmo {

namespace {

QString& PasswordKey()
{
    static QString key = BuiltInPasswordKey();
    return key;
}

bool IsHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

QString ReplaceAll(const QString& text, const QString& pattern, const QString& replacement)
{
    if (pattern.isEmpty())
        return text;
    QString result;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(pattern, from); at >= 0; at = text.indexOf(pattern, from)) {
        result += QStringView(text).mid(from, at - from);
        result += replacement;
        from = at + pattern.size();
    }
    result += QStringView(text).mid(from);
    return result;
}

void SplitText(QStringList& list, const QString& text, const QString& separator)
{
    list.clear();
    if (text.isEmpty())
        return;
    if (separator.isEmpty()) {
        list.append(text);
        return;
    }
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(separator, from); at >= 0; at = text.indexOf(separator, from)) {
        list.append(text.mid(from, at - from));
        from = at + separator.size();
    }
    list.append(text.mid(from));
}

int StrToInt(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(TErrorCode::NotAnInteger, {text.toStdString()},
                            "'" + text.toStdString() + "' is not a valid integer value");
    return value;
}

QString UpperAsciiLetters(QString text)
{
    for (QChar& c : text)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    return text;
}

QString LowerAsciiLetters(QString text)
{
    for (QChar& c : text)
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() - u'A' + u'a');
    return text;
}

bool IsNumber(const QString& text)
{
    static const QRegularExpression number(QStringLiteral(R"(^ *[+-]?(\d+(\.\d*)?|\.\d+)([eE][+-]?\d+)?$)"));
    return number.match(text).hasMatch();
}

QString BuiltInPasswordKey()
{
    return QStringLiteral("7C3E91A4D05B26F8E14A9C0B3D72E6F5A18C4B09E27D36F1C5A80B4E92D1F637");
}

bool SetPasswordKey(const QString& key)
{
    if (key.size() < PasswordKeyUsedLength)
        return false;
    PasswordKey() = key;
    return true;
}

QByteArray XorWithKey(const QByteArray& text)
{
    const QByteArray key = PasswordKey().left(PasswordKeyUsedLength).toLatin1();
    QByteArray result(text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        result[i] = char(text[i] ^ key[(i + 1) % PasswordKeyUsedLength]);
    return result;
}

QString BytesToHex(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

QByteArray HexToBytes(const QString& text)
{
    QByteArray result;
    for (qsizetype i = 0; i + 1 < text.size(); i += 2) {
        if (!IsHexDigit(text[i]) || !IsHexDigit(text[i + 1]))
            throw EConvertError(TErrorCode::NotHexadecimal, {text.mid(i, 2).toStdString()},
                                "'$" + text.mid(i, 2).toStdString() + "' is not a valid integer value");
        result.append(char(text.mid(i, 2).toInt(nullptr, 16)));
    }
    return result;
}

QString EncodePassword(const QString& password)
{
    return BytesToHex(XorWithKey(ToWindows1252(password)));
}

QString DecodePassword(const QString& stored)
{
    return FromWindows1252(XorWithKey(HexToBytes(stored)));
}

QString CodePointName(char32_t code)
{
    return QStringLiteral("U+%1").arg(static_cast<uint>(code), 4, 16, QLatin1Char('0')).toUpper();
}

} // namespace velmo
