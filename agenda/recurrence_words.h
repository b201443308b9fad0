#pragma once
// A series' recurrence in French words, as the editor shows a rule it cannot edit, and the names
// those words and the editor's forms are made of.
#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>
#include <QTimeZone>

namespace velmo {

// The recurrence lines of a series (RRULE, RDATE, EXRULE: kept_rule.h) in words: "Toutes les 2
// heures", "Chaque mois, le 2e et le 4e mardi", "Chaque année en mars, le dernier dimanche,
// jusqu'au 15 mars 2030 à 15:30", "Tous les jours, 10 fois", with ", et le 25 décembre 2027" for
// the RDATEs and ", sauf …" for the EXRULEs. Instants in UTC or in a zone Qt knows are shown on the
// clocks of `zone`, the others as the file gives them; an all-day series shows no time. A rule
// libical cannot read is shown as the file gives it ("FREQ=WEEKLY;INTERVAL=40000"), its
// beginning only when it is long; a list of more than five items names the first five and says
// how many others there are.
QString RecurrenceInWords(const QList<QByteArray>& lines, const QTimeZone& zone, bool allDay);

// "1er", "2e", "3e"…
QString Ordinal(int number);
// A position in a month or a list: "1er" to "4e" and beyond, "dernier" (-1), "avant-dernier" (-2),
// "3e en partant de la fin" (-3)…
QString PositionWords(int position);
// "lundi" … "dimanche", by Qt's number (Qt::Monday = 1).
QString WeekDayName(int qtDay);
// "janvier" … "décembre".
QString MonthName(int month);
// "de mars", "d'octobre".
QString OfMonth(int month);
// "15 mars 2030", "1er mars 2030".
QString DayWords(const QDate& date);

} // namespace velmo
