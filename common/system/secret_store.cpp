#include "common/system/secret_store.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace velmo {

namespace {

TSecretStatus StatusOf(QKeychain::Error error)
{
    switch (error) {
    case QKeychain::NoError: return TSecretStatus::Ok;
    case QKeychain::EntryNotFound: return TSecretStatus::NotFound;
    case QKeychain::AccessDeniedByUser: return TSecretStatus::Refused;
    default: return TSecretStatus::Unavailable;
    }
}

// Runs the job to its end and reads its outcome.
TSecretReply Finish(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    TSecretReply reply;
    reply.Status = StatusOf(job.error());
    if (reply.Status != TSecretStatus::Ok)
        reply.Detail = job.errorString();
    return reply;
}

} // namespace

TKeychainStore::TKeychainStore(const QString& service) : service_(service) {}

TSecretReply TKeychainStore::Read(const QString& key)
{
    QKeychain::ReadPasswordJob job(service_);
    job.setKey(key);
    TSecretReply reply = Finish(job);
    if (reply.Status == TSecretStatus::Ok)
        reply.Value = job.textData();
    return reply;
}

TSecretReply TKeychainStore::Write(const QString& key, const QString& value)
{
    QKeychain::WritePasswordJob job(service_);
    job.setKey(key);
    job.setTextData(value);
    return Finish(job);
}

TSecretReply TKeychainStore::Remove(const QString& key)
{
    QKeychain::DeletePasswordJob job(service_);
    job.setKey(key);
    TSecretReply reply = Finish(job);
    if (reply.Status == TSecretStatus::NotFound)
        reply.Status = TSecretStatus::Ok;
    return reply;
}

} // namespace velmo
