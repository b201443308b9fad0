// The client against a real time server: chronyd on a free port of 127.0.0.1, told never to touch
// the clock (-x), serving its own clock as stratum 8. The offset it measures is that of the machine
// to itself. chronyd is taken from VELMO_CHRONYD, else /usr/sbin/chronyd; without it the test is
// skipped.
#include "common/net/sntp_client.h"
#include "support/qstring_printer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QUdpSocket>
#include <gtest/gtest.h>

#include <unistd.h>

namespace velmo {
namespace {

QString ChronydPath()
{
    const QString path = qEnvironmentVariable("VELMO_CHRONYD");
    return path.isEmpty() ? QStringLiteral("/usr/sbin/chronyd") : path;
}

// A UDP port of 127.0.0.1 free a moment ago.
quint16 FreePort()
{
    QUdpSocket probe;
    return probe.bind(QHostAddress::LocalHost, 0) ? probe.localPort() : 0;
}

class TChronyd {
public:
    TChronyd(const QString& program, quint16 port) : port_(port)
    {
        const QString config = dir_.filePath(QStringLiteral("chrony.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        file.write(QStringLiteral("port %1\n"
                                  "bindaddress 127.0.0.1\n"
                                  "allow 127.0.0.1\n"
                                  "local stratum 8\n"
                                  "cmdport 0\n"
                                  "bindcmdaddress /\n" // no command socket beside the machine's own daemon
                                  "pidfile %2/chronyd.pid\n"
                                  "driftfile %2/chrony.drift\n")
                       .arg(port)
                       .arg(dir_.path())
                       .toUtf8());
        file.close();
        // As root it keeps root instead of its own user; otherwise it runs as the current user.
        const QStringList user = geteuid() == 0 ? QStringList{QStringLiteral("-u"), QStringLiteral("root")}
                                                : QStringList{QStringLiteral("-U")};
        process_.setProcessChannelMode(QProcess::MergedChannels);
        process_.start(program, QStringList{QStringLiteral("-x"), QStringLiteral("-d"), QStringLiteral("-f"), config} + user);
        process_.waitForStarted();
    }
    ~TChronyd()
    {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(2000);
    }
    bool Running() const { return process_.state() == QProcess::Running; }
    QString Output() { return QString::fromUtf8(process_.readAll()); }

private:
    QTemporaryDir dir_;
    quint16 port_;
    QProcess process_;
};

TEST(SntpRealServer, AServerOnTheSameClockGivesAnOffsetNearZero)
{
    const QString program = ChronydPath();
    if (!QFileInfo(program).isExecutable())
        GTEST_SKIP() << "chronyd is not installed (" << program.toStdString()
                     << "); set VELMO_CHRONYD to a chronyd to run this test";
    const quint16 port = FreePort();
    ASSERT_NE(port, 0);
    TChronyd chronyd(program, port);
    ASSERT_TRUE(chronyd.Running()) << chronyd.Output().toStdString();

    // The server answers once it listens and has chosen its own clock as reference.
    TSntpClient client;
    TSntpResult result;
    const QDeadlineTimer deadline(20'000);
    do {
        result = client.Query(QStringLiteral("127.0.0.1"), port, 500);
        if (!result.Ok())
            QThread::msleep(200);
    } while (!result.Ok() && chronyd.Running() && !deadline.hasExpired());
    ASSERT_TRUE(result.Ok()) << "last answer: " << result.Detail.toStdString() << "\n" << chronyd.Output().toStdString();
    EXPECT_NEAR(result.Sample.OffsetSeconds, 0.0, 0.050);
    EXPECT_GE(result.Sample.DelaySeconds, -0.001);
    EXPECT_LT(result.Sample.DelaySeconds, 0.5);
}

} // namespace
} // namespace velmo
