#pragma once
// The pointer as controls see it: its screen position (that of the last mouse event delivered to
// any of our windows; tests may set it) and the window under a point, found as Windows finds it:
// hidden and disabled windows are skipped and window shapes (masks) are honoured.

#include <optional>

#include <QCursor>
#include <QPoint>
#include <QWidget>

#include "winport/ui/Picture.h"
#include "winport/ui/WindowHandle.h"

namespace winport::ui {

// Screen coordinates.
QPoint cursorPosition();
void setCursorPosition(QPoint screenPosition);

// The deepest visible, enabled widget whose shape contains the point; nullptr when none.
QWidget* windowFromPoint(QPoint screenPosition);
WindowHandle windowHandleFromPoint(QPoint screenPosition);

// The cursor shape of a mouse-pointer code (0 default, 1 arrow, 2 cross, 3 I-beam, 4 icon,
// 5 size all, 6 size NE-SW, 7 size N-S, 8 size NW-SE, 9 size W-E, 10 up arrow, 11 hourglass,
// 12 no drop, 13 arrow and hourglass, 14 arrow and question, 15 size all, 99 the custom picture);
// nullopt for an unknown code or code 99 without a picture.
std::optional<QCursor> cursorForPointerCode(int code, const Picture& custom = {});
// The application-wide pointer (the hourglass during a long scan); 0 restores the windows' own.
void setScreenMousePointer(int code);

// Starts following delivered mouse events (once per application; the hosting classes call it).
void trackPointer();

}  // namespace winport::ui
