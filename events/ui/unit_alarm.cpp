#include "events/ui/unit_alarm.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

namespace velmo {

TFormAlarm::TFormAlarm(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormAlarm"));
    setWindowTitle(QStringLiteral("Alarme"));
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFixedSize(436, 299);
    QFont windowFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(11);
    setFont(windowFont);

    PanelTitle = new QLabel(QStringLiteral("Titre"), this);
    PanelTitle->setGeometry(10, 10, 416, 33);
    PanelTitle->setAlignment(Qt::AlignCenter);
    PanelTitle->setFrameStyle(QFrame::Panel | QFrame::Raised);
    PanelTitle->setLineWidth(2);
    QFont bold = windowFont;
    bold.setBold(true);
    PanelTitle->setFont(bold);

    LabelPlace = new QLabel(QStringLiteral("Lieu"), this);
    // As wide as the text below it, so that any place fits.
    LabelPlace->move(16, 56);
    LabelPlace->resize(401, LabelPlace->sizeHint().height());

    MemoMessage = new QPlainTextEdit(this);
    MemoMessage->setReadOnly(true);
    MemoMessage->setGeometry(16, 88, 401, 137);
    QPalette palette = MemoMessage->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    MemoMessage->setPalette(palette);

    ButtonOK = new QPushButton(QStringLiteral("OK"), this);
    ButtonOK->setGeometry(178, 252, 79, 29);
    connect(ButtonOK, &QPushButton::clicked, this, [this] { ButtonOKClick(); });

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

void TFormAlarm::ButtonOKClick()
{
    accept();
}

void TFormAlarm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    raise();
}

} // namespace velmo
