/*
 * Draws XPCheckBox. The background comes first: the button face, or the container's pixels when
 * transparent. Then a 13-pixel box is centred vertically at the left edge, with a tick when
 * checked, and the caption starts 5 pixels to its right, with a focus rectangle fitted to the
 * measured caption. activate toggles the value and redraws before XPControl raises Click.
 */
#include "vendor/xpsuite2005/XPCheckBox.h"

#include <array>

#include "vendor/xpsuite2005/XPLook.h"
#include "winport/gdi/Brush.h"

namespace xpsuite2005 {

using winport::gdi::Brush;
using winport::gdi::Point;
using winport::gdi::Rect;

namespace {

constexpr int kBoxSize = 13;
constexpr int kCaptionGap = 5;

// The tick: three pixels thick, from the box's lower left to its upper right.
void drawCheckMark(winport::gdi::DeviceContext& dc, const Rect& box, winport::gdi::Colour colour) {
  const winport::gdi::Pen previous = dc.selectObject(winport::gdi::Pen::solid(colour));
  for (int thickness = 0; thickness < 3; ++thickness) {
    // Each pass draws the tick one pixel lower, so three passes make a three-pixel stroke; the
    // bend runs from (left+5, top+7) down to (left+5, top+9).
    const std::array<Point, 3> tick = {Point{box.left + 3, box.top + 5 + thickness},
                                       Point{box.left + 5, box.top + 7 + thickness},
                                       Point{box.left + 10, box.top + 2 + thickness}};
    dc.polyline(tick);
  }
  // Puts back the pen that was selected before.
  dc.selectObject(previous);
}

}  // namespace

XPCheckBox::XPCheckBox(QWidget* parent) : XPControl(parent) {}

void XPCheckBox::setValue(int value) {
  // Normalised to 0 or 1, so setValue(5) stores 1.
  value_ = value != 0 ? 1 : 0;
  redraw();
}

void XPCheckBox::readOwnProperties(const winport::ui::PropertyBag& bag) {
  foreColour_ = bag.readColour(QStringLiteral("forecolor"), foreColour_);
  // Only backstyle 0 is transparent, and a missing key reads as 1, which is opaque.
  transparent_ = bag.readInt32(QStringLiteral("backstyle"), 1) == 0;
}

void XPCheckBox::paintBackground(winport::gdi::DeviceContext& dc) {
  const Rect all{0, 0, dc.width(), dc.height()};
  // Without a parent there is nothing to show through, so the button face is used.
  if (!transparent_ || parentWidget() == nullptr) {
    dc.fillRect(all, Brush::system(winport::gdi::SystemColour::ButtonFace));
    return;
  }
  // The container's own picture under the box, without its other controls or this one.
  const winport::gdi::Bitmap picture = winport::gdi::Bitmap::fromImage(parentPixels(geometry()));
  winport::gdi::DeviceContext source = winport::gdi::DeviceContext::createMemory();
  source.selectObject(picture);
  dc.bitBlt(all, source, {0, 0});
}

void XPCheckBox::paint(winport::gdi::DeviceContext& dc) {
  paintBackground(dc);
  const bool enabled = isEnabled();
  // The box top is (height - 13) / 2, so a 21-pixel-high control puts it at y = 4.
  const Rect box = Rect::fromSize(0, (dc.height() - kBoxSize) / 2, kBoxSize, kBoxSize);
  // The whole box is filled with the border colour and then the face one pixel inside it, which
  // leaves a one-pixel border.
  dc.fillRect(box, Brush::solid(look::kBorder));
  dc.fillRect(box.inflated(-1, -1), Brush::solid(!enabled         ? look::kDisabledFace
                                                 : showsPressed() ? look::kPressedBoxFace
                                                                  : look::kBoxFace));
  // When disabled, the border is redrawn in the disabled colour.
  if (!enabled) dc.frameRect(box, Brush::solid(look::kDisabledBorder));
  if (value_ != 0) drawCheckMark(dc, box, enabled ? look::kCheckMark : look::kDisabledText);

  dc.setBackMode(winport::gdi::BackMode::Transparent);
  dc.setTextColour(enabled ? winport::gdi::translateColour(foreColour_, look::kTextFallback)
                           : look::kDisabledText);
  const winport::gdi::TextFlags line =
      winport::gdi::TextFlag::VCentre | winport::gdi::TextFlag::SingleLine;
  Rect caption{kBoxSize + kCaptionGap, 0, dc.width(), dc.height()};
  dc.drawText(Caption(), caption, line);
  if (hasFocus() && enabled) {
    Rect measured = caption;
    // CalcRect only measures the caption into measured; the focus rectangle is then centred
    // vertically like the text and grown by one pixel on each side.
    dc.drawText(Caption(), measured, line | winport::gdi::TextFlag::CalcRect);
    const int top = (dc.height() - measured.height()) / 2;
    dc.drawFocusRect(
        Rect{measured.left, top, measured.right, top + measured.height()}.inflated(1, 1));
  }
}

void XPCheckBox::activate() {
  value_ = value_ != 0 ? 0 : 1;
  redraw();
  XPControl::activate();
}

}  // namespace xpsuite2005
