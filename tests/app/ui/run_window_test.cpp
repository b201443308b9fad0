#include <QProcess>
#include <gtest/gtest.h>

namespace {

TEST(RunWindow, RefusesBadArgumentsBeforeOpeningTheWindow)
{
    const QStringList cases[] = {{"--folder", "/nonexistent/velmo-folder"}, {"--dossier", "/tmp"}};
    for (const QStringList& args : cases) {
        QProcess velmo;
        velmo.start(QStringLiteral(VELMO_BINARY), args);
        ASSERT_TRUE(velmo.waitForFinished(30000));
        EXPECT_EQ(velmo.exitCode(), 2) << args.join(' ').toStdString();
        EXPECT_TRUE(velmo.readAllStandardOutput().isEmpty());
        EXPECT_FALSE(velmo.readAllStandardError().isEmpty());
    }
}

} // namespace
