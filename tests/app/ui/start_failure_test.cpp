#include "app/ui/shell_fixture.h"

#include "app/ui/start_failure.h"

namespace velmo::testing {
namespace {

class StartFailureTest : public ShellFixture {};

// A settings file that exists but cannot be read stops the window from being created; the reason
// reaches the user and the program ends with a failure status instead of aborting.
TEST_F(StartFailureTest, UnreadableSettingsFileIsReportedNotFatal)
{
    CopyAllData();
    MakeUnreadable(QStringLiteral("velmo.ini"));
    try {
        Start();
        FAIL() << "the window was created on an unreadable settings file";
    } catch (const std::exception& error) {
        EXPECT_EQ(ReportStartFailure(error), 1);
    }
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.first().startsWith(QStringLiteral("Velmo ne peut pas démarrer :")));
    EXPECT_TRUE(messages.first().contains(QStringLiteral("velmo.ini"))) << messages.first().toStdString();
}

} // namespace
} // namespace velmo::testing
