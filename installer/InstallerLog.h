#pragma once
// The installer's log for developers. The user sees only the program's own messages and its exit
// status; a developer can see which entry was not placed and which library did not register, and
// why: each is logged under the logging category "brenlow.installer", which is off unless turned
// on (QT_LOGGING_RULES="brenlow.installer=true").

#include <QLoggingCategory>

namespace installer {

Q_DECLARE_LOGGING_CATEGORY(installerLog)

}  // namespace installer
