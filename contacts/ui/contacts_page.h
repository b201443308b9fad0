#pragma once
// The contacts tab: the searchable grid of the address book, the fields of the selected contact,
// postal codes, letters and vCard files. The page owns the contacts table and the postal codes.
#include "app/shell/app_state.h"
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
class TFtpClient;
struct TFtpAccount;
struct TFtpResult;

class ContactsPage : public QFrame {
    Q_OBJECT
public:
    ContactsPage(AppState& state, QWidget* parent = nullptr);
    ~ContactsPage() override;

    // Start-up: removes the letters of the last session, reads the postal codes and the address
    // book, shows the first contact. Throws when the address book cannot be read: the tab then
    // shows why and never writes over the file.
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

    TCSVTable* Contacts() const { return contacts_.get(); }
    // True while the address book holds rows added, deleted or imported since it was last saved.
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
    TFtpAccount FtpAccount() const;
    bool SaveToFTP(); // true when both files arrived; throws when the page cannot be written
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
    TFtpClient* IdFTP;

    bool Loading = false;
    int CurrentRow = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildPage();
    void BuildFields();
    void ConnectFields();
    // Before leaving a modified contact: true when the caller may go on (saved or dropped).
    bool ConfirmLeaveContact();
    // Stores the fields in the row (or a new row), sorts and saves; false when the save failed.
    bool SaveContact();
    // Saves the table, reporting a failure; false when it failed.
    bool SaveTable();
    // The grid takes the table's visible rows, and the search label their count.
    void RefreshGridRows();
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
    int zipTag_ = 0;
};

} // namespace velmo
