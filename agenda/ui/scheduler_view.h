#pragma once
// The painted view of the scheduler: the time grid of the day and week views or the day cells of
// the multi-week and month views, with the occurrences of the period. The mouse and the keys
// select, create, move and resize; the view says what the user asked and the scheduler does it.
#include "agenda/appointment.h"
#include "agenda/ui/scheduler_layout.h"
#include "agenda/ui/scheduler_look.h"
#include "agenda/ui/scheduler_placement.h"

#include <QAbstractScrollArea>
#include <QDateTime>
#include <QTimeZone>
#include <functional>

namespace velmo {

// What lies under a point of the view.
struct TSchedulerHit {
    enum class TKind { None, Slot, AllDay, Cell, Item };
    TKind Kind = TKind::None;
    int Day = -1;          // of the period
    int Minute = 0;        // Slot: its start; Item of the time grid: the minute under the point
    int Occurrence = -1;   // Item
    bool ByDays = false;   // Item: a bar or a cell's line, which moves by whole days
    bool BottomEdge = false;
};

class TSchedulerView : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TSchedulerView(QWidget* parent = nullptr);

    // Called before the view paints or answers the user, to bring its occurrences up to date.
    void SetFreshener(std::function<void()> freshen) { freshen_ = std::move(freshen); }
    // Shows the occurrences of the period in that kind of view, timed ones at their times in zone.
    void Show(TSchedulerViewKind kind, const TPeriod& period, QList<TOccurrence> occurrences, const QTimeZone& zone);
    void SetLook(const TLookStyle& look, bool native);

    const TPeriod& Period() const { return period_; }
    const QList<TOccurrence>& Occurrences() const { return occurrences_; }
    TTimeGrid TimeGrid() const;
    TDayGrid DayGrid() const;
    TSchedulerHit HitAt(const QPoint& point) const;
    // The selected occurrence (index in Occurrences), or -1.
    int Selected() const;
    // The moment a day of the period and a minute of it stand for.
    QDateTime Moment(int day, int minute) const;

signals:
    void NewRequested(const QDateTime& start, const QDateTime& end, bool allDay);
    void OpenRequested(int occurrence);
    void MoveRequested(int occurrence, const QDateTime& start, const QDateTime& end);
    void ResizeRequested(int occurrence, const QDateTime& end);
    void DeleteRequested(int occurrence);
    void MenuRequested(const TSchedulerHit& hit, const QPoint& globalPos);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    enum class TGesture { None, Range, Move, Resize };
    struct TTarget {
        QDateTime Start;
        QDateTime End;
    };

    void Freshen() const;
    void UpdateScrollBar();
    void Select(int occurrence);
    // The slot or day under a point, items ignored, kept inside the view.
    TSchedulerHit PlaceAt(const QPoint& point) const;
    // The range of the gesture Range: start, end and whether it is all-day.
    TTarget RangeTarget(bool& allDay) const;
    TTarget MoveTarget() const;
    TTarget ResizeTarget() const;

    void PaintTimeView(QPainter& painter) const;
    void PaintTimeGrid(QPainter& painter, const TTimeGrid& grid) const;
    void PaintAllDayStrip(QPainter& painter, const TTimeGrid& grid, int selected) const;
    void PaintTimeHeaders(QPainter& painter, const TTimeGrid& grid) const;
    void PaintDayView(QPainter& painter) const;
    void PaintCell(QPainter& painter, const TDayGrid& grid, int cell, int selected) const;
    void PaintRangeAndTarget(QPainter& painter) const;
    // Marks the days or the times from start to end as the view shows them.
    void PaintSpan(QPainter& painter, const TTarget& span, bool allDay) const;
    // An appointment's box with its time (none, text or clock face), caption and location.
    enum class TTimeShown { None, Text, Clock };
    void PaintAppointment(QPainter& painter, const QRect& rect, int occurrence, TTimeShown time, bool selected) const;
    const QWidget* NativeWidget() const;

    std::function<void()> freshen_;
    TSchedulerViewKind kind_ = TSchedulerViewKind::Day;
    TPeriod period_;
    QList<TOccurrence> occurrences_;
    QTimeZone zone_;
    TTimePlacement timePlacement_;
    TCellPlacement cellPlacement_;
    TLookStyle look_;
    bool native_ = false;

    QString selectedUid_;
    QDateTime selectedStart_; // the original start of a series' occurrence

    TGesture gesture_ = TGesture::None;
    TSchedulerHit pressHit_;
    QPoint pressPoint_;
    QPoint pointer_;
    bool dragging_ = false;
    bool afterDoubleClick_ = false;
    bool followMorning_ = true; // the day stays scrolled to the morning until the user scrolls
    bool scrolling_ = false;
};

} // namespace velmo
