#pragma once
// The contacts tab: the searchable grid of the address book, the fields of the selected contact,
// postal codes, letters and vCard files. The page owns the contacts table and the postal codes.
// It never writes over a change another program made to the address book's file: every save
// follows the file first (reloads it, or merges it with this window's changes). A window that may
// not write (AppState::ReadOnly) reads as usual and refuses every write.
#include "app/shell/app_state.h"
#include "contacts/contact_birthdays.h"
#include "contacts/csv_table.h"
#include "contacts/insee.h"

#include <QFrame>
#include <memory>
#include <vector>

class QComboBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class QToolButton;

namespace velmo {

class TContactsGridModel;
struct TFtpResult;
class TOnlineBackup;
struct TRecoveryCopy;

class TContactsPage : public QFrame {
    Q_OBJECT
public:
    // The page sends, fetches and merges through the online backup.
    TContactsPage(AppState& state, TOnlineBackup& backup, QWidget* parent = nullptr);
    ~TContactsPage() override;

    // Start-up: removes the letters of the last session, reads the postal codes and the address
    // book, merges it with the online backup, shows the first contact. Throws when the address
    // book cannot be read: the tab then shows why and never writes over the file. A window that
    // may not write removes no letter, creates no missing file and merges nothing.
    void LoadContacts();
    // Start-up: the list of types and of letter templates; Enregistrer disabled.
    void LoadContactSettings();
    // Closing: asks to save unsaved changes; false when the user chose to stay.
    bool ContactsCloseQuery();
    // Closing with the online backup in use: asks whether to send the changes not yet sent; false
    // when the user chose to stay or the address book could not be saved.
    bool FtpCloseQuery();
    // The window is closing for good: the table and the postal codes go.
    void FreeContacts();
    // The window came back to the front: a change another program made to the address book's file
    // is followed. With nothing changed here the table is read again, on the same contact; with
    // only a contact being edited whose line the file still holds, too, and the edit stays pending
    // on that line; else the merge window offers both lists, and its result is saved. Nothing
    // happens while a question, a dialog or a transfer is open, nor for a version of the file
    // whose merge the user already closed.
    void CheckOutsideChanges();
    // The session ends: nothing is asked. The contact being edited is stored in the table, which
    // is saved when it changed and the file needs no merge; what could not be saved goes into the
    // copy as the lines added and removed since the file was last read or written, and the reason
    // to the error stream. Nothing is sent online.
    void EndSession(TRecoveryCopy& copy);
    // Start-up, before any edit: lays the copy's changes onto the table as it is now (the removed
    // lines it holds go, the added lines it lacks come, sorted), shows the first restored contact
    // and saves. True when saved.
    bool RestoreRecovery(const TRecoveryCopy& copy);

    TCSVTable* Contacts() const { return contacts_.get(); }
    // The birthdays of the address book as the table holds it, read again when its lines change.
    const QList<TContactBirthday>& Birthdays() const { return birthdays_; }
    // True while the address book holds changes not saved yet: rows added, deleted, imported,
    // merged or restored, or a save that did not happen.
    bool ListModified() const { return listModified_; }

    // Grid and search.
    void UpdateGrid();
    void LoadSelectedItem();
    int RealIndex(int visible) const;
    void FillType();
    void ESearchChange();
    bool ESearchKeyDown(QKeyEvent* event); // true when the key is swallowed
    void LSearchMouseDown();
    void GridClick();
    void FormResize();
    // Edits.
    void EFieldChange(QWidget* field);
    void InseeChange();
    void FormatPhone(QLineEdit* field);
    void BAddClick();
    void BDeleteClick();
    void ButtonSaveClick();
    // Desktop.
    void EMaiDblClick();
    void LabelMapClick();
    void ECitDblClick();
    // Letters and vCard files.
    void ButtonLetterClick();
    bool DeleteAndWait(const QString& path);
    void ButtonExportVCardClick();
    void ButtonImportVCardClick();
    // Online backup and the merge at start.
    // True when both files arrived; throws when the page cannot be written.
    bool SaveToFTP();
    TFtpResult GetFTP(QStringList& lines);
    void ButtonFTPSaveClick();
    void MergeLists();

    // The selected grid row (0 is the header row: nothing selected).
    int SelectedGridRow() const;
    void SelectGridRow(int gridRow);

