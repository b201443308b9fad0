#pragma once
// Why a window that does not hold its program folder may write nothing there, in French.
#include "common/system/folder_instance.h"

#include <QString>

namespace velmo {

// claim: HeldElsewhere or Unlockable; holderHost and holderPid: who holds the folder.
QString ReadOnlyReason(TFolderClaim claim, const QString& holderHost, qint64 holderPid, const QString& folder);

} // namespace velmo
