#include "common/net/ftp_failure.h"

#include <QStringList>

namespace velmo {

namespace {

QString YesNo(bool value)
{
    return value ? QStringLiteral("oui") : QStringLiteral("non");
}

} // namespace

QString FtpFailureText(const TFtpResult& result)
{
    switch (result.Failure) {
    case TFtpFailure::None:
        return {};
    case TFtpFailure::NoHost:
        return QStringLiteral(
            "Aucun serveur FTP valable n'est indiqué. Indiquez le nom du serveur, par exemple ftp.exemple.fr.");
    case TFtpFailure::BadFolder:
        return QStringLiteral("Le dossier ou le nom de fichier sur le serveur contient un caractère interdit.");
    case TFtpFailure::Resolve:
        return QStringLiteral("Le nom du serveur FTP est introuvable.");
    case TFtpFailure::Connect:
        return QStringLiteral("Le serveur FTP ne peut pas être joint.");
    case TFtpFailure::Timeout:
        return QStringLiteral("Le serveur n'a pas répondu à temps.");
    case TFtpFailure::Login:
        return QStringLiteral("Le serveur a refusé l'identifiant ou le mot de passe.");
    case TFtpFailure::TlsRequired:
        return QStringLiteral(
            "Le serveur n'accepte pas la connexion chiffrée (TLS) : le mot de passe serait envoyé "
            "en clair, la connexion n'a donc pas été faite. Demandez à votre hébergeur un accès "
            "FTPS ou, si vous acceptez le risque, cochez "
            "« Autoriser la connexion sans chiffrement (mot de passe en clair) » dans les paramètres.");
    case TFtpFailure::Certificate:
        return QStringLiteral("Le certificat du serveur n'a pas été accepté.");
    case TFtpFailure::Tls:
        return QStringLiteral("La connexion chiffrée (TLS) avec le serveur a échoué.");
    case TFtpFailure::Denied:
        return QStringLiteral("Le serveur a refusé l'écriture dans ce dossier.");
    case TFtpFailure::NotFound:
        return QStringLiteral("Le fichier est introuvable sur le serveur.");
    case TFtpFailure::Rename:
        return QStringLiteral("Le serveur n'a pas pu remplacer le fichier par sa nouvelle version.");
    case TFtpFailure::Transfer:
        return QStringLiteral("Le transfert avec le serveur FTP a échoué.");
    case TFtpFailure::LocalFile:
        return QStringLiteral("Un fichier à envoyer n'a pas pu être lu.");
    case TFtpFailure::TooBig:
        if (result.Size < 0)
            return QStringLiteral("Le fichier sur le serveur est trop gros.");
        return QStringLiteral("Le fichier sur le serveur est trop gros (%1).").arg(MegabytesText(result.Size));
    }
    return {};
}

QString LeftOnServerText(const TFtpResult& result)
{
    if (result.LeftOnServer.isEmpty())
        return {};
    return QStringLiteral("Le fichier provisoire « %1 » n'a pas pu être effacé du serveur.").arg(result.LeftOnServer);
}

QString MegabytesText(qint64 bytes)
{
    constexpr double BytesPerMegabyte = 1024.0 * 1024.0;
    return QString::number(double(bytes) / BytesPerMegabyte, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(','))
         + QStringLiteral(" Mo");
}

QString ConnectionReportText(const TFtpConnectionReport& report)
{
    QStringList lines{QStringLiteral("Serveur joint : ") + YesNo(report.Reached),
                      QStringLiteral("Identifiant accepté : ") + YesNo(report.LoggedIn),
                      QStringLiteral("Connexion chiffrée (TLS) : ") + YesNo(report.TlsUsed),
                      QStringLiteral("Dossier accessible en écriture : ") + YesNo(report.FolderWritable)};
    if (!report.Result.Ok())
        lines << FtpFailureText(report.Result);
    return lines.join(QLatin1Char('\n'));
}

} // namespace velmo
