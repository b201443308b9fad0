#pragma once
// A label that reports a click and a read-only memo that reports a double click (hand cursor on the
// label), for the day panel's "today" shortcuts.
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace velmo {

class TClickLabel : public QLabel {
    Q_OBJECT
public:
    explicit TClickLabel(const QString& text, QWidget* parent = nullptr);
signals:
    void Clicked();
protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TDayMemo : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TDayMemo(QWidget* parent = nullptr);
signals:
    void DoubleClicked();
protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

// A line edit that reports a double click.
class TDblClickEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TDblClickEdit(QWidget* parent = nullptr);
signals:
    void DoubleClicked();
protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

} // namespace velmo
