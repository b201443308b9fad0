#include "common/system/secret_store.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace velmo {
namespace {

// A session whose message bus is gone: no secret store can answer.
class NoSessionBus : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved_ = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + QFile::encodeName(folder_.filePath("absent")));
    }
    void TearDown() override { qputenv("DBUS_SESSION_BUS_ADDRESS", saved_); }

    QTemporaryDir folder_;
    QByteArray saved_;
};

TEST_F(NoSessionBus, EveryOperationSaysTheStoreIsUnavailable)
{
    TKeychainStore store(QStringLiteral("velmo-test"));
    EXPECT_EQ(store.Write("FTP", "secret").Status, TSecretStatus::Unavailable);
    const TSecretReply read = store.Read("FTP");
    EXPECT_EQ(read.Status, TSecretStatus::Unavailable);
    EXPECT_TRUE(read.Value.isEmpty());
    EXPECT_EQ(store.Remove("FTP").Status, TSecretStatus::Unavailable);
}

} // namespace
} // namespace velmo
