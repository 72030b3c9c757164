#pragma once
// Our stand-in for the message-box object (IMessageBoxObject.h): it shows a plain-text box through
// winport/ui, so WINPORT_MSGBOX_LOG records it. A program that links it serves the class itself
// after registerMessageBoxObject().

#include "vendor/msgbox/IMessageBoxObject.h"
#include "winport/com/LocalClassTable.h"

namespace msgbox {

// Serves the message-box class from this process for as long as the result lives.
winport::com::LocalClassRegistration registerMessageBoxObject();

}  // namespace msgbox
