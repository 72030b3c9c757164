#include "installer/InstallerLog.h"

namespace installer {

// Info and below are off by default: only a developer who asks sees what was not put in place.
Q_LOGGING_CATEGORY(installerLog, "brenlow.installer", QtWarningMsg)

}  // namespace installer
