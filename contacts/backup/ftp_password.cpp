#include "contacts/backup/ftp_password.h"

#include "app/settings_keys.h"
#include "common/errors/error.h"
#include "common/file_bytes.h"
#include "common/unit_strings.h"

namespace velmo {

namespace {

const QString PasswordKey = KeyOf(Setting::Password);
const QString SecretKey = QStringLiteral("FTP");

} // namespace

QString ReadablePassword(const QString& stored)
{
    try {
        return DecodePassword(stored);
    } catch (const EVelmoError&) {
        return QString();
    }
}

QString TFtpPassword::Load()
{
    const QString stored = settings_.GetS(PasswordKey, QString());
    if (!stored.isEmpty()) {
        // The file is written only when no store answered, so its password is the latest.
        const QString password = ReadablePassword(stored);
        if (!password.isEmpty())
            MoveToStore(password);
        if (PasswordInSettings(settings_))
            MakeFilePrivate(settings_.IniPath());
        return password;
    }
    const TSecretReply reply = store_.Read(SecretKey);
    return reply.Status == TSecretStatus::Ok ? reply.Value : QString();
}

TPasswordPlace TFtpPassword::Save(const QString& password)
{
    if (password.isEmpty()) {
        store_.Remove(SecretKey);
        settings_.SetS(PasswordKey, QString());
        return TPasswordPlace::Store;
    }
    const TPasswordPlace place = MoveToStore(password);
    if (place == TPasswordPlace::File)
        settings_.SetS(PasswordKey, EncodePassword(password));
    return place;
}

bool PasswordInSettings(const TIni& settings)
{
    return !settings.GetS(PasswordKey, QString()).isEmpty();
}

TPasswordPlace TFtpPassword::MoveToStore(const QString& password)
{
    switch (store_.Write(SecretKey, password).Status) {
    case TSecretStatus::Ok:
        settings_.SetS(PasswordKey, QString());
        return TPasswordPlace::Store;
    case TSecretStatus::Refused: return TPasswordPlace::SessionOnly;
    default: return TPasswordPlace::File;
    }
}

} // namespace velmo
