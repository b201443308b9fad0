// The contacts tab at start and close, its grid and its search.
#include "contacts/ui/contacts_page.h"

#include "common/flag_guard.h"
#include "common/ui/message_box.h"
#include "contacts/contact_columns.h"
#include "contacts/contact_rules.h"
#include "contacts/letters.h"
#include "contacts/ui/bound_widgets.h"
#include "contacts/ui/contacts_grid_model.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>

#include <initializer_list>
#include <utility>

namespace velmo {

void TContactsPage::LoadContacts()
{
    if (!state_.ReadOnly()) {
        const QString lettersFolder = state_.ProgramFolder + QLatin1String(LettersFolderName) + QLatin1Char('/');
        for (const QString& left : DeleteFiles(lettersFolder, QStringLiteral(".rtf")))
            MsgBox(QStringLiteral("Impossible de supprimer ") + left, MB_OK | MB_ICONINFORMATION);
    }
    insee_ = std::make_unique<TInsee>(state_.DataPath(QStringLiteral("cp.dat")));
    try {
        contacts_ = std::make_unique<TCSVTable>(state_.DataPath(QStringLiteral("contacts.dat")), ContactColumnNames(),
                                                state_.ReadOnly() ? TMissingFile::ReadAsEmpty : TMissingFile::Create);
    } catch (const std::exception& e) {
        LabelUnreadable->setText(QStringLiteral("Le carnet d'adresses n'a pas pu être lu :\n%1\n\n"
                                                "Il ne sera pas modifié tant que ce problème demeure.")
                                     .arg(ErrorText(e)));
        LabelUnreadable->show();
        LabelUnreadable->raise();
        // Nothing typed here could be kept.
        for (QWidget* w : std::initializer_list<QWidget*>{ESearch, ButtonSave, BAdd, BDelete, ButtonImportVCard,
                                                           ButtonExportVCard, GroupBoxId, GroupBoxNo, GroupBoxCd,
                                                           GroupBoxCm, ButtonLetter})
            w->setEnabled(false);
        throw;
    }
    repaint();
    MergeLists();
    bound_.clear();
    QList<TBoundControl*> controls;
    for (QWidget* field : DataFields()) {
        if (auto* edit = qobject_cast<QLineEdit*>(field))
            bound_.push_back(std::make_unique<TLineEditControl>(edit));
        else if (auto* combo = qobject_cast<QComboBox*>(field))
            bound_.push_back(std::make_unique<TComboBoxControl>(combo));
        else
            bound_.push_back(std::make_unique<TPlainTextControl>(qobject_cast<QPlainTextEdit*>(field)));
        controls << bound_.back().get();
    }
    contacts_->BindControls(controls);
    contacts_->SetGridColumns(ContactGridColumns());
    gridModel_->SetTable(contacts_.get());
    UpdateGrid(); // which shows the first contact
}

void TContactsPage::LoadContactSettings()
{
    FillType();
    // After a merge the saved list is still the old one: the changes remain to be sent.
    ButtonFTPSave->setEnabled(remoteBehind_);
    SetContactModified(false);
    ButtonLetter->setFixedHeight(ComboBoxDocuments->height());
    ComboBoxDocuments->clear();
    ComboBoxDocuments->addItems(ListFiles(state_.ProgramFolder, QStringLiteral("*.tpl")));
    ComboBoxDocuments->setCurrentIndex(ComboBoxDocuments->count() > 0 ? 0 : -1);
}

bool TContactsPage::ContactsCloseQuery()
{
    // A window that may write nothing said so at its start: there is nothing to ask.
    if (!contacts_ || (!contactModified_ && !listModified_) || state_.ReadOnly())
        return true;
    switch (MsgBox(QStringLiteral("Enregistrer les modifications ?"), MB_YESNOCANCEL)) {
    case IDYES: return contactModified_ ? SaveContact() : SaveTable();
    case IDNO: return true;
    default: return false;
    }
}

void TContactsPage::FreeContacts()
{
    gridModel_->SetTable(nullptr);
    contacts_.reset();
    insee_.reset();
}

int TContactsPage::SelectedGridRow() const
{
    const QModelIndex current = Grid->currentIndex();
    return current.isValid() ? current.row() + 1 : 0;
}

void TContactsPage::SelectGridRow(int gridRow)
{
    const TFlagGuard selecting(selecting_);
    Grid->setCurrentIndex(gridModel_->index(gridRow - 1, 0));
    Grid->selectRow(gridRow - 1);
}

int TContactsPage::GridRowOfLine(const QString& line) const
{
    const int row = contacts_ ? static_cast<int>(contacts_->Lines.indexOf(line)) : -1;
    const int visible = row < 0 ? -1 : contacts_->RowToVisible(row);
    return visible < 0 ? 0 : visible + 1;
}

void TContactsPage::UpdateGrid()
{
    if (!contacts_)
        return;
    const int selected = SelectedGridRow();
    contacts_->ApplyFilter();
    RefreshGridRows();
    const int n = contacts_->VisibleRowCount();
    int gridRow = std::min(std::max(selected, 1), std::max(n, 1));
    for (int v = 0; v < n; ++v)
        if (contacts_->VisibleToRow(v) == CurrentRow) {
            gridRow = v + 1;
            break;
        }
    SelectGridRow(gridRow);
    GridClick();
}

void TContactsPage::RefreshGridRows()
{
    {
        const TFlagGuard selecting(selecting_);
        gridModel_->Refresh();
    }
    LSearch->setText(QStringLiteral("Recherche (%1 lignes)").arg(contacts_->VisibleRowCount()));
    LSearch->adjustSize();
    FollowBirthdays();
}

void TContactsPage::FollowBirthdays()
{
    if (contacts_->Lines == birthdaysOf_) // shared lists compare at once: a search costs nothing
        return;
    birthdaysOf_ = contacts_->Lines;
    QList<TContactBirthday> birthdays = ContactBirthdays(birthdaysOf_);
    if (birthdays == birthdays_)
        return;
    birthdays_ = std::move(birthdays);
    emit BirthdaysChanged();
}

void TContactsPage::LoadSelectedItem()
{
    const int t = SelectedGridRow();
    if (!contacts_ || t == 0 || t - 1 >= contacts_->VisibleRowCount())
        return;
    {
        const TFlagGuard loading(Loading);
        const int r = contacts_->VisibleToRow(t - 1);
        CurrentRow = r;
        dataLayout_ = HasDataLayout(contacts_->Lines.value(r));
        GroupBoxNo->setVisible(!dataLayout_);
        GroupBoxCd->setVisible(!dataLayout_);
        PlaceCommentsBox();
        contacts_->ShowInControls(r);
        for (QWidget* field : DataFields())
            acceptedText_[field] = FieldText(field);
    }
    SetContactModified(false);
}

void TContactsPage::PlaceCommentsBox()
{
    const int top = dataLayout_ ? GroupBoxNo->y() : GroupBoxCd->y() + 152;
    const int gridBottom = Grid->y() + Grid->height();
    GroupBoxCm->setGeometry(GroupBoxNo->x(), top, GroupBoxNo->width(), gridBottom - top);
}

int TContactsPage::RealIndex(int visible) const
{
    if (visible == -1)
        visible = SelectedGridRow() - 1;
    if (!contacts_ || visible < 0 || visible >= contacts_->VisibleRowCount())
        return -1;
    return contacts_->VisibleToRow(visible);
}

void TContactsPage::FillType()
{
    if (!contacts_)
        return;
    const TFlagGuard loading(Loading);
    const QString text = ETyp->currentText();
    ETyp->clear();
    ETyp->addItems(TypeList(*contacts_, ccType));
    ETyp->setEditText(text);
}

void TContactsPage::ESearchChange()
{
    if (searching_ || !contacts_)
        return;
    if (!ConfirmLeaveContact()) {
        // The search the grid still shows comes back.
        const TFlagGuard searching(searching_);
        ESearch->setText(contacts_->FilterText);
        return;
    }
    contacts_->SetFilter(ESearch->text());
    UpdateGrid(); // which loads the selected contact
}

bool TContactsPage::ESearchKeyDown(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Up && event->key() != Qt::Key_Down)
        return false;
    const int t = SelectedGridRow();
    const int last = gridModel_->rowCount();
    const int target = event->key() == Qt::Key_Up ? (t > 1 ? t - 1 : t) : (t < last ? t + 1 : t);
    if (target != t)
        MoveToGridRow(target);
    return true;
}

