// The network parts of the parameters tab: setting the clock from a time server, the password of
// the online backup and its connection test.
#include "app/ui/main_window.h"

#include "app/time_servers.h"
#include "app/ui/ftp_password.h"
#include "app/ui/parameters_page.h"
#include "common/net/ftp_client.h"
#include "common/net/sntp_client.h"
#include "common/system/clock_setter.h"
#include "common/system/secret_store.h"
#include "common/ui/caption_words.h"
#include "common/ui/message_box.h"
#include "contacts/ui/contacts_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTime>

#include <cmath>

namespace velmo {

namespace {

// How long the time server may take to answer.
constexpr int TimeServerWaitMs = 5000;

TFormMain::TClockSetterHook& ClockSetterHook()
{
    static TFormMain::TClockSetterHook hook;
    return hook;
}

TFormMain::TSecretStoreHook& SecretStoreHook()
{
    static TFormMain::TSecretStoreHook hook;
    return hook;
}

void Inform(const QString& text)
{
    MsgBox(text, MB_OK | MB_ICONINFORMATION);
}

} // namespace

void TFormMain::SetClockSetterHook(TClockSetterHook hook)
{
    ClockSetterHook() = std::move(hook);
}

void TFormMain::SetSecretStoreHook(TSecretStoreHook hook)
{
    SecretStoreHook() = std::move(hook);
}

TClockSetter& TFormMain::Clock()
{
    if (!clock_)
        clock_ = ClockSetterHook() ? ClockSetterHook()() : SystemClockSetter();
    return *clock_;
}

TSecretStore& TFormMain::Secrets()
{
    if (!secrets_)
        secrets_ = SecretStoreHook() ? SecretStoreHook()() : std::make_unique<TKeychainStore>();
    return *secrets_;
}

void TFormMain::getInternetTime()
{
    const std::optional<QString> host = TimeServerHost(Panel4->SNTPServer->currentText());
    if (!host)
        return;
    const QString before = ClockReading(QTime::currentTime());
    TSntpClient client;
    TSntpResult answer;
    {
        const TCaptionWords caption(this, QStringLiteral(" - Synchronisation de l'heure"));
        const auto port = static_cast<quint16>(state_.Settings->GetI(QStringLiteral("SNTPPort"), 123));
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
    Panel4->SyncTime->setEnabled(false);
    QPointer<TFormMain> self(this);
    Clock().Adjust(std::llround(offset * 1e6), [self, before, offset](const TClockResult& result) {
        if (!self)
            return;
        self->Panel4->SyncTime->setEnabled(true);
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

void TFormMain::PasswordEditingFinished()
{
    const QString password = Panel4->Password->text();
    if (!state_.Settings || password == state_.FtpPassword)
        return;
    state_.FtpPassword = password;
    try {
        if (TFtpPassword(*state_.Settings, Secrets()).Save(password) == TPasswordPlace::SessionOnly)
            Inform(QStringLiteral("L'accès au trousseau de mots de passe a été refusé : le mot de passe servira "
                                  "jusqu'à la fermeture de Velmo sans être enregistré."));
    } catch (const std::exception& e) {
        MsgBox(ErrorText(e), MB_OK | MB_ICONERROR);
    }
}

void TFormMain::ButtonTestFTPClick()
{
    PasswordEditingFinished();
    TFtpConnectionReport report;
    {
        const TCaptionWords caption(this, QStringLiteral(" - Test de la connexion"));
        report = Panel0->IdFTP->TestConnection(Panel0->FtpAccount());
    }
    MsgBox(ConnectionReportText(report), MB_OK | (report.Result.Ok() ? MB_ICONINFORMATION : MB_ICONERROR));
}

} // namespace velmo
