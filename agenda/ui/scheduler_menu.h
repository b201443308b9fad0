#pragma once
// The scheduler's right-click menus: of an appointment ("&Ouvrir", "&Supprimer", the "&Alarme" and
// "&Disponibilité" submenus) and of a free slot ("&Nouveau rendez-vous", "Nouveau rendez-vous sur
// la &journée"). Each entry runs its handler when chosen.
#include "agenda/appointment.h"

#include <QPoint>
#include <QString>
#include <QTimeZone>
#include <functional>
#include <optional>

class QWidget;

namespace velmo {

struct TAppointmentMenuHandlers {
    std::function<void()> Open;
    std::function<void()> Delete;
    std::function<void(const std::optional<TRgb>& label)> Label;
    std::function<void(TAvailability state)> Availability;
};
// Shows the menu of the appointment at globalPos until the user chooses or leaves it; the instants
// of its reminders are said in `zone`.
void RunAppointmentMenu(QWidget* parent, const TAppointment& item, const QTimeZone& zone, const QPoint& globalPos,
                        const TAppointmentMenuHandlers& handlers);

struct TSlotMenuHandlers {
    std::function<void()> NewAppointment;
    std::function<void()> NewAllDay;
};
void RunSlotMenu(QWidget* parent, const QPoint& globalPos, const TSlotMenuHandlers& handlers);

} // namespace velmo
