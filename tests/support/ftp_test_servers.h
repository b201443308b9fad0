#pragma once
// Real FTP servers for the tests, on 127.0.0.1 and a free port, serving a temporary folder:
// - TPlainFtpServer: one user with a password (the system's Python and its FTP server module),
//   plain FTP unless told to offer TLS, with the options of TPlainFtpOptions, and the log of the
//   commands it received;
// - TTlsFtpServer: explicit TLS offered (vsftpd as the launching user), an anonymous account that
//   may write. It runs unconfined: its "/" is the machine's, and the served folder is its login folder.
// A server offering TLS shows a certificate for 127.0.0.1 signed by a test authority made on the spot.
// Each stops with the object. Problem() says why one could not start, for GTEST_SKIP. Only Qt Core
// is used here, so that the tests of any library can start them.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <string>
#include <sys/socket.h>
#include <unistd.h>

namespace velmo {

class TFtpTestServer {
public:
    TFtpTestServer() = default;
    ~TFtpTestServer()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(5000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }
    TFtpTestServer(const TFtpTestServer&) = delete;
    TFtpTestServer& operator=(const TFtpTestServer&) = delete;

    // Why the server could not start; empty when it runs.
    const std::string& Problem() const { return problem_; }
    // "127.0.0.1:port", as an account's host.
    QString HostPort() const { return QStringLiteral("127.0.0.1:%1").arg(port_); }
    int Port() const { return port_; }
    // The folder the server serves (its "/"), and a path in it.
    QString Root() const { return folder_.filePath(QStringLiteral("root")); }
    QString RootPath(const QString& name) const { return Root() + QLatin1Char('/') + name; }
    // The folder of an account that reaches the served folder.
    QString AccountFolder() const { return accountFolder_; }
    QString Login() const { return login_; }
    QString Password() const { return password_; }

