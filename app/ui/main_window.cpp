#include "app/ui/main_window.h"

#include "agenda/ui/agenda_page.h"
#include "app/parameters/parameters_page.h"
#include "app/ui/tray_icon.h"
#include "common/ui/anchors.h"
#include "contacts/ui/contacts_page.h"
#include "dayview/ui/day_panel.h"
#include "dayview/ui/ephemeris_page.h"
#include "events/reminders.h"
#include "events/ui/celebrations_page.h"
#include "events/ui/unit_alarm.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>

namespace velmo {

namespace {

// Client area of the designed window; also its minimum size.
const QSize DesignClient(772, 556);

QFont WindowFont()
{
    const QString family = QFontDatabase::families().contains(QStringLiteral("Tahoma")) ? QStringLiteral("Tahoma")
                                                                                         : QStringLiteral("DejaVu Sans");
    QFont font(family);
    font.setPixelSize(11);
    return font;
}

QTimer* MakeTimer(int intervalMs, bool singleShot, QObject* parent)
{
    auto* timer = new QTimer(parent);
    timer->setInterval(intervalMs);
    timer->setSingleShot(singleShot);
    return timer;
}

} // namespace

TFormMain::TFormMain(const QString& programFolder, const QString& iniPath, const QString& readOnlyReason,
                     QWidget* parent)
    : QWidget(parent), iniPath_(iniPath)
{
    state_.ProgramFolder = programFolder;
    state_.ReadOnlyReason = readOnlyReason;
    BuildWindow();
    FormCreate();
}

TFormMain::~TFormMain()
{
    // The pages refer to the shared state: they go before it does.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

void TFormMain::BuildWindow()
{
    setObjectName(QStringLiteral("FormMain"));
    setWindowTitle(QStringLiteral("Velmo"));
    setFont(WindowFont());
    resize(DesignClient);
    setMinimumSize(DesignClient);
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());

    anchors_ = new TAnchors(this, DesignClient);
    BuildTabs();
    alarmWindow_ = std::make_unique<TFormAlarm>();
    FormAlarm = alarmWindow_.get();
    Panel3->SetAlarmPresenter([this](const TAlarmNotice& notice) { ShowAgendaAlarm(notice); });

    PanelVelmo = new TDayPanel(state_, dayView_, this);
    PanelVelmo->setObjectName(QStringLiteral("PanelVelmo"));
    PanelVelmo->setGeometry(12, 44, 249, 484);
    anchors_->Add(PanelVelmo, akLeft | akTop | akBottom);

    PanelMain = new QFrame(this);
    PanelMain->setObjectName(QStringLiteral("PanelMain"));
    PanelMain->setGeometry(268, 44, 489, 484);
    anchors_->Add(PanelMain, akAll);
    Panel1 = new TEphemerisPage(state_, dayView_, PanelMain);
    Panel2 = new TCelebrationsPage(state_, dayView_, PanelMain);
    dayView_.Attach(PanelVelmo, Panel1, Panel2);
    connect(Panel0, &TContactsPage::BirthdaysChanged, this, &TFormMain::ShowContactBirthdays);
    Panel4 = new TParametersPage(state_, dayView_, backup_, PanelMain);
    auto* pages = new QGridLayout(PanelMain);
    pages->setContentsMargins(0, 0, 0, 0);
    for (QWidget* page : {static_cast<QWidget*>(Panel1), static_cast<QWidget*>(Panel2),
                          static_cast<QWidget*>(Panel4)})
        pages->addWidget(page, 0, 0);
    Panel2->hide();
    Panel4->hide();

    jjulien = PanelVelmo->jjulien;
    weekLabel = PanelVelmo->weekLabel;
    jjulien->setParent(this);
    weekLabel->setParent(this);
    jjulien->setGeometry(457, 534, 300, 15);
    weekLabel->setGeometry(11, 534, 300, 15);
    jjulien->show();
    weekLabel->show();
    anchors_->Add(jjulien, akRight | akBottom);
    anchors_->Add(weekLabel, akLeft | akBottom);

    TimerTime = MakeTimer(1000, false, this);
    SwatchTimer = MakeTimer(100, false, this);
    TimerStart = MakeTimer(5000, true, this);
    connect(TimerTime, &QTimer::timeout, this, [this] { Panel1->TimerTimeTimer(); });
    connect(SwatchTimer, &QTimer::timeout, this, [this] { Panel1->SwatchTimerTimer(); });
    connect(TimerStart, &QTimer::timeout, this, &TFormMain::TimerStartTimer);

    BuildTray();
    connect(Panel4, &TParametersPage::CloseToTrayChanged, this, [this](bool on) { tray_->CloseToTray = on; });
}

void TFormMain::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    anchors_->Apply();
}

void TFormMain::SetDate()
{
    dayView_.SetDate();
}

void TFormMain::ShowContactBirthdays()
{
    QStringList lines;
    for (const TContactBirthday& birthday : Panel0->Birthdays())
        lines << BirthdayLine(birthday.Name, birthday.Month, birthday.Day, birthday.Year);
    state_.BirthdayLines = lines;
    // Only the celebrations change: the rest of the day view stays as it is.
    if (!state_.Updating)
        Panel2->AddVELMO(state_.SelectedDate);
}

void TFormMain::ShowGregorianDate(TDateTime date)
{
    dayView_.ShowGregorianDate(date);
}

TDateTime TFormMain::GetPickedDate() const
{
    return dayView_.GetPickedDate();
}

} // namespace velmo
