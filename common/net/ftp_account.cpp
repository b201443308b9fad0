#include "common/net/ftp_account.h"

namespace velmo {

QString NormalizedFtpFolder(const QString& folder)
{
    if (folder.isEmpty())
        return QStringLiteral("/");
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

} // namespace velmo
