#pragma once
// The scheduler: the month navigator (three months, one under the other) beside the view of the
// appointments (day, week, multi-week or month), which paints the storage's occurrences and lets
// the user create, move, resize, edit and delete them with the mouse, the keyboard and the
// right-click menu (its "&Alarme" submenu sets the alarm choice).
#include "agenda/agenda_storage.h"

#include <QDate>
#include <QWidget>

namespace velmo {

// The looks of "Style plat", "Style normal", "Style relief", "Style XP".
enum class TSchedulerLook { UltraFlat, Flat, Standard, Office2003 };
enum class TSchedulerViewKind { Day, Week, MultiWeek, Month };

class TScheduler : public QWidget {
    Q_OBJECT
public:
    // The scheduler edits the storage, which outlives it.
    explicit TScheduler(TAgendaStorage& storage, QWidget* parent = nullptr);
    ~TScheduler() override;

    void SetLook(TSchedulerLook look);
    TSchedulerLook Look() const;
    // Native style: headers and frames drawn by the desktop's widget style.
    void SetNativeStyle(bool native);
    bool NativeStyle() const;

    void SetActiveView(TSchedulerViewKind view);
    TSchedulerViewKind ActiveView() const;
    // The day the views show (the first of the week for the week view, and so on) and the
    // navigator selects.
    void GoToDate(const QDate& date);
    QDate SelectedDate() const;
    // The first and last days of the three months the navigator shows.
    QDate NavigatorFirstDay() const;
    QDate NavigatorLastDay() const;

    // Repaints after the storage changed from outside (a file loaded or imported).
    void StorageChanged();
};

} // namespace velmo
