#pragma once
// The online backup of the address book: the one FTP client of the program, the account the
// settings describe and the password typed on the parameters tab. The window makes one and hands
// it to the pages that send, fetch or test.
#include "app/shell/app_state.h"
#include "common/net/ftp_client.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace velmo {

class TOnlineBackup {
public:
    explicit TOnlineBackup(const AppState& state) : state_(state) {}

    // The server, folder and login of the settings, whether the user allowed a plain login on that
    // server (PlainLoginAllowed), and the password in memory.
    TFtpAccount Account() const;
    // The password, as loaded at start or typed since (where it is kept is TFtpPassword's choice).
    const QString& Password() const { return password_; }
    void SetPassword(const QString& password) { password_ = password; }

    // The client's operations on the account (see TFtpClient).
    TFtpResult Upload(const QList<TFtpUpload>& files);
    TFtpResult Download(const QString& remoteName, QByteArray& data);
    TFtpConnectionReport TestConnection();
    // A transfer is running.
    bool Busy() const { return client_.Busy(); }
    TFtpClient& Client() { return client_; }

private:
    const AppState& state_;
    QString password_;
    TFtpClient client_;
};

} // namespace velmo
