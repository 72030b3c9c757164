// Input of hosted controls: Qt's mouse, key and focus events turned into the control events in
// Windows' order, with double clicks detected here (so the second press comes as a double click
// in place of a press, and its release clicks nothing), mouse capture, and the cancel of a press
// that is lost.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QStyleHints>

#include "winport/ui/Guarded.h"
#include "winport/ui/HostedControl.h"
#include "winport/ui/Pointer.h"

namespace winport::ui {
namespace {

QPointer<HostedControl>& activePress() {
  static QPointer<HostedControl> control;
  return control;
}

QPointer<HostedControl>& captureOwner() {
  static QPointer<HostedControl> control;
  return control;
}

}  // namespace

MouseInput HostedControl::inputFrom(const QMouseEvent& event, int button) const {
  return MouseInput{button, shiftFrom(event.modifiers()),
                    keyStateFrom(event.buttons(), event.modifiers()), event.position().toPoint()};
}

bool HostedControl::isDoubleClick(const QMouseEvent& event) const {
  const QStyleHints* hints = QGuiApplication::styleHints();
  const quint64 elapsed = event.timestamp() - press_.lastTimestamp;
  const QPoint moved = event.globalPosition().toPoint() - press_.lastPosition;
  return !press_.lastWasDoubleClick && event.button() == press_.lastButton &&
         event.timestamp() >= press_.lastTimestamp &&
         elapsed <= static_cast<quint64>(hints->mouseDoubleClickInterval()) &&
         moved.manhattanLength() <= hints->mouseDoubleClickDistance();
}

void HostedControl::mousePressEvent(QMouseEvent* event) {
  event->accept();
  const bool doubleClick = isDoubleClick(*event);
  press_.lastButton = event->button();
  press_.lastTimestamp = event->timestamp();
  press_.lastPosition = event->globalPosition().toPoint();
  press_.lastWasDoubleClick = doubleClick;
  // Buttons no longer down were released where the release did not reach us (a disabled widget
  // hears no mouse events): that press is over, or its cancel would swallow this one's release.
  press_.held &= event->buttons() & ~Qt::MouseButtons(event->button());
  if (press_.held == Qt::NoButton) press_.cancelled = false;
  press_.held |= event->button();
  press_.doubleClick = doubleClick;
  activePress() = this;
  const MouseInput input = inputFrom(*event, buttonCodeFrom(event->button()));
  guarded("mouse down", [&] {
    if (doubleClick)
      onDoubleClick(input);
    else
      onMouseDown(input);
  });
}

void HostedControl::mouseDoubleClickEvent(QMouseEvent* event) {
  // A window system's Qt delivers the second press of a double click as this event in place of a
  // press; where the press came as well (synthetic input), it has been handled already. Either
  // way mousePressEvent alone decides what a press is.
  if (press_.held & event->button()) {
    event->accept();
    return;
  }
  mousePressEvent(event);
}

void HostedControl::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  // After a lost press Qt still sends the moves of the held button here; without the capture a
  // window only hears moves over itself.
  if (press_.cancelled && !rect().contains(event->position().toPoint())) return;
  const MouseInput input = inputFrom(*event, buttonCodesFrom(event->buttons()));
  guarded("mouse move", [&] { onMouseMove(input); });
}

void HostedControl::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool pressedHere = (press_.held & event->button()) != 0;
  press_.held &= ~Qt::MouseButtons(event->button());
  if (pressedHere && !press_.cancelled) {
    const bool click = !press_.doubleClick;
    press_.doubleClick = false;
    const MouseInput input = inputFrom(*event, buttonCodeFrom(event->button()));
    guarded("mouse up", [&] { onMouseUp(input); });
    if (click) guarded("click", [&] { onClick(); });
  }
  if (press_.held == Qt::NoButton) {
    press_.cancelled = false;
    forgetPress();
    releaseCapture();  // the host holds the capture from a press to its release
  }
}

void HostedControl::keyPressEvent(QKeyEvent* event) {
  event->accept();
  const int keyCode = virtualKeyFrom(event->key());
  const int shift = shiftFrom(event->modifiers());
  if (keyCode != 0) guarded("key down", [&] { onKeyDown(keyCode, shift); });
  const QString text = event->text();
  if (!text.isEmpty() && (shift & shiftstate::Alt) == 0)
    guarded("key press", [&] { onKeyPress(text.at(0).unicode()); });
}

void HostedControl::keyReleaseEvent(QKeyEvent* event) {
  event->accept();
  if (event->isAutoRepeat()) return;  // held keys repeat their down and press only
  const int keyCode = virtualKeyFrom(event->key());
  if (keyCode != 0) guarded("key up", [&] { onKeyUp(keyCode, shiftFrom(event->modifiers())); });
}

void HostedControl::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  guarded("got focus", [this] { onGotFocus(); });
}

void HostedControl::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  guarded("lost focus", [this] { onLostFocus(); });
}

void HostedControl::resizeEvent(QResizeEvent* event) {
  SurfaceWidget::resizeEvent(event);
  guarded("resize", [this] { onResize(); });
}

void HostedControl::showEvent(QShowEvent* event) {
  SurfaceWidget::showEvent(event);
  if (!event->spontaneous()) guarded("show", [this] { onShow(); });
}

void HostedControl::hideEvent(QHideEvent* event) {
  SurfaceWidget::hideEvent(event);
  if (!event->spontaneous()) guarded("hide", [this] { onHide(); });
}

bool HostedControl::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::WindowDeactivate:
      cancelPress();
      break;
    case QEvent::EnabledChange:
      if (!isEnabled()) cancelPress();
      break;
    default:
      break;
  }
  return SurfaceWidget::event(event);
}

void HostedControl::setCapture() {
  // The window that had the pointer, by capture or by a press, loses it.
  if (captureOwner() && captureOwner() != this) captureOwner()->cancelPress();
  if (activePress() && activePress() != this) activePress()->cancelPress();
  captureOwner() = this;
  if (isVisible()) grabMouse();
}

void HostedControl::releaseCapture() {
  if (captureOwner() != this) return;
  captureOwner() = nullptr;
  if (QWidget::mouseGrabber() == this) releaseMouse();
}

bool HostedControl::hasCapture() const {
  return captureOwner() == this || (press_.held != Qt::NoButton && !press_.cancelled);
}

void HostedControl::forgetPress() {
  if (activePress() == this) activePress() = nullptr;
}

void HostedControl::cancelPress() {
  const bool pressing = press_.held != Qt::NoButton && !press_.cancelled;
  if (!pressing && captureOwner() != this) return;
  press_.cancelled = press_.held != Qt::NoButton;
  press_.doubleClick = false;
  forgetPress();
  releaseCapture();
  guarded("cancel mode", [this] { onCancelMode(); });
}

void HostedControl::cancelActivePress() {
  if (QPointer<HostedControl> pressing = activePress()) pressing->cancelPress();
  if (QPointer<HostedControl> capturing = captureOwner()) capturing->cancelPress();
}

void HostedControl::injectLeftButtonDown() {
  const QPoint screen = cursorPosition();
  QWidget* target = captureOwner() ? captureOwner().data() : windowFromPoint(screen);
  if (target == nullptr) return;
  const QPointF local = target->mapFromGlobal(QPointF(screen));
  QCoreApplication::postEvent(
      target, new QMouseEvent(QEvent::MouseButtonPress, local, QPointF(screen), Qt::LeftButton,
                              Qt::LeftButton, QGuiApplication::keyboardModifiers()));
}

}  // namespace winport::ui