    // The bytes of a file of the served folder; empty when it is missing.
    QByteArray RootFile(const QString& name) const
    {
        QFile file(RootPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The names in a folder of the served folder, hidden ones included, sorted.
    QStringList RootEntries(const QString& folder = {}) const
    {
        return QDir(folder.isEmpty() ? Root() : RootPath(folder))
            .entryList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
    }
    // The authority that signed the certificate of a server offering TLS.
    QString CaFile() const { return FolderPath(QStringLiteral("ca.pem")); }

protected:
    bool Prepare()
    {
        if (!folder_.isValid())
            return Fail("no temporary folder");
        if (!QDir(folder_.path()).mkpath(QStringLiteral("root")))
            return Fail("cannot make the served folder");
        QFile::setPermissions(Root(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                                          | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        return true;
    }
    bool RunOpenSsl(const QStringList& arguments)
    {
        QProcess openssl;
        openssl.start(QStringLiteral("openssl"), arguments);
        if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0)
            return Fail("openssl failed (is it installed?): " + openssl.readAllStandardError().toStdString());
        return true;
    }
    bool Fail(const std::string& problem)
    {
        problem_ = problem;
        return false;
    }
    std::string Output()
    {
        return (process_.readAllStandardOutput() + process_.readAllStandardError()).trimmed().toStdString();
    }
    QString FolderPath(const QString& name) const { return folder_.filePath(name); }

    // The test authority and the server's certificate and key, signed by it.
    bool MakeCertificates()
    {
        QFile extensions(FolderPath(QStringLiteral("server.ext")));
        if (!extensions.open(QIODevice::WriteOnly)
            || extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0)
            return Fail("cannot write the certificate extensions");
        extensions.close();
        const QString ca = CaFile(), caKey = FolderPath(QStringLiteral("ca.key"));
        const QString request = FolderPath(QStringLiteral("server.csr"));
        return RunOpenSsl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj",
                           "/CN=Velmo test CA", "-keyout", caKey, "-out", ca})
            && RunOpenSsl({"req", "-newkey", "rsa:2048", "-nodes", "-subj", "/CN=127.0.0.1", "-keyout", KeyFile(),
                           "-out", request})
            && RunOpenSsl({"x509", "-req", "-in", request, "-CA", ca, "-CAkey", caKey, "-CAcreateserial", "-days",
                           "2", "-extfile", extensions.fileName(), "-out", CertificateFile()});
    }
    QString KeyFile() const { return FolderPath(QStringLiteral("server.key")); }
    QString CertificateFile() const { return FolderPath(QStringLiteral("server.pem")); }

    QTemporaryDir folder_;
    QProcess process_;
    std::string problem_;
    int port_ = 0;
    QString login_;
    QString password_;
    QString accountFolder_ = QStringLiteral("/");
};

// What the pyftpdlib server does besides serving its folder to its user.
struct TPlainFtpOptions {
    // Subfolders, made on start, where nothing may be written.
    QStringList ReadOnlyFolders = {};
    // Subfolders, made on start, where files may be written and renamed, never deleted.
    QStringList UndeletableFolders = {};
    // The data connection of an upload to a ".tmp" name is closed once that many bytes came; -1: never.
    qint64 DropUploadsAfter = -1;
    // Explicit TLS offered, never required.
    bool OfferTls = false;
};

class TPlainFtpServer : public TFtpTestServer {
public:
    explicit TPlainFtpServer(const TPlainFtpOptions& options = {})
    {
        login_ = QStringLiteral("velmo");
        password_ = QStringLiteral("m0t de passe");
        if (!Prepare())
            return;
        QStringList arguments{QStringLiteral(VELMO_SOURCE_DIR "/tests/support/ftp_plain_server.py"), Root(), login_,
                              password_, QStringLiteral("--command-log"), CommandLogPath()};
        for (const QString& folder : options.ReadOnlyFolders) {
            QDir(Root()).mkpath(folder);
            arguments << QStringLiteral("--read-only") << folder;
        }
        for (const QString& folder : options.UndeletableFolders) {
            QDir(Root()).mkpath(folder);
            arguments << QStringLiteral("--no-delete") << folder;
        }
        if (options.DropUploadsAfter >= 0)
            arguments << QStringLiteral("--drop-uploads-after") << QString::number(options.DropUploadsAfter);
        if (options.OfferTls) {
            if (!MakeCertificates())
                return;
            arguments << QStringLiteral("--tls") << CertificateFile() << KeyFile();
        }
        const QString python = QStringLiteral("/usr/bin/python3");
        if (!QFile::exists(python)) {
            Fail("needs /usr/bin/python3 with its FTP server module (python3-pyftpdlib)");
            return;
        }
        process_.start(python, arguments);
        if (!process_.waitForStarted(5000)) {
            Fail("cannot start /usr/bin/python3");
            return;
        }
        QElapsedTimer clock;
        clock.start();
        while (!process_.canReadLine() && process_.state() == QProcess::Running && clock.elapsed() < 10000)
            process_.waitForReadyRead(200);
        bool ok = false;
        port_ = process_.canReadLine() ? process_.readLine().trimmed().toInt(&ok) : 0;
        if (!ok || port_ <= 0)
            Fail("the FTP server of /usr/bin/python3 did not start (python3-pyftpdlib missing?): " + Output());
    }

