#pragma once
// Window titles as the window system shows them. Qt gives a window with an empty title the
// executable's name instead, so that no window is nameless; our windows show exactly the title
// they are given, also an empty one, so the title is written in the window system itself.

#include <QString>
#include <QWidget>

namespace winport::ui {

// Gives a top-level window `title` as its name and icon name on the window system (on X11:
// _NET_WM_NAME, WM_NAME, _NET_WM_ICON_NAME and WM_ICON_NAME); an empty title leaves it nameless.
// Nothing happens on platforms without native windows (offscreen).
void setNativeTitle(const QWidget& window, const QString& title);

}  // namespace winport::ui
