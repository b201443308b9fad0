// The agenda tab: its bar, the scheduler, the start, the search.
#include "agenda/ui/agenda_page.h"

#include "agenda/agenda_clock.h"
#include "agenda/agenda_search.h"
#include "agenda/ui/scheduler.h"
#include "app/settings_keys.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace velmo {
namespace {

// Changes are written this long after the last one, so that a drag writes once.
constexpr int SaveDelayMs = 1500;
constexpr int FoundListRows = 8;

} // namespace

TAgendaPage::TAgendaPage(AppState& state, QWidget* parent)
    : QFrame(parent), state_(state), clock_(AgendaNow)
{
    setObjectName(QStringLiteral("Panel3"));
    BuildBar();
    Scheduler = new TScheduler(storage_, this);
    Scheduler->setObjectName(QStringLiteral("Scheduler"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Panel6);
    layout->addWidget(Scheduler, 1);

    FoundList = new QListWidget(this);
    FoundList->setObjectName(QStringLiteral("FoundList"));
    FoundList->hide();
    connect(FoundList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { FoundItemClick(FoundList->row(item)); });
    connect(FoundList, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { FoundItemClick(FoundList->row(item)); });

    SchedulerTimer = new QTimer(this);
    SchedulerTimer->setInterval(1000);
    connect(SchedulerTimer, &QTimer::timeout, this, &TAgendaPage::SchedulerTimerTimer);
    SaveTimer = new QTimer(this);
    SaveTimer->setSingleShot(true);
    SaveTimer->setInterval(SaveDelayMs);
    connect(SaveTimer, &QTimer::timeout, this, &TAgendaPage::SaveAgenda);
    storage_.SetChangeCallback([this] { StorageChange(); });
    storage_.SetClock([this] { return Now(); });
}

TAgendaPage::~TAgendaPage() = default;

void TAgendaPage::BuildBar()
{
    Panel6 = new QFrame(this);
    Panel6->setObjectName(QStringLiteral("Panel6"));
    Panel6->setFixedHeight(41);
    Panel6->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel6->setLineWidth(2);

    ComboStyle = new QComboBox(Panel6);
    ComboStyle->setObjectName(QStringLiteral("ComboStyle"));
    ComboStyle->addItems({QStringLiteral("Style plat"), QStringLiteral("Style normal"), QStringLiteral("Style relief"),
                          QStringLiteral("Style XP")});
    ComboStyle->setGeometry(12, 10, 93, 21);
    connect(ComboStyle, &QComboBox::activated, this, &TAgendaPage::ComboStyleChange);

    CheckBoxNative = new QCheckBox(QStringLiteral("Style natif"), Panel6);
    CheckBoxNative->setObjectName(QStringLiteral("CheckBoxNative"));
    CheckBoxNative->move(112, 12);
    CheckBoxNative->adjustSize();
    connect(CheckBoxNative, &QCheckBox::clicked, this, &TAgendaPage::CheckBoxNativeClick);

    ComboExport = new QComboBox(Panel6);
    ComboExport->setObjectName(QStringLiteral("ComboExport"));
    ComboExport->addItems({QStringLiteral("Import / Export"), QStringLiteral("Import Outlook"),
                           QStringLiteral("Export Outlook"), QStringLiteral("Export Excel"), QStringLiteral("Export HTML"),
                           QStringLiteral("Export Texte"), QStringLiteral("Export XML"),
                           QStringLiteral("Import iCalendar"), QStringLiteral("Export iCalendar")});
    ComboExport->setGeometry(252, 10, 113, 21);
    connect(ComboExport, &QComboBox::activated, this, &TAgendaPage::ComboExportChange);

    EFind = new QLineEdit(Panel6);
    EFind->setObjectName(QStringLiteral("EFind"));
    EFind->setPlaceholderText(QStringLiteral("Rechercher un rendez-vous"));
    EFind->setClearButtonEnabled(true);
    EFind->setGeometry(380, 10, 220, 21);
    connect(EFind, &QLineEdit::textChanged, this, &TAgendaPage::EFindChange);

    LoadingLabel = new QLabel(QStringLiteral("Chargement…"), Panel6);
    LoadingLabel->setObjectName(QStringLiteral("LoadingLabel"));
    LoadingLabel->setToolTip(QStringLiteral("Chargement de l'agenda « scheduler.dat »"));
    LoadingLabel->move(612, 13);
    LoadingLabel->adjustSize();
    LoadingLabel->hide();
}

QString TAgendaPage::StoragePath() const
{
    return state_.DataPath(QStringLiteral("scheduler.dat"));
}

QDateTime TAgendaPage::Now() const
{
    return clock_();
}

void TAgendaPage::LoadAgendaSettings()
{
    TIni& ini = *state_.Settings;
    const int style = Read(ini, Setting::SchedulerStyle);
    ComboStyle->setCurrentIndex(style >= 0 && style < ComboStyle->count() ? style : 0);
    ComboStyleChange();
    CheckBoxNative->setChecked(Read(ini, Setting::NativeStyle));
    CheckBoxNativeClick();

    const QDateTime covered = QDateTime::fromString(Read(ini, Setting::AlarmsCoveredUntil), Qt::ISODate);
    if (covered.isValid())
        alarms_.CoveredUntil(covered);

    LoadStorage();
}

void TAgendaPage::StorageChange()
{
    unsaved_ = true;
    Scheduler->StorageChanged();
    SaveTimer->start();
    if (!EFind->text().isEmpty())
        EFindChange();
}

void TAgendaPage::ComboStyleChange()
{
    Scheduler->SetLook(static_cast<TSchedulerLook>(ComboStyle->currentIndex()));
    // Stored when it changes: the start, which applies the stored look, leaves the file as it is.
    if (Read(*state_.Settings, Setting::SchedulerStyle) != ComboStyle->currentIndex())
        Write(*state_.Settings, Setting::SchedulerStyle, ComboStyle->currentIndex());
}

void TAgendaPage::CheckBoxNativeClick()
{
    Scheduler->SetNativeStyle(CheckBoxNative->isChecked());
    if (Read(*state_.Settings, Setting::NativeStyle) != CheckBoxNative->isChecked())
        Write(*state_.Settings, Setting::NativeStyle, CheckBoxNative->isChecked());
}

void TAgendaPage::EFindChange()
{
    FoundList->clear();
    foundDates_.clear();
    const QList<TSearchHit> hits = SearchAppointments(storage_, EFind->text(), Now());
    for (const TSearchHit& hit : hits) {
        const TAppointment& item = hit.Appointment;
        const QDateTime shown = hit.Shown.toTimeZone(storage_.Zone());
        QString line = shown.toString(item.AllDay ? QStringLiteral("dd/MM/yyyy") : QStringLiteral("dd/MM/yyyy HH:mm")) +
                       QStringLiteral("  ") + (item.Caption.isEmpty() ? QStringLiteral("(sans objet)") : item.Caption);
        if (!item.Location.isEmpty())
            line += QStringLiteral(" (") + item.Location + QLatin1Char(')');
        if (item.IsRecurring())
            line += QStringLiteral(" – périodique");
        FoundList->addItem(line);
        foundDates_.append(shown);
    }
    if (hits.isEmpty()) {
        FoundList->hide();
        return;
    }
    const QRect field = EFind->geometry();
    const int rows = std::min(FoundListRows, int(hits.size()));
    FoundList->setGeometry(field.left(), Panel6->height(), std::max(field.width(), 320),
                           rows * FoundList->sizeHintForRow(0) + 2 * FoundList->frameWidth());
    FoundList->show();
    FoundList->raise();
}

void TAgendaPage::FoundItemClick(int row)
{
    if (row < 0 || row >= foundDates_.size())
        return;
    Scheduler->GoToDate(foundDates_[row].date());
    FoundList->hide();
}

} // namespace velmo
