#include "events/ui/celebrations_page.h"

#include "common/flag_guard.h"
#include "common/ui/anchors.h"
#include "events/day_celebrations.h"
#include "events/event_lines.h"
#include "events/ui/event_row_delegate.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

namespace velmo {

namespace {

constexpr int YearListRowHeight = 13;
const QSize PageDesign(489, 484);

QListWidget* EventList(QWidget* parent, int rowHeight)
{
    auto* list = new QListWidget(parent);
    list->setItemDelegate(new TEventRowDelegate(rowHeight, list));
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setUniformItemSizes(true);
    return list;
}

} // namespace

TCelebrationsPage::TCelebrationsPage(AppState& state, DayView& dayView, QWidget* parent)
    : QFrame(parent), state_(state), dayView_(dayView), anchors_(new TAnchors(this, PageDesign))
{
    setObjectName(QStringLiteral("Panel2"));
    resize(PageDesign);
    QFont pageFont = font();
    pageFont.setPixelSize(11);
    setFont(pageFont);
    BuildYearList();
    BuildFileControls();
    BuildEditor();
    ChooseGregorianCalendar();
}

void TCelebrationsPage::BuildYearList()
{
    LabelCelebrations = new QLabel(QStringLiteral("Liste des évènements de l'année :"), this);
    LabelCelebrations->setGeometry(22, 6, 445, 15);
    anchors_->Add(LabelCelebrations, akLeft | akTop | akRight);
    memo_fetes = EventList(this, YearListRowHeight);
    memo_fetes->setObjectName(QStringLiteral("memo_fetes"));
    memo_fetes->setGeometry(22, 22, 445, 148);
    anchors_->Add(memo_fetes, akAll);
    connect(memo_fetes, &QListWidget::itemDoubleClicked, this, [this] { memo_fetesDblClick(); });
}

void TCelebrationsPage::BuildFileControls()
{
    auto* fileLabel = new QLabel(QStringLiteral("Fichier :"), this);
    fileLabel->setGeometry(22, 178, 60, 15);
    anchors_->Add(fileLabel, akLeft | akBottom);
    fetFiles = new QComboBox(this);
    fetFiles->setObjectName(QStringLiteral("fetFiles"));
    fetFiles->setEditable(true);
    fetFiles->setInsertPolicy(QComboBox::NoInsert);
    fetFiles->setGeometry(22, 195, 187, 21);
    anchors_->Add(fetFiles, akLeft | akBottom);
    // A typed name stays as typed: no completion with the names of existing files.
    fetFiles->setCompleter(nullptr);
    // Keys reach the focused list itself, which hands them on to its edit.
    fetFiles->installEventFilter(this);
    fetFiles->lineEdit()->installEventFilter(this);
    connect(fetFiles, &QComboBox::currentTextChanged, this, [this] { fetFilesChange(); });

    auto* linesLabel = new QLabel(QStringLiteral("Evènements :"), this);
    linesLabel->setGeometry(224, 178, 120, 15);
    anchors_->Add(linesLabel, akLeft | akBottom);
    persoEvents = EventList(this, 0);
    persoEvents->setObjectName(QStringLiteral("persoEvents"));
    persoEvents->setGeometry(224, 196, 245, 240);
    anchors_->Add(persoEvents, akLeft | akRight | akBottom);
    connect(persoEvents, &QListWidget::itemClicked, this, [this] { persoEventsClick(); });
    connect(persoEvents, &QListWidget::itemDoubleClicked, this, [this] { persoEventsDblClick(); });
}

bool TCelebrationsPage::eventFilter(QObject* watched, QEvent* event)
{
    if ((watched == fetFiles || watched == fetFiles->lineEdit()) && event->type() == QEvent::KeyPress)
        return fetFilesKeyPress(static_cast<QKeyEvent*>(event));
    return QFrame::eventFilter(watched, event);
}

void TCelebrationsPage::AddVELMO(TDateTime date)
{
    if (date == 0)
        return;
    dayView_.ShowHeaderFields(date);
    TYearSettings settings;
    settings.OffsetHours = state_.OffsetHours;
    settings.CheckUTC = state_.CheckUTC;
    const TDayCelebrations day =
        ComputeDayCelebrations(date, state_.EventLines + state_.BirthdayLines, state_.FirstNames, settings);
    dayView_.ShowDayText(day.DayText);
    memo_fetes->clear();
    memo_fetes->addItems(day.YearList);
    LabelCelebrations->setText(day.Title);
}

void TCelebrationsPage::JumpToDay(const QString& day, const QString& month)
{
    {
        const TFlagGuard guard(state_.Updating);
        dayView_.ShowDayAndMonth(day.toInt(), month.toInt());
    }
    dayView_.SetDate();
}

void TCelebrationsPage::memo_fetesDblClick()
{
    const QListWidgetItem* item = memo_fetes->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString entry = item->text();
    JumpToDay(entry.mid(0, 2), entry.mid(3, 2));
}

void TCelebrationsPage::persoEventsDblClick()
{
    const QListWidgetItem* item = persoEvents->currentItem();
    if (!item || !item->isSelected())
        return;
    const QString line = item->text();
    if (line.size() > 3 && StartsWithDigit(line))
        JumpToDay(line.mid(2, 2), line.mid(0, 2));
}

} // namespace velmo
