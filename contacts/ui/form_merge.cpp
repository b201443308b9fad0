#include "contacts/ui/form_merge.h"

#include "common/ui/anchors.h"
#include "contacts/ui/merge_memo_delegate.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace velmo {

namespace {

constexpr QSize DesignSize(677, 537);
constexpr int PanelHeight = 53;
constexpr int CheckRowHeight = 13;

QLabel* MakeLabel(const char* name, const QString& text, QPoint at, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->move(at);
    label->adjustSize();
    return label;
}

QListWidget* MakeList(const char* name, QRect geometry, QWidget* parent)
{
    auto* list = new QListWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setGeometry(geometry);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setUniformItemSizes(true);
    return list;
}

QListWidget* MakeMemo(const char* name, QRect geometry, QWidget* parent)
{
    QListWidget* memo = MakeList(name, geometry, parent);
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, palette.color(QPalette::ToolTipBase));
    memo->setPalette(palette);
    return memo;
}

} // namespace

TFormMerge::TFormMerge(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormMerge"));
    setWindowTitle(QStringLiteral("Fusion des listes"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    QFont windowFont(QStringLiteral("MS Sans Serif"));
    windowFont.setPixelSize(11);
    setFont(windowFont);
    move(313, 187);
    resize(DesignSize);

    Label1 = MakeLabel("Label1", QStringLiteral("Cochez les éléments des ces deux listes que vous souhaitez conserver :"),
                       {10, 8}, this);
    LabelList1 = MakeLabel("LabelList1", QStringLiteral("Liste locale :"), {12, 28}, this);
    LabelList2 = MakeLabel("LabelList2", QStringLiteral("Liste sauvegardée sur Internet :"), {336, 28}, this);
    List1 = MakeList("List1", {10, 44, 321, 125}, this);
    List2 = MakeList("List2", {336, 44, 321, 125}, this);
    Label3 = MakeLabel("Label3", QStringLiteral("Données :"), {10, 184}, this);
    Memo1 = MakeMemo("Memo1", {10, 200, 319, 249}, this);
    Memo2 = MakeMemo("Memo2", {338, 200, 319, 249}, this);
    Memo1->setItemDelegate(new TMemoRowDelegate(Memo2, Memo1));
    Memo2->setItemDelegate(new TMemoRowDelegate(Memo1, Memo2));

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, DesignSize.height() - PanelHeight, DesignSize.width(), PanelHeight);
    ButtonClose = new QPushButton(QStringLiteral("Fermer"), Panel1);
    ButtonClose->setObjectName(QStringLiteral("ButtonClose"));
    ButtonClose->setGeometry(576, 12, 79, 29);

    auto* anchors = new TAnchors(this, DesignSize);
    anchors->Add(List1, akLeft | akTop | akBottom);
    anchors->Add(List2, akTop | akRight | akBottom);
    anchors->Add(Label3, akLeft | akBottom);
    anchors->Add(Memo1, akLeft | akBottom);
    anchors->Add(Memo2, akRight | akBottom);
    anchors->Add(Panel1, akLeft | akRight | akBottom);
    auto* panelAnchors = new TAnchors(Panel1, Panel1->size());
    panelAnchors->Add(ButtonClose, akTop | akRight);

    for (QListWidget* list : {List1, List2}) {
        connect(list, &QListWidget::itemClicked, this, [this, list] { LoadItem(list); });
        connect(list, &QListWidget::itemDoubleClicked, this, [this, list] { LoadBothItems(list); });
    }
    connect(ButtonClose, &QPushButton::clicked, this, [this] { ButtonCloseClick(); });
}

bool TFormMerge::Merge(const QStringList& L, const QStringList& R, QStringList& M)
{
    return Merge(L, R, PlanMerge(L, R), M);
}

bool TFormMerge::Merge(const QStringList& L, const QStringList& R, const TMergePlan& plan, QStringList& M)
{
    local_ = L;
    remote_ = R;
    common_ = plan.Common;
    Fill(List1, plan.Local);
    Fill(List2, plan.Remote);
    Memo1->clear();
    Memo2->clear();
    M.clear();
    if (exec() != QDialog::Accepted)
        return false;
    M = MergedLines({common_, Entries(List1), Entries(List2)}, local_, remote_);
    return true;
}

void TFormMerge::SetListCaptions(const QString& list1, const QString& list2)
{
    LabelList1->setText(list1);
    LabelList1->adjustSize();
    LabelList2->setText(list2);
    LabelList2->adjustSize();
}

QString TFormMerge::FullLine(QListWidget* list, int entry) const
{
    const QListWidgetItem* item = list->item(entry);
    if (!item)
        return {};
    const int index = item->data(Qt::UserRole).toInt();
    return (list == List1 ? local_ : remote_).value(index);
}

void TFormMerge::LoadItem(QListWidget* list)
{
    const int entry = list->currentRow();
    if (entry < 0)
        return;
    QListWidget* memo = list == List1 ? Memo1 : Memo2;
    memo->clear();
    memo->addItems(MemoRows(FullLine(list, entry)));
    (memo == Memo1 ? Memo2 : Memo1)->viewport()->update();
}

void TFormMerge::LoadBothItems(QListWidget* list)
{
    const QListWidgetItem* selected = list->currentItem();
    if (!selected)
        return;
    QListWidget* other = list == List1 ? List2 : List1;
    for (int entry = 0; entry < other->count(); ++entry) {
        if (other->item(entry)->text().compare(selected->text(), Qt::CaseInsensitive) == 0) {
            other->setCurrentRow(entry);
            LoadItem(other);
            return;
        }
    }
}

void TFormMerge::FormResize()
{
    const int w = (width() - 37) / 2;
    for (QWidget* widget : {static_cast<QWidget*>(List1), static_cast<QWidget*>(Memo1), static_cast<QWidget*>(List2),
                            static_cast<QWidget*>(Memo2)})
        widget->resize(w, widget->height());
    for (QWidget* widget : {static_cast<QWidget*>(List2), static_cast<QWidget*>(Memo2), static_cast<QWidget*>(LabelList2)})
        widget->move(w + 20, widget->y());
}

void TFormMerge::ButtonCloseClick()
{
    accept();
}

void TFormMerge::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormResize();
}

void TFormMerge::Fill(QListWidget* list, const QList<TMergeEntry>& entries)
{
    list->clear();
    for (const TMergeEntry& e : entries) {
        auto* item = new QListWidgetItem(e.Name, list);
        item->setData(Qt::UserRole, e.Index);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(e.Checked ? Qt::Checked : Qt::Unchecked);
        item->setSizeHint({0, CheckRowHeight});
    }
}

QList<TMergeEntry> TFormMerge::Entries(const QListWidget* list) const
{
    QList<TMergeEntry> entries;
    for (int entry = 0; entry < list->count(); ++entry) {
        const QListWidgetItem* item = list->item(entry);
        entries.append({item->text(), item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked});
    }
    return entries;
}

} // namespace velmo
