// The network parts of the parameters tab: setting the clock from a time server, the password of
// the online backup and its connection test.
#include "app/parameters/parameters_page.h"

#include "app/parameters/clock_change.h"
#include "app/settings_keys.h"
#include "app/time_servers.h"
#include "common/flag_guard.h"
#include "common/net/ftp_address.h"
#include "common/net/sntp_client.h"
#include "common/system/clock_setter.h"
#include "common/system/secret_store.h"
#include "common/ui/caption_words.h"
#include "common/ui/message_box.h"
#include "contacts/backup/ftp_password.h"
#include "contacts/backup/online_backup.h"
#include "contacts/backup/plain_login.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTime>

#include <cmath>

namespace velmo {

namespace {

// How long the time server may take to answer.
constexpr int TimeServerWaitMs = 5000;

TParametersPage::TClockSetterHook& ClockSetterHook()
{
    static TParametersPage::TClockSetterHook hook;
    return hook;
}

TParametersPage::TSecretStoreHook& SecretStoreHook()
{
    static TParametersPage::TSecretStoreHook hook;
    return hook;
}

void Inform(const QString& text)
{
    MsgBox(text, MB_OK | MB_ICONINFORMATION);
}

} // namespace

void TParametersPage::SetClockSetterHook(TClockSetterHook hook)
{
    ClockSetterHook() = std::move(hook);
}

void TParametersPage::SetSecretStoreHook(TSecretStoreHook hook)
{
    SecretStoreHook() = std::move(hook);
}

TClockSetter& TParametersPage::Clock()
{
    if (!clock_)
        clock_ = ClockSetterHook() ? ClockSetterHook()() : SystemClockSetter();
    return *clock_;
}

TSecretStore& TParametersPage::Secrets()
{
    if (!secrets_)
        secrets_ = SecretStoreHook() ? SecretStoreHook()() : std::make_unique<TKeychainStore>();
    return *secrets_;
}

void TParametersPage::getInternetTime()
{
    const std::optional<QString> host = TimeServerHost(SNTPServer->currentText());
    if (!host || !state_.Settings)
        return;
    TSntpClient client;
    TSntpResult answer;
    {
        const TCaptionWords caption(window(), QStringLiteral(" - Synchronisation de l'heure"));
        const auto port = static_cast<quint16>(Read(*state_.Settings, Setting::SNTPPort));
        answer = client.Query(*host, port, TimeServerWaitMs);
    }
    if (answer.Failure == TSntpFailure::Rejected) {
        Inform(QStringLiteral("Réponse du serveur refusée\n\n") + answer.Detail);
        return;
    }
    if (!answer.Ok()) {
        Inform(QStringLiteral("Impossible d'accéder au serveur"));
        return;
    }
    const double offset = answer.Sample.OffsetSeconds;
    if (!ClockChangeAccepted(*host, offset))
        return;
    const QString before = ClockReading(QTime::currentTime());
    SyncTime->setEnabled(false);
    QPointer<TParametersPage> self(this);
    Clock().Adjust(std::llround(offset * 1e6), [self, before, offset](const TClockResult& result) {
        if (!self)
            return;
        self->SyncTime->setEnabled(true);
        switch (result.Outcome) {
        case TClockOutcome::Adjusted:
            Inform(QStringLiteral("Ancienne heure: %1\r\nNouvelle heure: %2")
                       .arg(before, ClockReading(QTime::currentTime())));
            break;
        case TClockOutcome::AutomaticSync:
            Inform(QStringLiteral("Le système synchronise déjà l'heure de l'ordinateur automatiquement : elle n'a "
                                  "pas été modifiée.\r\nÉcart mesuré avec le serveur : %1")
                       .arg(OffsetReading(offset)));
            break;
        case TClockOutcome::Failed:
            Inform(QStringLiteral("L'heure n'a pas pu être modifiée : ") + result.Detail);
            break;
        }
    });
}

void TParametersPage::URLEditingFinished()
{
    if (editingURL_ || !state_.Settings)
        return;
    const std::optional<TPastedFtpAddress> pasted = ReadPastedFtpAddress(URL->text());
    if (!pasted)
        return;
    const TFlagGuard editing(editingURL_); // a box below takes the focus, which ends the editing again
    URL->setText(pasted->Host);
    if (pasted->TlsRequired && PlainLoginAllowed(*state_.Settings)) {
        SetPlainLoginAllowed(*state_.Settings, false);
        ShowPlainLoginAllowance();
    }
    if (!pasted->Login.isEmpty())
        Login->setText(pasted->Login);
    if (!pasted->Password.isEmpty()) {
        Password->setText(pasted->Password);
        PasswordEditingFinished();
    }
    const QString folder = pasted->Folder;
    if (folder.isEmpty() || folder == QLatin1String("/") || folder == Folder->text())
        return;
    if (MsgBox(QStringLiteral("L'adresse du serveur contient le dossier « %1 ».\n\nLe placer dans le champ du dossier ?")
                   .arg(folder),
               MB_YESNO)
        == IDYES)
        Folder->setText(folder);
}

void TParametersPage::PasswordEditingFinished()
{
    const QString password = Password->text();
    if (!state_.Settings || password == backup_.Password())
        return;
    backup_.SetPassword(password);
    try {
        if (TFtpPassword(*state_.Settings, Secrets()).Save(password) == TPasswordPlace::SessionOnly)
            Inform(QStringLiteral("L'accès au trousseau de mots de passe a été refusé : le mot de passe servira "
                                  "jusqu'à la fermeture de Velmo sans être enregistré."));
    } catch (const std::exception& e) {
        MsgBox(ErrorText(e), MB_OK | MB_ICONERROR);
    }
    ShowPasswordPlace();
}

void TParametersPage::FTPAllowPlainClick()
{
    if (!state_.Settings)
        return;
    const bool allowed = FTPAllowPlain->isChecked();
    if (SetPlainLoginAllowed(*state_.Settings, allowed))
        return;
    FTPAllowPlain->setChecked(false);
    const std::optional<TPastedFtpAddress> address = ReadPastedFtpAddress(URL->text());
    if (address && address->TlsRequired)
        Inform(QStringLiteral("L'adresse « ftps:// » demande une connexion chiffrée : la connexion sans chiffrement "
                              "ne peut pas être autorisée pour elle."));
    else
        Inform(QStringLiteral("Indiquez d'abord le nom du serveur, par exemple ftp.exemple.fr : l'autorisation ne "
                              "vaut que pour lui."));
}

void TParametersPage::ShowPlainLoginAllowance()
{
    FTPAllowPlain->setChecked(state_.Settings && PlainLoginAllowed(*state_.Settings));
}

void TParametersPage::ShowPasswordPlace()
{
    KeyringNotice->setVisible(state_.Settings && PasswordInSettings(*state_.Settings));
}

void TParametersPage::ButtonTestFTPClick()
{
    PasswordEditingFinished();
    TFtpConnectionReport report;
    {
        const TCaptionWords caption(window(), QStringLiteral(" - Test de la connexion"));
        report = backup_.TestConnection();
    }
    MsgBox(ConnectionReportText(report), MB_OK | (report.Result.Ok() ? MB_ICONINFORMATION : MB_ICONERROR));
}

} // namespace velmo
