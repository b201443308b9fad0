// The scheduler's right-click menus.
#include "agenda/ui/scheduler_menu.h"

#include "agenda/alarm_choice.h"
#include "agenda/alarm_labels.h"

#include <QActionGroup>
#include <QMenu>

namespace velmo {

void RunAppointmentMenu(QWidget* parent, const TAppointment& item, const QTimeZone& zone, const QPoint& globalPos,
                        const TAppointmentMenuHandlers& handlers)
{
    QMenu menu(parent);
    QObject::connect(menu.addAction(QStringLiteral("&Ouvrir")), &QAction::triggered, &menu, handlers.Open);
    QObject::connect(menu.addAction(QStringLiteral("&Supprimer")), &QAction::triggered, &menu, handlers.Delete);
    menu.addSeparator();

    QMenu* alarm = menu.addMenu(QStringLiteral("&Alarme"));
    auto* labels = new QActionGroup(alarm);
    const std::optional<int> current = ShownAlarmLabel(item);
    for (int i = 0; i < AlarmLabels().size(); ++i) {
        const TAlarmLabel& label = AlarmLabels()[i];
        QAction* action = alarm->addAction(label.Caption);
        action->setCheckable(true);
        action->setChecked(i == current);
        labels->addAction(action);
        QObject::connect(action, &QAction::triggered, &menu, [&handlers, color = label.Color] { handlers.Label(color); });
    }
    // Reminders that no label gives: said, ticked, and left as they are when chosen.
    if (!current) {
        QAction* custom = alarm->addAction(CustomAlarmCaption(item, zone));
        custom->setCheckable(true);
        custom->setChecked(true);
        labels->addAction(custom);
    }

    QMenu* availability = menu.addMenu(QStringLiteral("&Disponibilité"));
    auto* states = new QActionGroup(availability);
    for (TAvailability state : {TAvailability::Free, TAvailability::Tentative, TAvailability::Busy, TAvailability::OutOfOffice}) {
        QAction* action = availability->addAction(AvailabilityCaption(state));
        action->setCheckable(true);
        action->setChecked(state == item.State);
        states->addAction(action);
        QObject::connect(action, &QAction::triggered, &menu, [&handlers, state] { handlers.Availability(state); });
    }
    menu.exec(globalPos);
}

void RunSlotMenu(QWidget* parent, const QPoint& globalPos, const TSlotMenuHandlers& handlers)
{
    QMenu menu(parent);
    QObject::connect(menu.addAction(QStringLiteral("&Nouveau rendez-vous")), &QAction::triggered, &menu,
                     handlers.NewAppointment);
    QObject::connect(menu.addAction(QStringLiteral("Nouveau rendez-vous sur la &journée")), &QAction::triggered,
                     &menu, handlers.NewAllDay);
    menu.exec(globalPos);
}

} // namespace velmo
