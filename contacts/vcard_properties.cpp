#include "contacts/vcard_properties.h"

#include "common/text_file.h"

#include <QStringDecoder>

#include <optional>

namespace velmo {

namespace {

const QByteArray QuotedPrintable = QByteArrayLiteral("QUOTED-PRINTABLE");

// The file as 8-bit text: UTF-16 (with or without its byte order mark) becomes UTF-8 and a UTF-8
// byte order mark goes.
QByteArray EightBitText(const QByteArray& data)
{
    QByteArray text = data;
    const bool littleEndian = data.startsWith("\xFF\xFE") || (data.size() >= 2 && data[0] != 0 && data[1] == 0);
    const bool bigEndian = data.startsWith("\xFE\xFF") || (data.size() >= 2 && data[0] == 0 && data[1] != 0);
    if (littleEndian || bigEndian) {
        QStringDecoder decoder(littleEndian ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        text = QString(decoder.decode(data)).toUtf8();
    }
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);
    return text;
}

// The physical lines, whatever their line ends (CR LF, LF or CR).
QList<QByteArray> PhysicalLines(QByteArray text)
{
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text.split('\n');
}

bool IsQuotedPrintableLine(const QByteArray& line)
{
    const qsizetype colon = line.indexOf(':');
    return colon > 0 && line.left(colon).toUpper().contains(QuotedPrintable);
}

bool IsEndLine(const QByteArray& line)
{
    return line.trimmed().toUpper() == "END:VCARD";
}

// Folded lines joined (the space or tab that starts a continuation goes), and quoted-printable
// values that end with "=" joined with the whole next line, the "=" removed.
QList<QByteArray> LogicalLines(const QByteArray& text)
{
    QList<QByteArray> lines;
    for (const QByteArray& line : PhysicalLines(text)) {
        if (!lines.isEmpty() && lines.last().endsWith('=') && IsQuotedPrintableLine(lines.last()) && !IsEndLine(line)) {
            lines.last().chop(1);
            lines.last() += line;
        } else if (!lines.isEmpty() && (line.startsWith(' ') || line.startsWith('\t'))) {
            lines.last() += line.mid(1);
        } else {
            lines += line;
        }
    }
    return lines;
}

struct TParameters {
    QStringList Types;
    QByteArray Encoding; // upper case
    QByteArray Charset;  // upper case
    QMap<QString, QString> Others;
};

QByteArray Unquoted(const QByteArray& value)
{
    QByteArray out = value;
    out.replace('"', QByteArray());
    return out.trimmed();
}

void ReadParameter(const QByteArray& parameter, TParameters& parameters)
{
    const qsizetype equals = parameter.indexOf('=');
    if (equals < 0) {
        const QByteArray bare = parameter.trimmed().toUpper();
        if (bare == QuotedPrintable || bare == "BASE64" || bare == "B" || bare == "8BIT" || bare == "7BIT")
            parameters.Encoding = bare;
        else if (!bare.isEmpty())
            parameters.Types += QString::fromLatin1(bare.toLower());
        return;
    }
    const QByteArray key = parameter.left(equals).trimmed().toUpper();
    const QByteArray value = Unquoted(parameter.mid(equals + 1));
    if (key == "TYPE") {
        for (const QByteArray& type : value.split(','))
            if (!type.trimmed().isEmpty())
                parameters.Types += QString::fromUtf8(type.trimmed().toLower());
    } else if (key == "ENCODING") {
        parameters.Encoding = value.toUpper();
    } else if (key == "CHARSET") {
        parameters.Charset = value.toUpper();
    } else if (!key.isEmpty()) {
        parameters.Others.insert(QString::fromLatin1(key), QString::fromUtf8(value));
    }
}

int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// "=XX" gives the byte of hexadecimal XX; any other "=" stays as it is.
QByteArray QuotedPrintableDecoded(const QByteArray& value)
{
    QByteArray out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const int high = value[i] == '=' && i + 2 < value.size() ? HexDigit(value[i + 1]) : -1;
        const int low = high >= 0 ? HexDigit(value[i + 2]) : -1;
        if (low >= 0) {
            out += static_cast<char>(high * 16 + low);
            i += 2;
        } else {
            out += value[i];
        }
    }
    return out;
}

// UTF-8, whether named or not, is recognised by its validity.
QString DecodedText(const QByteArray& bytes, const QByteArray& charset)
{
    // Texts said to be Latin-1 are read as its Windows superset, as writers of such files mean.
    if (charset == "ISO-8859-1" || charset == "ISO8859-1" || charset == "LATIN1" || charset == "WINDOWS-1252"
        || charset == "CP1252")
        return FromWindows1252(bytes);
    if (!charset.isEmpty() && charset != "UTF-8" && charset != "UTF8") {
        QStringDecoder named(charset.constData());
        if (named.isValid())
            return named.decode(bytes);
    }
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString text = utf8.decode(bytes);
    return utf8.hasError() ? FromWindows1252(bytes) : text;
}

// The end of the parameter that starts at `from` (a ";" or ":" outside quotes), or -1.
qsizetype ParameterEnd(const QByteArray& line, qsizetype from)
{
    bool quoted = false;
    for (qsizetype i = from; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        else if (!quoted && (line[i] == ';' || line[i] == ':'))
            return i;
    }
    return -1;
}

std::optional<TVCardProperty> ParsedLine(const QByteArray& line)
{
    qsizetype end = ParameterEnd(line, 0);
    if (end <= 0)
        return std::nullopt;
    const QByteArray groupAndName = line.left(end).trimmed();
    TParameters parameters;
    while (line[end] == ';') {
        const qsizetype next = ParameterEnd(line, end + 1);
        if (next < 0)
            return std::nullopt;
        ReadParameter(line.mid(end + 1, next - end - 1), parameters);
        end = next;
    }
    if (parameters.Encoding == "BASE64" || parameters.Encoding == "B")
        return std::nullopt;
    QByteArray value = line.mid(end + 1);
    if (parameters.Encoding == QuotedPrintable)
        value = QuotedPrintableDecoded(value);
    TVCardProperty property;
    const qsizetype dot = groupAndName.lastIndexOf('.');
    property.Group = dot < 0 ? QString() : QString::fromLatin1(groupAndName.left(dot).toLower());
    property.Name = QString::fromLatin1(groupAndName.mid(dot + 1).toUpper());
    property.Types = parameters.Types;
    property.Parameters = parameters.Others;
    property.Value = DecodedText(value, parameters.Charset);
    return property;
}

} // namespace

QList<TVCardProperty> ReadVCardProperties(const QByteArray& data)
{
    QList<TVCardProperty> properties;
    for (const QByteArray& line : LogicalLines(EightBitText(data)))
        if (std::optional<TVCardProperty> property = ParsedLine(line))
            properties += *property;
    return properties;
}

} // namespace velmo
