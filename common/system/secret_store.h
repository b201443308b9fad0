#pragma once
// The desktop's secret store (the Secret Service of the session, through QtKeychain), and the
// interface the program asks, so that tests can stand in for the store.
#include <QString>

namespace velmo {

enum class TSecretStatus {
    Ok,          // done; a read gives the value
    NotFound,    // the store answers but holds no such secret
    Refused,     // the user refused the program access to the store
    Unavailable, // no store answers, or it failed for another reason
};

struct TSecretReply {
    TSecretStatus Status = TSecretStatus::Unavailable;
    QString Value;  // the secret, after a successful read
    QString Detail; // the store's own words on a failure
};

class TSecretStore {
public:
    virtual ~TSecretStore() = default;
    virtual TSecretReply Read(const QString& key) = 0;
    virtual TSecretReply Write(const QString& key, const QString& value) = 0;
    // Removing a secret that is not there succeeds.
    virtual TSecretReply Remove(const QString& key) = 0;
};

// Secrets of the service "velmo" in the session's store. Each call waits for the store in a local
// event loop that leaves out user input: the window repaints, nothing re-enters. The store's
// unsafe fallback to a plain file is never used.
class TKeychainStore : public TSecretStore {
public:
    explicit TKeychainStore(const QString& service = QStringLiteral("velmo"));
    TSecretReply Read(const QString& key) override;
    TSecretReply Write(const QString& key, const QString& value) override;
    TSecretReply Remove(const QString& key) override;

private:
    QString service_;
};

} // namespace velmo
