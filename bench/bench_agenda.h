#pragma once
// An agenda of 2,000 appointments (or `count`) around 2026, a tenth of them recurring (daily, weekly, monthly,
// yearly; some since 2016, some for a number of times), with subjects, places and alarms.
#include "agenda/alarm_labels.h"
#include "agenda/appointment.h"

#include <QList>
#include <QTimeZone>

inline QList<velmo::TAppointment> BenchAgenda(const QTimeZone& zone, int count = 2000)
{
    using namespace velmo;
    const QStringList subjects = {"Réunion", "Dentiste", "Piscine", "Déjeuner avec Hélène", "Garage", "Cours de piano"};
    const QStringList places = {"Lyon", "Bureau", "", "Mairie", "Café de la gare"};
    QList<TAppointment> agenda;
    for (int i = 0; i < count; ++i) {
        TAppointment item;
        item.Uid = QStringLiteral("bench-%1@velmo").arg(i);
        item.Caption = subjects[i % subjects.size()] + QStringLiteral(" n° ") + QString::number(i);
        item.Location = places[i % places.size()];
        item.Message = i % 3 ? QString() : QStringLiteral("Apporter le dossier.\nRappeler la veille.");
        const QDate day = QDate(2026, 1, 1).addDays((i * 37) % 730);
        item.AllDay = i % 17 == 0;
        item.Start = item.AllDay ? day.startOfDay(zone) : QDateTime(day, QTime(8 + i % 10, (i % 4) * 15), zone);
        item.End = item.AllDay ? item.Start.addDays(1) : item.Start.addSecs(1800 * (1 + i % 4));
        item.LabelColor = AlarmLabels()[i % AlarmLabels().size()].Color;
        item.State = static_cast<TAvailability>(i % 4);
        if (i % 10 == 0) {
            const TRecurrenceKind kinds[] = {TRecurrenceKind::Daily, TRecurrenceKind::Weekly, TRecurrenceKind::Monthly,
                                             TRecurrenceKind::Yearly};
            item.Recurrence.Kind = kinds[(i / 10) % 4];
            item.Recurrence.Interval = 1 + (i / 40) % 2;
            if (i % 30 == 0) {
                item.Start = item.Start.addYears(-10);
                item.End = item.End.addYears(-10);
            }
            if (i % 50 == 0) {
                item.Recurrence.End = TRecurrenceEnd::AfterCount;
                item.Recurrence.Count = 20;
            }
            if (item.Recurrence.Kind == TRecurrenceKind::Weekly)
                item.Recurrence.WeekDays = {1, 3, 5};
            item.Exceptions = {item.Start.addDays(7)};
        }
        agenda.append(item);
    }
    return agenda;
}
