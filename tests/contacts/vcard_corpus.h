#pragma once
// The corpus of vCard files in tests/contacts/vcard/ and the text that says what the import reads
// from each: "name.vcf" beside "name.expected". A new case is a new pair of files.
#include "common/file_bytes.h"
#include "contacts/contact_columns.h"
#include "contacts/vcard.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace velmo::testing {

inline QString CorpusFolder()
{
    return QStringLiteral(VELMO_SOURCE_DIR "/tests/contacts/vcard/");
}

// The names of the ".vcf" files of the corpus, sorted.
inline QStringList CorpusFiles()
{
    return QDir(CorpusFolder()).entryList({QStringLiteral("*.vcf")}, QDir::Files, QDir::Name);
}

inline QByteArray CorpusFile(const QString& name)
{
    return ReadFileBytes(CorpusFolder() + name);
}

// What an import read, one line per field line: each contact "[contact]", then "Column: text"
// for each line of each field that is not empty, in the order of the columns, then "Column lu:
// text" for each line of a field as the card gave it before it was written in Latin letters, and
// an empty line; then "Problème: text" for each card not read.
inline QStringList ImportText(const TVCardImport& import)
{
    const QStringList columns = ContactColumnNames();
    const auto fieldLines = [](const QString& label, const QString& text) {
        QStringList lines;
        for (const QString& line : text.split(QStringLiteral("\r\n")))
            lines += label + u':' + (line.isEmpty() ? QString() : u' ' + line);
        return lines;
    };
    QStringList lines;
    for (qsizetype contact = 0; contact < import.Contacts.size(); ++contact) {
        lines += QStringLiteral("[contact]");
        for (int column = 0; column < ContactColumnCount; ++column)
            if (const QString field = import.Contacts[contact].value(column); !field.isEmpty())
                lines += fieldLines(columns[column], field);
        for (const TFieldChange& change : import.Changes)
            if (change.Contact == contact)
                lines += fieldLines(columns[change.Column] + QStringLiteral(" lu"), change.Read);
        lines += QString();
    }
    for (const QString& problem : import.Problems)
        lines += QStringLiteral("Problème: ") + problem;
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The lines of "name.expected" for "name.vcf", without its "#" lines (what the case shows) and
// without its last empty lines; one line that names the missing file when there is none.
inline QStringList ExpectedText(const QString& vcfName)
{
    const QString path = CorpusFolder() + vcfName.chopped(4) + QStringLiteral(".expected");
    if (!QFileInfo::exists(path))
        return {QStringLiteral("(no file ") + path + u')'};
    QString text = QString::fromUtf8(ReadFileBytes(path));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lines;
    for (const QString& line : text.split(u'\n'))
        if (!line.startsWith(u'#'))
            lines += line;
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace velmo::testing
