#pragma once
// The installer's message boxes. The installer runs unattended and, without a display, on the
// off-screen platform, where a box could never be answered and the run would wait for ever. There
// the box's title and text go to the standard error stream instead and the run goes on as though
// OK had been pressed. The message-box log (WINPORT_MSGBOX_LOG) is served first, as everywhere.

#include <QString>

namespace installer {

void showMessageBox(const QString& text, int style, const QString& title);

}  // namespace installer
