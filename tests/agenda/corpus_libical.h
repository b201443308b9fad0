#pragma once
// What libical itself reads in a calendar text, beside the agenda: the occurrences of its VEVENTs,
// and each component as canonical lines, so that two texts of the same calendar compare equal
// however their writers laid them out.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace velmo::testing {

// The occurrences of the text's VEVENTs that overlap [from, to), as CorpusExpected lines, sorted:
// each series expanded by icalcomponent_foreach_recurrence (its RRULEs, RDATEs and EXDATEs), and
// the occurrence an override's RECURRENCE-ID names replaced by the override (RFC 5545, 3.8.4.4;
// the day names it in an all-day series).
QStringList LibicalOccurrences(const QByteArray& text, const QDateTime& from, const QDateTime& to);

// A component as canonical lines: its properties but DTSTAMP, LAST-MODIFIED and SEQUENCE, each
// "NAME;PARAMETERS:value" with its parameters sorted and its times as instants in UTC (dates as
// dates, floating times as such, without the TZID and VALUE that say it; a TRIGGER without the
// RELATED=START it means by default), and the components it holds, each as one line of the same
// lines.
struct TCanonicalComponent {
    QString Key;            // "VEVENT uid", "VEVENT uid 2026-03-09T16:30:00Z" for an override
    QStringList Properties; // sorted
    QStringList Components; // sorted
    QStringList Alarms;     // the TRIGGER line of each VALARM it holds, sorted
};
// The components of the text's calendars but the VTIMEZONEs, and the calendar's own properties
// but VERSION, PRODID and CALSCALE as a component "VCALENDAR", in the text's order.
QList<TCanonicalComponent> CanonicalCalendar(const QByteArray& text);

// What `original` holds that `written` does not, one line each: a component missing, or a
// property or a component it holds not there again as it was.
QStringList NotWrittenBack(const QList<TCanonicalComponent>& original, const QList<TCanonicalComponent>& written);
// The components whose alarms differ in number or triggers.
QStringList AlarmsNotWrittenBack(const QList<TCanonicalComponent>& original, const QList<TCanonicalComponent>& written);

} // namespace velmo::testing
