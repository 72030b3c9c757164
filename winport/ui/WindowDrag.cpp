/*
 * Moves a window with the pointer: begin stores the held button and the pointer's offset from the
 * window's position, and follow moves the window on each mouse move until that button is up.
 */
#include "winport/ui/WindowDrag.h"

#include <QMouseEvent>

namespace winport::ui {

void WindowDrag::begin(Qt::MouseButton button, QPoint pointer) {
  button_ = button;
  grip_ = pointer - window_.pos();
}

bool WindowDrag::follow(const QMouseEvent& event) {
  if (!moving()) return false;
  const bool released = event.type() == QEvent::MouseButtonRelease && event.button() == button_;
  // The drag ends on that button's own release, which is consumed (true), or on any event that
  // shows the button no longer held, which is not (false).
  if (released || !(event.buttons() & button_)) {
    button_ = Qt::NoButton;
    return released;
  }
  if (event.type() != QEvent::MouseMove) return false;
  // E.g. window at (100, 100), press at (150, 120): grip (50, 20); the pointer at (300, 200) moves
  // the window to (250, 180).
  window_.move(event.globalPosition().toPoint() - grip_);
  return true;
}

}  // namespace winport::ui
