#pragma once
// Window handles: a small non-zero number per widget, stable for the widget's life, so that
// controls can hold and compare "their window" as the programs do (hWnd) and the window under a
// point can be compared with it.

#include <cstdint>

#include <QWidget>

namespace winport::ui {

using WindowHandle = std::int32_t;  // 0: no window

// The widget's handle, given on first request; 0 for a null widget.
WindowHandle handleOf(const QWidget* widget);

}  // namespace winport::ui