    // The command lines the server received so far, in order, as they came (a password too).
    QStringList CommandLog() const
    {
        QFile file(CommandLogPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString CommandLogPath() const { return FolderPath(QStringLiteral("commands.log")); }
};

class TTlsFtpServer : public TFtpTestServer {
public:
    TTlsFtpServer()
    {
        login_ = QStringLiteral("anonymous");
        accountFolder_ = Root() + QLatin1Char('/');
        if (!Prepare())
            return;
        const QString vsftpd = QStringLiteral("/usr/sbin/vsftpd");
        if (!QFile::exists(vsftpd)) {
            Fail("needs /usr/sbin/vsftpd (package vsftpd)");
            return;
        }
        if (!MakeCertificates())
            return;
        port_ = FreePort();
        if (port_ <= 0) {
            Fail("no free port on 127.0.0.1");
            return;
        }
        const QString config = FolderPath(QStringLiteral("vsftpd.conf"));
        if (!WriteConfig(config))
            return;
        process_.start(vsftpd, QStringList{config});
        if (!process_.waitForStarted(5000)) {
            Fail("cannot start vsftpd");
            return;
        }
        if (!WaitListening())
            Fail("vsftpd did not start: " + Output());
    }

private:
    // A socket of 127.0.0.1, closed with the object.
    class TLoopbackSocket {
    public:
        TLoopbackSocket() : descriptor_(::socket(AF_INET, SOCK_STREAM, 0)) {}
        ~TLoopbackSocket()
        {
            if (descriptor_ >= 0)
                ::close(descriptor_);
        }
        TLoopbackSocket(const TLoopbackSocket&) = delete;
        TLoopbackSocket& operator=(const TLoopbackSocket&) = delete;
        int Get() const { return descriptor_; }
        static sockaddr_in Address(int port)
        {
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_port = htons(static_cast<uint16_t>(port));
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            return address;
        }

    private:
        int descriptor_;
    };

    static int FreePort()
    {
        const TLoopbackSocket socket;
        sockaddr_in address = TLoopbackSocket::Address(0);
        socklen_t length = sizeof address;
        if (socket.Get() < 0 || ::bind(socket.Get(), reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
            || ::getsockname(socket.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return 0;
        return ntohs(address.sin_port);
    }

    // The server greets a connection within two seconds.
    bool Greets() const
    {
        const TLoopbackSocket socket;
        const sockaddr_in address = TLoopbackSocket::Address(port_);
        if (socket.Get() < 0 || ::connect(socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0)
            return false;
        pollfd wait{socket.Get(), POLLIN, 0};
        char reply[3] = {};
        return ::poll(&wait, 1, 2000) == 1 && ::recv(socket.Get(), reply, sizeof reply, MSG_WAITALL) == 3
            && QByteArray(reply, 3) == "220";
    }

    bool WriteConfig(const QString& path)
    {
        QDir(folder_.path()).mkpath(QStringLiteral("empty"));
        const QString text = QStringLiteral(
            "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port=%1\nbackground=NO\n"
            "run_as_launching_user=YES\nseccomp_sandbox=NO\nsecure_chroot_dir=%2\n"
            "anonymous_enable=YES\nlocal_enable=NO\nno_anon_password=YES\nanon_root=%3\nwrite_enable=YES\n"
            "anon_upload_enable=YES\nanon_mkdir_write_enable=YES\nanon_other_write_enable=YES\n"
            "anon_world_readable_only=NO\nanon_umask=022\n"
            "pasv_enable=YES\npasv_address=127.0.0.1\n"
            "ssl_enable=YES\nallow_anon_ssl=YES\nforce_anon_logins_ssl=NO\nforce_anon_data_ssl=NO\n"
            "rsa_cert_file=%4\nrsa_private_key_file=%5\n"
            "xferlog_enable=NO\nvsftpd_log_file=%6\n")
                                 .arg(port_)
                                 .arg(FolderPath(QStringLiteral("empty")), Root(), CertificateFile(), KeyFile(),
                                      FolderPath(QStringLiteral("vsftpd.log")));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0)
            return Fail("cannot write the vsftpd configuration");
        // vsftpd reads only a configuration that its user owns and others cannot write.
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return true;
    }

    bool WaitListening()
    {
        QElapsedTimer clock;
        clock.start();
        while (process_.state() == QProcess::Running && clock.elapsed() < 10000) {
            if (Greets())
                return true;
            QThread::msleep(50);
        }
        return false;
    }
};

} // namespace velmo
