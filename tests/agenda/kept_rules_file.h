#pragma once
// The calendar whose rules and instants the agenda must write back as it read them
// (data/kept_rules.ics, laid out as this writer lays a calendar out), and texts compared with it.
#include "common/file_bytes.h"

#include <QByteArray>
#include <QList>
#include <algorithm>

namespace velmo::testing {

inline QByteArray KeptRulesFile()
{
    return ReadFileBytes(QStringLiteral(VELMO_SOURCE_DIR "/tests/agenda/data/kept_rules.ics"));
}

// The text, its folding and line ends as they are, without its VTIMEZONEs (the writer takes them
// from the system's zone data) and without the property lines of those names.
inline QByteArray WithoutLines(const QByteArray& text, const QList<QByteArray>& names)
{
    QByteArray kept;
    bool inZone = false;
    for (const QByteArray& line : text.split('\n')) {
        inZone = inZone || line.startsWith("BEGIN:VTIMEZONE");
        const bool named = std::any_of(names.cbegin(), names.cend(), [&](const QByteArray& name) {
            return line.startsWith(name + ':') || line.startsWith(name + ';');
        });
        if (!inZone && !named && !line.isEmpty())
            kept += line + '\n';
        inZone = inZone && !line.startsWith("END:VTIMEZONE");
    }
    return kept;
}

} // namespace velmo::testing
