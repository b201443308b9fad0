#pragma once
// The dialog "Fusion des listes": the contact lines of two versions of the address book that differ
// (the local list and the one saved on the server, or this window's list and the file another
// program changed), side by side in two check lists, the fields of the chosen versions in two
// memos, and the marks that decide which lines the address book keeps.
#include "contacts/merge_lists.h"

#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QListWidget;
class QPushButton;

namespace velmo {

class TFormMerge : public QDialog {
    Q_OBJECT
public:
    explicit TFormMerge(QWidget* parent = nullptr);

    // Fills the lists from L and R, pre-checks, shows the dialog modally. "Fermer" applies the
    // marks: M gets the common lines, then the checked lines of List1, then those of List2, and the
    // result is true. The window's close box (or Escape) cancels: M is left empty, the result false.
    bool Merge(const QStringList& L, const QStringList& R, QStringList& M);
    // The same with the entries and marks of the plan, made from L and R.
    bool Merge(const QStringList& L, const QStringList& R, const TMergePlan& plan, QStringList& M);
    // The captions above the two lists (by default the local list and the one saved on the server).
    void SetListCaptions(const QString& list1, const QString& list2);
    // The line of the entry: from L for List1, from R for List2.
    QString FullLine(QListWidget* list, int entry) const;
    // Shows the fields of the list's selected entry in the memo on its side.
    void LoadItem(QListWidget* list);
    // Selects the namesake of the list's selected entry in the other list and shows both.
    void LoadBothItems(QListWidget* list);
    void FormResize();
    void ButtonCloseClick();

    QLabel* Label1;
    QLabel* LabelList1;
    QLabel* LabelList2;
    QListWidget* List1;
    QListWidget* List2;
    QLabel* Label3;
    QListWidget* Memo1;
    QListWidget* Memo2;
    QFrame* Panel1;
    QPushButton* ButtonClose;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Fill(QListWidget* list, const QList<TMergeEntry>& entries);
    QList<TMergeEntry> Entries(const QListWidget* list) const;

    QStringList local_, remote_, common_;
};

} // namespace velmo
