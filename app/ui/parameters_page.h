#pragma once
// The parameters tab: time server, home city, clock options, close-to-tray, online-backup fields,
// connection test, word-processor program and the help button. The main window connects the handlers.
#include <QFrame>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace velmo {

class ParametersPage : public QFrame {
    Q_OBJECT
public:
    explicit ParametersPage(QWidget* parent = nullptr);

    QComboBox* SNTPServer;
    QPushButton* SyncTime;
    QLabel* Label4;
    QLabel* label_zone;
    QLabel* Label34;
    QComboBox* ville;
    QLabel* Label15;
    QLabel* edt_latitude;
    QLabel* Label21;
    QLabel* edt_longitude;
    QCheckBox* Dailing;
    QCheckBox* CheckUTC;
    QCheckBox* CloseToTray;
    QGroupBox* GroupBox1;
    QCheckBox* UseFTP;
    QLabel* Label19;
    QLineEdit* URL;
    QLineEdit* Folder;
    QLabel* Label23;
    QLineEdit* Login;
    QLineEdit* Password;
    QCheckBox* RequireTLS;
    QPushButton* ButtonTestFTP;
    QLabel* Label18;
    QLineEdit* oOo;
    QToolButton* ButtonBrowse;
    QPushButton* ButtonHelp;
};

} // namespace velmo
