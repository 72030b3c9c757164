/*
 * Draws XPButton as a gradient or flat face inside a one-pixel rounded border, whose outline also
 * becomes the window shape. The centred caption goes on top, shifted one pixel right and down
 * while pressed, followed by a focus rectangle. Saved gradient keys override the header defaults.
 * Enter activates the button directly, and other keys go to XPControl's push-button handling.
 */
#include "vendor/xpsuite2005/XPButton.h"

#include "vendor/xpsuite2005/XPLook.h"
#include "winport/gdi/Brush.h"
#include "winport/gdi/Region.h"
#include "winport/ui/Input.h"

namespace xpsuite2005 {

using winport::gdi::Rect;

namespace {

constexpr int kCornerSize = 5;

// A one-pixel border with rounded corners round the whole context; gives the outline it
// encloses, which becomes the button's window shape.
winport::gdi::Region drawRoundedBorder(winport::gdi::DeviceContext& dc,
                                       winport::gdi::Colour colour) {
  using winport::gdi::Region;
  // The Xor of the outer rounded rectangle and the one inset by a pixel keeps only the band
  // between them, and that band is painted as the border.
  const Region outline =
      Region::roundRectangle({0, 0, dc.width() + 1, dc.height() + 1}, kCornerSize, kCornerSize);
  const Region inside =
      Region::roundRectangle({1, 1, dc.width(), dc.height()}, kCornerSize, kCornerSize);
  dc.fillRegion(outline.combined(inside, winport::gdi::RegionCombine::Xor),
                winport::gdi::Brush::solid(colour));
  return outline;
}

}  // namespace

XPButton::XPButton(QWidget* parent) : XPControl(parent) {}

void XPButton::readOwnProperties(const winport::ui::PropertyBag& bag) {
  // Each key falls back to the member's current value, so a missing key keeps the defaults.
  gradient_ = bag.readBool(QStringLiteral("gradientcolor"), gradient_);
  gradientTop_ = bag.readColour(QStringLiteral("gradientcolor1"), gradientTop_);
  gradientBottom_ = bag.readColour(QStringLiteral("gradientcolor2"), gradientBottom_);
}

void XPButton::paint(winport::gdi::DeviceContext& dc) {
  const Rect all{0, 0, dc.width(), dc.height()};
  const Rect face = all.inflated(-1, -1);
  const bool enabled = isEnabled();
  const bool pressed = showsPressed();
  // A saved colour that cannot be translated draws as kFaceFallback.
  const winport::gdi::Colour top = winport::gdi::translateColour(gradientTop_, look::kFaceFallback);
  const winport::gdi::Colour bottom =
      winport::gdi::translateColour(gradientBottom_, look::kFaceFallback);
  // The disabled state wins over everything else, and with the gradient off the face is the system
  // button face whatever colours were saved.
  if (!enabled)
    dc.fillRect(face, winport::gdi::Brush::solid(look::kDisabledFace));
  else if (!gradient_)
    dc.fillRect(face, winport::gdi::Brush::system(winport::gdi::SystemColour::ButtonFace));
  else if (pressed)
    fillVerticalGradient(dc, face, bottom, top);  // the light turns round while held down
  else
    fillVerticalGradient(dc, face, top, bottom);
  // The shape is set again on every paint, so it follows changes of size.
  setWindowShape(drawRoundedBorder(dc, enabled ? look::kBorder : look::kDisabledBorder));

  dc.setBackMode(winport::gdi::BackMode::Transparent);
  dc.setTextColour(enabled ? look::kText : look::kDisabledText);
  Rect text = pressed ? all.translated(1, 1) : all;
  dc.drawText(Caption(), text,
              winport::gdi::TextFlag::Centre | winport::gdi::TextFlag::VCentre |
                  winport::gdi::TextFlag::SingleLine);
  if (hasFocus() && enabled) dc.drawFocusRect(all.inflated(-3, -3));
}

// Enter activates at once, with no pressed look, while Space still goes through XPControl's press
// and release.
void XPButton::onKeyDown(int keyCode, int shift) {
  if (keyCode == winport::ui::vk::Return)
    activate();
  else
    XPControl::onKeyDown(keyCode, shift);
}

}  // namespace xpsuite2005
