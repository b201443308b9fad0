#include "common/system/standin_timedate.h"

namespace velmo {

void TStandInTimedate::SetTime(qint64 usec_utc, bool relative, bool interactive)
{
    Calls.append({usec_utc, relative, interactive});
    if (!ErrorName.isEmpty())
        sendErrorReply(ErrorName, ErrorText);
}

} // namespace velmo
