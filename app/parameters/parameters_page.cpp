#include "app/parameters/parameters_page.h"

#include "common/system/clock_setter.h"
#include "common/system/secret_store.h"
#include "common/ui/anchors.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

#include <algorithm>

namespace velmo {

namespace {

const QSize PageDesign(489, 484);

template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* MakeLabel(const QString& text, QPoint at, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->move(at);
    label->adjustSize();
    return label;
}

// A right-aligned label whose right edge stays where the designed text ended.
QLabel* MakeRightLabel(const char* name, int right, int top, int width, QWidget* parent)
{
    auto* label = Named(new QLabel(parent), name);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setGeometry(right - width, top, width, 15);
    return label;
}

// One line of the column of check boxes, 16 pixels apart.
QCheckBox* MakeCheck(const char* name, const QString& text, QPoint at, QWidget* parent)
{
    auto* box = Named(new QCheckBox(text, parent), name);
    box->setGeometry(QRect(at, QSize(box->sizeHint().width(), 16)));
    return box;
}

// Where a control at the right of a label begins: at its designed left edge when the label's text
// leaves room for it, otherwise just after the text.
int LeftAfter(const QLabel* label, int designLeft)
{
    return std::max(designLeft, label->geometry().right() + 7);
}

QLineEdit* MakeEdit(const char* name, QRect geometry, QWidget* parent)
{
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setGeometry(geometry);
    return edit;
}

} // namespace

TParametersPage::TParametersPage(AppState& state, DayView& dayView, TOnlineBackup& backup, QWidget* parent)
    : QFrame(parent), state_(state), dayView_(dayView), backup_(backup)
{
    BuildPage();
    ConnectControls();
}

TParametersPage::~TParametersPage() = default;

void TParametersPage::BuildPage()
{
    setFrameShape(QFrame::StyledPanel);
    resize(PageDesign);

    SNTPServer = Named(new QComboBox(this), "SNTPServer");
    SNTPServer->setMaxVisibleItems(20);
    SNTPServer->setGeometry(20, 18, 229, 21);
    SyncTime = Named(new QPushButton(QStringLiteral("OK"), this), "SyncTime");
    SyncTime->setCursor(Qt::PointingHandCursor);
    Label4 = MakeLabel(QStringLiteral("Synchroniser l'heure avec une horloge atomique :"), {20, 44}, this);
    SyncTime->setGeometry(LeftAfter(Label4, 264), 31, 48, 26);
    // From the server list's right edge to the page's.
    label_zone = MakeRightLabel("label_zone", 461, 11, 206, this);

    Label34 = MakeLabel(QStringLiteral("Ville :"), {20, 68}, this);
    ville = Named(new QComboBox(this), "ville");
    ville->setMaxVisibleItems(20);
    ville->setGeometry(20, 82, 229, 21);
    Label15 = MakeLabel(QStringLiteral("Latitude :"), {20, 106}, this);
    edt_latitude = MakeRightLabel("edt_latitude", 280, 106, 120, this);
    Label21 = MakeLabel(QStringLiteral("Longitude :"), {20, 122}, this);
    edt_longitude = MakeRightLabel("edt_longitude", 280, 122, 120, this);

    Dailing = MakeCheck("Dailing", QStringLiteral("Heure d'été"), {20, 155}, this);
    CheckUTC = MakeCheck("CheckUTC", QStringLiteral("Heure GMT (UTC)"), {20, 171}, this);
    CloseToTray = MakeCheck("CloseToTray", QStringLiteral("Réduire uniquement au lieu de quitter"), {20, 187}, this);

    GroupBox1 = Named(new QGroupBox(QString(17, u' '), this), "GroupBox1");
    GroupBox1->setGeometry(19, 228, 442, 139);
    Label19 = MakeLabel(QStringLiteral("URL / dossier:"), {18, 28}, GroupBox1);
    URL = MakeEdit("URL", {96, 22, 146, 21}, GroupBox1);
    Folder = MakeEdit("Folder", {248, 22, 174, 21}, GroupBox1);
    Label23 = MakeLabel(QStringLiteral("Login / passe:"), {18, 56}, GroupBox1);
    Login = MakeEdit("Login", {96, 50, 146, 21}, GroupBox1);
    Password = MakeEdit("Password", {248, 50, 174, 21}, GroupBox1);
    Password->setEchoMode(QLineEdit::Password);
    FTPAllowPlain = MakeCheck("FTPAllowPlain", QStringLiteral("Autoriser la connexion sans chiffrement (mot de passe en clair)"),
                              {18, 80}, GroupBox1);
    FTPAllowPlain->setToolTip(QStringLiteral("Pour ce serveur seulement, s'il ne propose pas de connexion chiffrée (TLS) : "
                                             "l'identifiant et le mot de passe traversent alors le réseau sans protection"));
    KeyringNotice = Named(new QLabel(QStringLiteral("Aucun trousseau de clés : le mot de passe est conservé dans "
                                                    "velmo.ini, lisible par vous seul"),
                                     GroupBox1),
                          "KeyringNotice");
    KeyringNotice->setWordWrap(true);
    KeyringNotice->setGeometry(18, 100, 262, 30);
    KeyringNotice->hide();
    ButtonTestFTP = Named(new QPushButton(QStringLiteral("Tester la connexion"), GroupBox1), "ButtonTestFTP");
    const int testWidth = std::max(130, ButtonTestFTP->sizeHint().width());
    ButtonTestFTP->setGeometry(422 - testWidth, 102, testWidth, 25); // right-aligned with the folder field
    // The check box lies on the group box's top edge as its title.
    UseFTP = MakeCheck("UseFTP", QStringLiteral("Utiliser la sauvegarde en ligne"), {32, 222}, this);
    UseFTP->raise();

    Label18 = MakeLabel(QStringLiteral("Traitement de texte :"), {20, 382}, this);
    oOo = Named(new QLineEdit(this), "oOo");
    // Its right edge stays where it was designed, next to the browse button.
    const int oOoLeft = LeftAfter(Label18, 132);
    oOo->setGeometry(oOoLeft, 378, 416 - oOoLeft, 21);
    ButtonBrowse = Named(new QToolButton(this), "ButtonBrowse");
    ButtonBrowse->setText(QStringLiteral("..."));
    ButtonBrowse->setAutoRaise(true);
    ButtonBrowse->setGeometry(424, 377, 37, 22);

    ButtonHelp = Named(new QPushButton(QStringLiteral("Aide du logiciel Velmo"), this), "ButtonHelp");
    ButtonHelp->setGeometry(312, 436, 147, 25);

    auto* anchors = new TAnchors(this, PageDesign);
    anchors->Add(label_zone, akTop | akRight);
    anchors->Add(GroupBox1, akLeft | akTop | akRight);
    anchors->Add(oOo, akLeft | akTop | akRight);
    anchors->Add(ButtonBrowse, akTop | akRight);
    auto* groupAnchors = new TAnchors(GroupBox1, GroupBox1->size());
    groupAnchors->Add(Folder, akLeft | akTop | akRight);
    groupAnchors->Add(ButtonTestFTP, akTop | akRight);
}

} // namespace velmo
