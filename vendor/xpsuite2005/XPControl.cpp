/*
 * Implements the shared press-and-release logic. A mouse down or Space sets pressed_, mouse moves
 * track whether the pointer is inside, and mouse up, Space up, cancel mode or loss of focus end
 * the press. Only a mouse or key release with pointerInside_ set activates. Every visible change
 * goes through redraw, which paints into the control's surface with the caption font selected and
 * then requests a repaint.
 */
#include "vendor/xpsuite2005/XPControl.h"

#include <algorithm>
#include <cmath>

#include <QEvent>

#include "winport/gdi/Brush.h"
#include "winport/ui/Guarded.h"
#include "winport/ui/Input.h"

namespace xpsuite2005 {

// StrongFocus lets both Tab and clicks give the control the focus, so Space and Enter reach it.
XPControl::XPControl(QWidget* parent) : HostedControl(parent) { setFocusPolicy(Qt::StrongFocus); }

void XPControl::setCaption(const QString& caption) {
  caption_ = caption;
  redraw();
}

void XPControl::setCaptionFont(const winport::gdi::FontDescription& font) {
  font_ = font;
  setSurfaceFont(font);
  redraw();
}

// The whole look is painted into the surface here, not in the paint event, and requestRepaint then
// shows the result.
void XPControl::redraw() {
  winport::gdi::DeviceContext dc(surface());
  dc.selectObject(winport::gdi::Font(font_));
  paint(dc);
  requestRepaint();
}

void XPControl::onInitProperties() {
  // A newly created control takes its caption and font from the container's ambient properties.
  caption_ = ambient().displayName;
  font_ = ambient().font;
  setSurfaceFont(font_);
}

void XPControl::onReadProperties(const winport::ui::PropertyBag& bag) {
  // A missing caption reads as empty, and a missing font as the ambient font.
  caption_ = bag.readText(QStringLiteral("caption"), QString());
  font_ = bag.readFont(QStringLiteral("font"), ambient().font);
  setSurfaceFont(font_);
  readOwnProperties(bag);
}

void XPControl::press(bool pointerInside) {
  pressed_ = true;
  pointerInside_ = pointerInside;
  redraw();
}

void XPControl::release(bool activates) {
  pressed_ = false;
  redraw();
  // The control is redrawn unpressed before activate runs, so a Click handler sees the released
  // look.
  if (activates) activate();
}

void XPControl::onMouseDown(const winport::ui::MouseInput& input) {
  if (input.button == winport::ui::mousebutton::Left) press(true);
}

// A quick second click is a click of its own, not a double click.
void XPControl::onDoubleClick(const winport::ui::MouseInput& input) { onMouseDown(input); }

void XPControl::onMouseMove(const winport::ui::MouseInput& input) {
  const bool inside = rect().contains(input.position);
  const bool dragging = (input.keyState & winport::ui::keystate::LeftButton) != 0;
  // Redraws only when a held press is being dragged with the left button and the pointer crosses
  // the control's edge.
  if (pressed_ && dragging && inside != pointerInside_) {
    pointerInside_ = inside;
    redraw();
  }
}

void XPControl::onMouseUp(const winport::ui::MouseInput& input) {
  if (pressed_ && input.button == winport::ui::mousebutton::Left)
    release(rect().contains(input.position));
}

void XPControl::onCancelMode() {
  if (pressed_) release(false);
}

// A Space press ends with the focus: its key release goes elsewhere, so it activates nothing.
void XPControl::onLostFocus() {
  if (pressed_)
    release(false);
  else
    redraw();
}

void XPControl::onKeyDown(int keyCode, int /*shift*/) {
  // A repeated key down while the press is held is ignored.
  if (keyCode == winport::ui::vk::Space && !pressed_) press(true);
}

void XPControl::onKeyUp(int keyCode, int /*shift*/) {
  // A Space press set pointerInside_ to true, so its key release activates.
  if (keyCode == winport::ui::vk::Space && pressed_) release(pointerInside_);
}

void XPControl::changeEvent(QEvent* event) {
  HostedControl::changeEvent(event);
  // After the base class has handled the event, a switch between enabled and disabled redraws the
  // look through winport::ui::guarded.
  if (event->type() == QEvent::EnabledChange)
    winport::ui::guarded("enabled change", [this] { redraw(); });
}

void fillVerticalGradient(winport::gdi::DeviceContext& dc, const winport::gdi::Rect& r,
                          winport::gdi::Colour top, winport::gdi::Colour bottom) {
  // Dividing by height - 1 makes the last row exactly bottom; for a height of 3, rows 0, 1 and 2
  // get weights 0, 0.5 and 1. A height of 1 divides by 1 and draws only top.
  const double steps = std::max(r.height() - 1, 1);
  const auto channel = [steps](std::uint8_t a, std::uint8_t b, int row) {
    // The bytes promote to int, so a falling channel works: from 255 to 129 at weight 0.5 gives
    // 255 - 63 = 192.
    return static_cast<std::uint8_t>(std::nearbyint(a + (b - a) * (row / steps)));
  };
  for (int row = 0; row < r.height(); ++row) {
    const winport::gdi::Colour colour =
        winport::gdi::rgb(channel(winport::gdi::red(top), winport::gdi::red(bottom), row),
                          channel(winport::gdi::green(top), winport::gdi::green(bottom), row),
                          channel(winport::gdi::blue(top), winport::gdi::blue(bottom), row));
    // Each row is a one-pixel-high rectangle across the full width.
    dc.fillRect({r.left, r.top + row, r.right, r.top + row + 1},
                winport::gdi::Brush::solid(colour));
  }
}

}  // namespace xpsuite2005
