#pragma once
// A secret store that answers as a test tells it, and keeps its secrets in memory.
#include "common/system/secret_store.h"

#include <map>

namespace velmo::testing {

class TFakeSecretStore : public TSecretStore {
public:
    TSecretStatus Answer = TSecretStatus::Ok;
    std::map<QString, QString> Secrets;

    TSecretReply Read(const QString& key) override
    {
        if (Answer != TSecretStatus::Ok)
            return {Answer, {}, {}};
        const auto found = Secrets.find(key);
        return found == Secrets.end() ? TSecretReply{TSecretStatus::NotFound, {}, {}}
                                      : TSecretReply{TSecretStatus::Ok, found->second, {}};
    }
    TSecretReply Write(const QString& key, const QString& value) override
    {
        if (Answer == TSecretStatus::Ok)
            Secrets[key] = value;
        return {Answer, {}, {}};
    }
    TSecretReply Remove(const QString& key) override
    {
        if (Answer == TSecretStatus::Ok)
            Secrets.erase(key);
        return {Answer, {}, {}};
    }
};

// What the program gets in place of the desktop's store: it forwards to the store the test keeps.
class TSecretStoreView : public TSecretStore {
public:
    explicit TSecretStoreView(TSecretStore& store) : store_(store) {}
    TSecretReply Read(const QString& key) override { return store_.Read(key); }
    TSecretReply Write(const QString& key, const QString& value) override { return store_.Write(key, value); }
    TSecretReply Remove(const QString& key) override { return store_.Remove(key); }

private:
    TSecretStore& store_;
};

} // namespace velmo::testing
