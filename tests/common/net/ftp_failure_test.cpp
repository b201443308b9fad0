// The French sentences of the FTP failures and the connection report.
#include "common/net/ftp_failure.h"
#include "support/qstring_printer.h"

#include <QSet>
#include <gtest/gtest.h>

namespace velmo {
namespace {

TEST(FtpFailureText, EachFailureHasItsOwnSentence)
{
    const TFtpFailure failures[] = {TFtpFailure::NoHost, TFtpFailure::BadFolder, TFtpFailure::Resolve,
                                    TFtpFailure::Connect, TFtpFailure::Timeout, TFtpFailure::Login,
                                    TFtpFailure::TlsRequired, TFtpFailure::Certificate, TFtpFailure::Tls,
                                    TFtpFailure::Denied, TFtpFailure::NotFound, TFtpFailure::Rename,
                                    TFtpFailure::Transfer, TFtpFailure::LocalFile, TFtpFailure::TooBig};
    QSet<QString> seen;
    for (const TFtpFailure failure : failures) {
        // curl's own text never replaces the sentence.
        const QString text = FtpFailureText({failure, QStringLiteral("Access denied: 530"), false});
        EXPECT_TRUE(text.endsWith(QLatin1Char('.'))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("530"))) << text.toStdString();
        seen.insert(text);
    }
    EXPECT_EQ(seen.size(), std::size(failures));
    EXPECT_TRUE(FtpFailureText({}).isEmpty());
}

TEST(FtpFailureText, ATooBigFileGivesItsSizeInMegabytesWhenKnown)
{
    TFtpResult result{TFtpFailure::TooBig, {}, false, 63124276};
    EXPECT_EQ(FtpFailureText(result), QStringLiteral("Le fichier sur le serveur est trop gros (60,2 Mo)."));
    const struct {
        qint64 bytes;
        const char* text;
    } sizes[] = {{0, "0,0 Mo"}, {104858, "0,1 Mo"}, {63124276, "60,2 Mo"}, {1024 * 1024 * 1024, "1024,0 Mo"}};
    for (const auto& s : sizes)
        EXPECT_EQ(MegabytesText(s.bytes), QString::fromUtf8(s.text)) << s.bytes;
}

TEST(FtpFailureText, ConnectionReportGivesEachStepThenTheFailure)
{
    TFtpConnectionReport report;
    report.Reached = true;
    report.LoggedIn = true;
    report.TlsUsed = true;
    EXPECT_EQ(ConnectionReportText(report),
              QStringLiteral("Serveur joint : oui\nIdentifiant accepté : oui\nConnexion chiffrée (TLS) : oui\n"
                             "Dossier accessible en écriture : non"));
    report = {};
    report.Result.Failure = TFtpFailure::Resolve;
    EXPECT_EQ(ConnectionReportText(report),
              QStringLiteral("Serveur joint : non\nIdentifiant accepté : non\nConnexion chiffrée (TLS) : non\n"
                             "Dossier accessible en écriture : non\nLe nom du serveur FTP est introuvable."));
}

} // namespace
} // namespace velmo
