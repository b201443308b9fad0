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
                                    TFtpFailure::Transfer, TFtpFailure::LocalFile};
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
