#pragma once
// Window titles as the window system shows them. Qt gives a window with an empty title the
// program's name instead, so that no window is nameless; our windows with no title text must show
// none, so the title is cleared in the window system itself.

#include <QWidget>

namespace winport::ui {

// Makes the title of a shown top-level window empty on the window system (on X11: _NET_WM_NAME
// and WM_NAME). Nothing happens on platforms without native windows (offscreen).
void clearNativeTitle(const QWidget& window);

}  // namespace winport::ui