    QLabel* LSearch;
    QLineEdit* ESearch;
    QToolButton* ButtonSave;
    QToolButton* BAdd;
    QToolButton* BDelete;
    QToolButton* ButtonFTPSave;
    QToolButton* ButtonExportVCard;
    QToolButton* ButtonImportVCard;
    QTableView* Grid;
    QLabel* LabelUnreadable;
    QGroupBox* GroupBoxId;
    QLineEdit* ENam;
    QLineEdit* EFir;
    QComboBox* ETyp;
    QGroupBox* GroupBoxNo;
    QLineEdit* EMob;
    QLineEdit* EPer;
    QLineEdit* EPro;
    QLineEdit* EFax;
    QGroupBox* GroupBoxCd;
    QLineEdit* EMai;
    QLineEdit* ECod;
    QLabel* LabelMap;
    QLineEdit* EAdr;
    QLineEdit* EZip;
    QComboBox* ECit;
    QGroupBox* GroupBoxCm;
    QPlainTextEdit* ECom;
    QComboBox* ComboBoxDocuments;
    QPushButton* ButtonLetter;

    bool Loading = false;
    int CurrentRow = 0;

signals:
    // The table's lines changed and so did their birthdays (Birthdays).
    void BirthdaysChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPage();
    void BuildFields();
    void ConnectFields();
    // What following the file on disk did.
    enum class TOutsideChange {
        None,       // the file holds what the table last read or wrote
        Reloaded,   // the table took the file's lines (an edit in progress kept)
        Merged,     // the table holds the merge of its lines and the file's, not yet saved
        Declined,   // both changed and no merge was made: the table is as it was
        Unreadable, // the file cannot be read now
    };

    // Before leaving a modified contact: true when the caller may go on (saved or dropped).
    bool ConfirmLeaveContact();
    // Follows the file first, then stores the fields in the row (or a new row), sorts and saves;
    // false when nothing was saved.
    bool SaveContact();
    // Follows the file, then saves the table, reporting a failure; false when nothing was saved.
    bool SaveTable();
    // Looks whether another program changed the file since the table last read or wrote it, and
    // follows it (see CheckOutsideChanges); the merge window is shown only when mayMerge, and never
    // once the session ends or in a window that may not write. problem gets the reason of an
    // unreadable file.
    TOutsideChange FollowFileOnDisk(bool mayMerge, QString& problem);
    // After the table took new lines: the grid shows them on the contact of the line (or near the
    // row selected before when it is gone); the fields keep an edit in progress.
    void ShowFollowedTable(const QString& line);
    // The user closed the merge window of a save.
    void TellNotMerged();
    // A write this window may not make: the reason is told the first time. Returns false.
    bool RefuseWrite();
    // The grid takes the table's visible rows, and the search label their count.
    void RefreshGridRows();
    // Every change of the table's lines reaches the grid: the birthdays are read again then, once
    // for each new list of lines.
    void FollowBirthdays();
    // Moves the selection to the grid row as the user does, asking first about unsaved edits.
    void MoveToGridRow(int gridRow);
    // The grid row that shows the stored line, 0 when none does.
    int GridRowOfLine(const QString& line) const;
    // The comments box reaches down to the grid's bottom, below the identity box for "Data" rows.
    void PlaceCommentsBox();
    void SetContactModified(bool modified);
    void RefuseEntry(QWidget* field, const QString& problem);
    QString FieldText(QWidget* field) const;
    void SetFieldText(QWidget* field, const QString& text);
    QList<QWidget*> DataFields() const;

    AppState& state_;
    TOnlineBackup& backup_;
    std::unique_ptr<TInsee> insee_;
    std::unique_ptr<TCSVTable> contacts_;
    std::vector<std::unique_ptr<TBoundControl>> bound_;
    TContactsGridModel* gridModel_ = nullptr;
    QHash<QWidget*, QString> acceptedText_; // last accepted text of each field
    bool contactModified_ = false;
    bool listModified_ = false;
    bool selecting_ = false;   // the program moves the grid's selection
    bool searching_ = false;   // the search text is being restored
    bool makingLetter_ = false;
    bool dataLayout_ = false;
    bool remoteBehind_ = false; // the merge at start left the saved list older than the local one
    bool followingFile_ = false; // the merge with the file on disk is open
    bool declined_ = false;      // the user closed the merge with the file as declinedStamp_ saw it
    TFileStamp declinedStamp_;
    QStringList birthdaysOf_; // the lines the birthdays were read from
    QList<TContactBirthday> birthdays_;
    bool readOnlyTold_ = false;  // the reason why this window may not write was told
    int zipTag_ = 0;
};

} // namespace velmo
