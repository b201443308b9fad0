// The agenda's corpus, its expected occurrences and its known gaps, as files of the source tree.
#include "agenda/corpus_files.h"
#include "common/file_bytes.h"

#include <QDir>
#include <QRegularExpression>

namespace velmo::testing {

namespace {

QString CorpusFolder()
{
    return QStringLiteral(VELMO_SOURCE_DIR "/tests/agenda/data/corpus");
}

} // namespace

QStringList CorpusCalendars()
{
    QStringList names;
    const QStringList files = QDir(CorpusFolder()).entryList({"*.ics"}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        names << file.chopped(4);
    return names;
}

QByteArray CorpusCalendarText(const QString& name)
{
    return ReadFileBytes(CorpusFolder() + u'/' + name + QStringLiteral(".ics"));
}

TExpectedOccurrences CorpusExpected(const QString& name)
{
    TExpectedOccurrences expected;
    const QString path = CorpusFolder() + u'/' + name + QStringLiteral(".expected");
    if (!QFile::exists(path))
        return expected;
    QStringList lines = QString::fromUtf8(ReadFileBytes(path)).split(u'\n', Qt::SkipEmptyParts);
    const QStringList window = lines.value(0).split(u' ');
    if (window.size() != 3 || window[0] != QStringLiteral("WINDOW"))
        return expected;
    expected.From = QDateTime::fromString(window[1], Qt::ISODate);
    expected.To = QDateTime::fromString(window[2], Qt::ISODate);
    lines.removeFirst();
    expected.Lines = lines;
    return expected;
}

QHash<QString, TKnownGap> CorpusKnownGaps()
{
    static const QRegularExpression line(QStringLiteral(R"(^- `([^`]+)` (\w+) \(([^)]+)\): (.+)$)"));
    QHash<QString, TKnownGap> gaps;
    const QString text = QString::fromUtf8(ReadFileBytes(CorpusFolder() + QStringLiteral("/KNOWN_GAPS.md")));
    for (const QString& each : text.split(u'\n')) {
        const QRegularExpressionMatch match = line.match(each);
        if (match.hasMatch())
            gaps.insert(match.captured(1) + u' ' + match.captured(2), {match.captured(3), match.captured(4)});
    }
    return gaps;
}

QString OccurrenceField(const QString& text)
{
    QString field = text;
    field.replace(u'\\', QStringLiteral("\\\\"))
        .replace(u'\t', QStringLiteral("\\t"))
        .replace(u'\r', QStringLiteral("\\r"))
        .replace(u'\n', QStringLiteral("\\n"));
    return field;
}

} // namespace velmo::testing
