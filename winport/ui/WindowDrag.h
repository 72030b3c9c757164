#pragma once
// Moving a top-level window with the pointer, as the system's move loop does after a press on a
// window's caption: the window follows the pointer while the button that was pressed stays held,
// and the move ends at that button's release, whichever button it is. The window itself follows
// the pointer rather than handing the move to the window manager: a window manager's move
// watches the left button only and, when the press is already over before it takes the pointer,
// keeps the window on the pointer after the release.

#include <QPoint>
#include <QWidget>
#include <Qt>

class QMouseEvent;

namespace winport::ui {

class WindowDrag {
 public:
  explicit WindowDrag(QWidget& window) : window_(window) {}

  // Starts a move: `button` is held with the pointer at `pointer` (screen pixels).
  void begin(Qt::MouseButton button, QPoint pointer);
  // A mouse event of the window; true when it belonged to a running move. A move whose release
  // never arrived (the pointer was taken away) ends at the first event that shows the button up.
  bool follow(const QMouseEvent& event);
  bool moving() const { return button_ != Qt::NoButton; }

 private:
  QWidget& window_;
  Qt::MouseButton button_ = Qt::NoButton;
  QPoint grip_;  // the pointer's offset from the window's top left
};

}  // namespace winport::ui
