#include "app/ui/read_only_reason.h"

#include <QDir>
#include <QSysInfo>

namespace velmo {

QString ReadOnlyReason(TFolderClaim claim, const QString& holderHost, qint64 holderPid, const QString& folder)
{
    const QString nothingSaved =
        QStringLiteral("Cette fenêtre s'ouvre en lecture seule : rien de ce que vous y changez ne sera enregistré.");
    if (claim == TFolderClaim::Unlockable)
        return QStringLiteral("Le dossier « %1 » ne peut pas être écrit. ").arg(QDir::toNativeSeparators(folder)) +
               nothingSaved;
    if (!holderHost.isEmpty() && holderHost != QSysInfo::machineHostName())
        return QStringLiteral("Velmo est déjà ouvert sur ce dossier, sur la machine « %1 ». ").arg(holderHost) +
               nothingSaved;
    return QStringLiteral("Velmo est déjà ouvert sur ce dossier (processus %1) mais ne répond pas. ").arg(holderPid) +
           nothingSaved;
}

} // namespace velmo