void TContactsPage::MoveToGridRow(int gridRow)
{
    if (!contacts_)
        return;
    const QString targetLine = contacts_ && gridRow >= 1 && gridRow - 1 < contacts_->VisibleRowCount()
                                   ? contacts_->Lines.value(contacts_->VisibleToRow(gridRow - 1))
                                   : QString();
    if (contactModified_) {
        // While the user answers, the selection stays on the contact the fields show.
        if (const int shown = contacts_->RowToVisible(CurrentRow); shown >= 0)
            SelectGridRow(shown + 1);
        if (!ConfirmLeaveContact())
            return;
    }
    if (const int target = GridRowOfLine(targetLine); target > 0)
        gridRow = target;
    SelectGridRow(gridRow);
    GridClick();
}

void TContactsPage::LSearchMouseDown()
{
    ESearch->clear();
    ESearch->setFocus();
}

void TContactsPage::GridClick()
{
    LoadSelectedItem();
}

void TContactsPage::FormResize()
{
    const int width = GridColumnWidth(Grid->width());
    for (int c = 0; c < gridModel_->columnCount(); ++c)
        Grid->setColumnWidth(c, width);
}

void TContactsPage::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    FormResize();
    PlaceCommentsBox();
}

bool TContactsPage::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (watched == LSearch)
            LSearchMouseDown();
        break;
    case QEvent::MouseButtonDblClick:
        if (watched == LabelMap)
            LabelMapClick();
        else if (watched == EAdr)
            EMaiDblClick();
        else if (watched == ECit->lineEdit())
            ECitDblClick();
        break;
    case QEvent::KeyPress:
        if (watched == ESearch && ESearchKeyDown(static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusOut:
        for (QLineEdit* phone : {EMob, EPer, EPro, EFax})
            if (watched == phone)
                FormatPhone(phone);
        break;
    default:
        break;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace velmo
