#pragma once
// The celebrations tab: the year's list, the event files and their lines, the event editor with
// its day-offset selector, and printing.
#include "app/shell/app_state.h"
#include "app/shell/day_view_controller.h"
#include "common/file_stamp.h"
#include "events/event_entry.h"

#include <QFrame>
#include <QMap>
#include <functional>
#include <memory>
#include <optional>

class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace velmo {

class TAnchors;

class TCelebrationsPage : public QFrame, public TCelebrationFields {
    Q_OBJECT
public:
    TCelebrationsPage(AppState& state, DayView& dayView, QWidget* parent = nullptr);

    // Reads the event files of the program folder into state.EventLines and lists them. A file
    // that cannot be read is left out and named in one message with the others, once while it
    // stays unreadable.
    void GetEvents();
    // The event files again, with the day view, when another writer changed, added or removed one.
    void CheckOutsideChanges();
    // Selects the Gregorian calendar in the event editor (start-up).
    void ChooseGregorianCalendar();
    // Header fields, the day's text and the year's list for the date, from the event files and the
    // birthdays of the address book (state.BirthdayLines).
    void AddVELMO(TDateTime date) override;

    // Event files.
    void fetFilesChange();
    // True when the key is discarded; Enter offers to create the typed file.
    bool fetFilesKeyPress(QKeyEvent* event);
    void CreateEventFile(const QString& name);
    // The selected entry of fetFiles, -1 when none is (also when the user typed another name).
    int SelectedFileIndex() const;

    // Year list and lines.
    void memo_fetesDblClick();
    void persoEventsDblClick();

    // Editor.
    void chooseCalendar(int tag);
    void persoEventsClick();
    void AddEventClick(QPushButton* button);
    void deleteEventClick();
    void DescribeRule();
    void ChangeDeltaDate(int tag);
    void UpdateDeltaDays();
    // The editor's controls read as choices.
    TEventChoice CurrentChoice() const;

    // Printing; tests replace the printer (an empty source restores the default printer).
    using TPrinterSource = std::function<std::unique_ptr<QPrinter>()>;
    void SetPrinterSource(TPrinterSource source);
    void imprimer();

    QLabel* LabelCelebrations;
    QListWidget* memo_fetes;
    QComboBox* fetFiles;
    QListWidget* persoEvents;
    QRadioButton* RadioGreg;
    QRadioButton* RadioHebr;
    QRadioButton* RadioDyna;
    QComboBox* GeneGregJours;
    QComboBox* GeneDynaJours;
    QComboBox* GeneGregMois;
    QComboBox* geneHebrMois;
    QToolButton* DeltaDays1;
    QToolButton* DeltaDays2;
    QToolButton* DeltaDays3;
    QToolButton* DeltaDays4;
    QLabel* LabelDeltaDays;
    QLabel* geneLblJours;
    QPlainTextEdit* DynaDescription;
    QLabel* Label20;
    QLineEdit* genefet_ev;
    QPushButton* AddEvent;
    QPushButton* SaveEvent;
    QPushButton* DeleteEvent;
    QPushButton* Label10;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildYearList();
    void BuildFileControls();
    void BuildEditor();
    void BuildDeltaDaysSelector();
    void JumpToDay(const QString& day, const QString& month);
    void CheckRadio(QRadioButton* button);
    // The name of the selected entry of fetFiles; empty when none is selected.
    QString SelectedFileName() const;
    // The change of the selected file's lines, given them as they are on disk now; nothing when
    // the line the user picked is no longer among them.
    using TLinesEdit = std::function<std::optional<QStringList>(const QStringList& current)>;
    // Applies the edit to the selected file as it is on disk now, writes the result and rebuilds
    // the lists. Writes nothing, and says why naming the file, when the file cannot be read or
    // written or no longer holds the picked line.
    void EditSelectedFile(const QString& picked, const TLinesEdit& edit);
    // The selected file's lines as they are on disk now; when it cannot be read, says so, naming
    // the file, and gives nothing.
    std::optional<QStringList> ReadSelectedFile();
    // Writes the lines to the selected file; shows the error and returns false on failure.
    bool WriteSelectedFile(const QStringList& lines);
    QStringList PersoLines() const;
    // Shows in one message the read errors of event files not shown yet.
    void ReportUnreadFiles(const QStringList& messages);
    // False when this window may write nothing in the folder; the first refusal says why.
    bool MayWrite();

    AppState& state_;
    DayView& dayView_;
    TPrinterSource printerSource_;
    // The read errors of event files already shown, so that each is shown once while it lasts.
    QStringList shownReadErrors_;
    // What each event file held when GetEvents read it.
    QMap<QString, TFileStamp> eventFileStamps_;
    bool readOnlyTold_ = false;
    // The year list grows with the page; the controls below it keep their distance to its bottom.
    TAnchors* anchors_;
};

} // namespace velmo
