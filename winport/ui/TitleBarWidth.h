#pragma once
// The width a window needs for the window system to show its whole title: the title in the
// title bar's font beside the window's icon and the frame buttons. A window system's title bar
// cuts a longer title short, so a window whose size follows its contents (a message box) is made
// at least this wide.

#include <QString>

namespace winport::ui {

// In pixels, for the client area: the frame's edges around it only add room.
int titleBarWidth(const QString& title);

}  // namespace winport::ui
