#include "contacts/backup/online_backup.h"

#include "app/settings_keys.h"
#include "contacts/backup/plain_login.h"

namespace velmo {

TFtpAccount TOnlineBackup::Account() const
{
    TFtpAccount account;
    account.Password = password_;
    if (!state_.Settings)
        return account;
    const TIni& ini = *state_.Settings;
    account.Host = Read(ini, Setting::URL);
    account.Folder = Read(ini, Setting::Folder);
    account.Login = Read(ini, Setting::Login);
    account.AllowPlainLogin = PlainLoginAllowed(ini);
    account.CaFile = Read(ini, Setting::FTPCAFile);
    return account;
}

TFtpResult TOnlineBackup::Upload(const QList<TFtpUpload>& files)
{
    return client_.Upload(Account(), files);
}

TFtpResult TOnlineBackup::Download(const QString& remoteName, QByteArray& data)
{
    return client_.Download(Account(), remoteName, data);
}

TFtpConnectionReport TOnlineBackup::TestConnection()
{
    return client_.TestConnection(Account());
}

} // namespace velmo
