/*
 * Keeps one process-wide pointer position, fed by an application event filter that trackPointer
 * installs and overwritable by setCursorPosition. windowFromPoint also hit-tests widgets: it tries
 * the top-level windows with the active one first, then descends through children with deepestAt.
 * Pointer codes map to Qt cursor shapes through a fixed table, and code 99 uses a custom picture.
 * setScreenMousePointer applies the result as the application's override cursor.
 */
#include "winport/ui/Pointer.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>

namespace winport::ui {
namespace {

QPoint& lastCursor() {
  // Starts at (0,0) until the first tracked event or setter call.
  static QPoint position;
  return position;
}

// Records the screen position of every mouse event the application delivers.
class PointerTracker final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    switch (event->type()) {
      case QEvent::MouseMove:
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
        lastCursor() = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
        break;
      default:
        break;
    }
    // Only observes: the base result lets every event go on to its target.
    return QObject::eventFilter(watched, event);
  }
};

bool shapeContains(const QWidget* widget, QPoint local) {
  if (!widget->rect().contains(local)) return false;
  const QRegion mask = widget->mask();
  // An empty mask means the widget has no shape set, so its whole rectangle counts.
  return mask.isEmpty() || mask.contains(local);
}

// Windows' lookup: hidden and disabled windows (with all they hold) are passed over, the last
// child in stacking order that contains the point wins.
QWidget* deepestAt(QWidget* widget, QPoint local) {
  const QObjectList& children = widget->children();
  // Walked from the back, since a raised widget moves to the end of its parent's children, so the
  // topmost is tested first.
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    auto* child = qobject_cast<QWidget*>(*it);
    // Layouts, timers and child windows are passed over; a child window's position is not relative
    // to this widget.
    if (child == nullptr || child->isWindow() || !child->isVisible() || !child->isEnabled())
      continue;
    // pos() is parent-relative: point (50,40) with the child at (30,10) becomes (20,30) in the
    // child.
    const QPoint inChild = local - child->pos();
    if (shapeContains(child, inChild)) return deepestAt(child, inChild);
  }
  // No child holds the point, so the widget itself answers, even a container between its children.
  return widget;
}

}  // namespace

QPoint cursorPosition() { return lastCursor(); }

void setCursorPosition(QPoint screenPosition) { lastCursor() = screenPosition; }

QWidget* windowFromPoint(QPoint screenPosition) {
  QList<QWidget*> windows = QApplication::topLevelWidgets();
  // The active window is in front of the others.
  if (QWidget* active = QApplication::activeWindow(); active != nullptr) {
    windows.removeAll(active);
    windows.append(active);
  }
  // Later entries count as in front, so the active window, moved to the end, is tested first.
  for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
    QWidget* window = *it;
    if (!window->isVisible() || !window->isEnabled()) continue;
    const QPoint local = window->mapFromGlobal(screenPosition);
    if (shapeContains(window, local)) return deepestAt(window, local);
  }
  return nullptr;
}

WindowHandle windowHandleFromPoint(QPoint screenPosition) {
  return handleOf(windowFromPoint(screenPosition));
}

std::optional<QCursor> cursorForPointerCode(int code, const Picture& custom) {
  static const Qt::CursorShape shapes[] = {
      Qt::ArrowCursor,     Qt::ArrowCursor,   Qt::CrossCursor,     Qt::IBeamCursor,
      Qt::ArrowCursor,     Qt::SizeAllCursor, Qt::SizeBDiagCursor, Qt::SizeVerCursor,
      Qt::SizeFDiagCursor, Qt::SizeHorCursor, Qt::UpArrowCursor,   Qt::WaitCursor,
      Qt::ForbiddenCursor, Qt::BusyCursor,    Qt::WhatsThisCursor, Qt::SizeAllCursor};
  // Code 99 lies outside the table, so it is handled before the range check.
  if (code == 99) {
    if (custom.isEmpty()) return std::nullopt;
    return QCursor(QPixmap::fromImage(custom.image), custom.hotSpot.x(), custom.hotSpot.y());
  }
  // The table holds 16 shapes, codes 0 to 15.
  if (code < 0 || code >= static_cast<int>(std::size(shapes))) return std::nullopt;
  return QCursor(shapes[code]);
}

void setScreenMousePointer(int code) {
  while (QGuiApplication::overrideCursor() != nullptr) QGuiApplication::restoreOverrideCursor();
  if (code == 0) return;
  if (const auto cursor = cursorForPointerCode(code)) QGuiApplication::setOverrideCursor(*cursor);
}

void trackPointer() {
  static bool installed = false;
  // Without an application object nothing is installed, and the flag stays false so a later call
  // can still install.
  if (installed || QCoreApplication::instance() == nullptr) return;
  QCoreApplication::instance()->installEventFilter(
      new PointerTracker(QCoreApplication::instance()));
  installed = true;
}

}  // namespace winport::ui
