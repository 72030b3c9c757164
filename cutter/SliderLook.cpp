/*
 * Provides the colour arithmetic and GDI helpers the time sliders are drawn with. DrawPart first
 * asks coloursOf for two colours, derived from the base colour for the given part, state and
 * enabled flag. It then draws an arrow button as a masked blit of a flat arrow glyph, a track
 * piece as a solid fill, and the thumb as an outline filled inside. Each helper restores any pen
 * or colour it changes on the caller's context.
 */
#include "cutter/SliderLook.h"

#include <algorithm>

#include "winport/gdi/Bitmap.h"
#include "winport/gdi/Edges.h"
#include "winport/gdi/SystemColours.h"

namespace cutter {

namespace {

using controls::ScrollbarPart;
using controls::ScrollbarState;
using winport::gdi::Colour;
using winport::gdi::DeviceContext;
using winport::gdi::SystemColour;

// Adding in 64 bits avoids overflow for extreme k, and the result is clamped only in the direction
// of k: 200 + 100 gives 255, and 30 - 50 gives 0.
std::int32_t shadeChannel(std::int32_t channel, std::int32_t k) {
  const std::int64_t shaded = std::int64_t{channel} + k;
  if (k > 0) return static_cast<std::int32_t>(std::min<std::int64_t>(shaded, 255));
  if (k < 0) return static_cast<std::int32_t>(std::max<std::int64_t>(shaded, 0));
  return channel;
}

// Fetched on every call, so a change to the system colours shows at the next paint.
Colour Face() { return TranslateSysColor(winport::gdi::oleSystemColour(SystemColour::ButtonFace)); }
Colour Shadow() {
  return TranslateSysColor(winport::gdi::oleSystemColour(SystemColour::ButtonShadow));
}

// The two colours a part is drawn in: face and glyph of an arrow button, outline and fill of the
// thumb; a track piece uses the first only.
struct PartColours {
  Colour first;
  Colour second;
};

// With the default base of 192, 211, 241, S(-50) is 142, 161, 191 and S(25) is 217, 236, 255 (blue
// is clamped from 266). A hot track looks the same as a normal one, and the short track ignores
// the state.
PartColours coloursOf(ScrollbarPart part, ScrollbarState state, bool enabled, Colour base) {
  const auto S = [base](std::int32_t k) { return ShadeColor(base, k); };
  const bool hot = state == ScrollbarState::Hot;
  const bool pressed = state == ScrollbarState::Pressed;
  switch (part) {
    case ScrollbarPart::Button1:
    case ScrollbarPart::Button2:
      if (!enabled) return {Face(), Shadow()};
      if (hot) return {S(-25), S(-100)};
      if (pressed) return {S(-50), S(-100)};
      return {base, S(-50)};
    case ScrollbarPart::Track1:
    case ScrollbarPart::Track2:
      if (!enabled) return {Shadow(), Shadow()};
      if (hot) return {S(25), S(25)};
      if (pressed) return {S(-100), S(-100)};
      return {S(25), S(25)};
    case ScrollbarPart::ShortTrack:
      if (!enabled) return {Shadow(), Shadow()};
      return {S(-100), S(-100)};
    case ScrollbarPart::Thumb:
      if (!enabled) return {Shadow(), Face()};
      if (hot) return {S(-100), S(-25)};
      if (pressed) return {S(-150), S(-50)};
      return {S(-50), base};
  }
  // Reached only for a part code outside the listed ones; DrawPart draws nothing for such a code
  // either.
  return {};
}

}  // namespace

// Red is the low byte, green the middle byte and blue the third byte; for example 0xF1D3C0 shaded
// by -50 gives red 142, green 161 and blue 191.
Colour ShadeColor(Colour colour, std::int32_t k) {
  const std::int32_t red = shadeChannel(static_cast<std::int32_t>(colour & 255), k);
  const std::int32_t green = shadeChannel(static_cast<std::int32_t>((colour / 256) % 256), k);
  const std::int32_t blue = shadeChannel(static_cast<std::int32_t>((colour / 65536) % 256), k);
  return static_cast<Colour>(red + 256 * green + 65536 * blue);
}

Colour TranslateSysColor(winport::gdi::OleColour colour) {
  return winport::gdi::translateColour(colour, 0);
}

void DrawLine(DeviceContext& dc, std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              Colour colour) {
  // The previous pen is put back after the line, so the caller's context is left as it was found.
  const winport::gdi::Pen previous = dc.selectObject(winport::gdi::Pen::solid(colour));
  dc.moveTo({x1, y1});
  dc.lineTo({x2, y2});
  dc.selectObject(previous);
}

void DrawFrameRect(DeviceContext& dc, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2, Colour colour) {
  // Each line leaves out its end point, but every corner is drawn by another line: the top line
  // covers (x1, y1) and (x2-1, y1), and the bottom line covers (x1, y2-1).
  DrawLine(dc, x1, y2 - 2, x1, y1, colour);
  DrawLine(dc, x1, y1, x2, y1, colour);
  DrawLine(dc, x1, y2 - 1, x2 - 1, y2 - 1, colour);
  DrawLine(dc, x2 - 1, y2 - 1, x2 - 1, y1, colour);
}

void FillSolidRect(DeviceContext& dc, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                   std::int32_t y2, Colour colour) {
  dc.fillRect({x1, y1, x2, y2}, winport::gdi::Brush::solid(colour));
}

void DrawScrollArrow(DeviceContext& dc, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                     std::int32_t y2, std::int32_t arrow, Colour face, Colour glyph) {
  const std::int32_t w = x2 - x1;
  const std::int32_t h = y2 - y1;
  const winport::gdi::Rect local{0, 0, w, h};
  DeviceContext mask = DeviceContext::createMemory();
  mask.selectObject(winport::gdi::Bitmap::createMonochrome(w, h));
  DeviceContext image = DeviceContext::createMemory();
  image.selectObject(winport::gdi::Bitmap::createCompatible(dc, w, h));
  // The header defines arrow 0 as up and 1 as down.
  winport::gdi::drawFrameControl(image, local, static_cast<winport::gdi::ScrollArrow>(arrow),
                                 winport::gdi::FrameFlag::Flat | winport::gdi::FrameFlag::Mono);
  // The arrow is the only thing drawn in the button-text colour: it becomes the mask's 1 bits.
  image.setBackColour(winport::gdi::systemColour(SystemColour::ButtonText));
  mask.bitBlt(local, image, {0, 0});
  // When a monochrome source is blitted, its 1 bits take the back colour and its 0 bits the text
  // colour, so the arrow comes out in the glyph colour and the rest of the button in the face
  // colour.
  const Colour oldBack = dc.setBackColour(glyph);
  const Colour oldText = dc.setTextColour(face);
  dc.bitBlt({x1, y1, x2, y2}, mask, {0, 0});
  // Restores both colours so the caller's context is unchanged.
  dc.setBackColour(oldBack);
  dc.setTextColour(oldText);
}

void SliderLook::DrawPart(DeviceContext& lhDC, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                          std::int32_t y2, ScrollbarPart ePart, ScrollbarState eState,
                          bool enabled) const {
  // The colours are worked out once, before the switch, and shared by every branch.
  const PartColours colours = coloursOf(ePart, eState, enabled, SliderBaseColor_);
  switch (ePart) {
    case ScrollbarPart::Button1:
    case ScrollbarPart::Button2: {
      // Button1 always shows an up arrow and Button2 a down arrow, whatever the slider's
      // orientation.
      const std::int32_t arrow = ePart == ScrollbarPart::Button1 ? 0 : 1;  // up, down
      DrawScrollArrow(lhDC, x1, y1, x2, y2, arrow, colours.first, colours.second);
      break;
    }
    case ScrollbarPart::Track1:
    case ScrollbarPart::Track2:
    case ScrollbarPart::ShortTrack:
      FillSolidRect(lhDC, x1, y1, x2, y2, colours.first);
      break;
    case ScrollbarPart::Thumb:
      DrawFrameRect(lhDC, x1, y1, x2, y2, colours.first);
      // Inset by 1 on each side, the fill covers exactly the inside of the outline; a thumb from x
      // 0 to 10 has its outline at columns 0 and 9 and its fill from 1 to 8.
      FillSolidRect(lhDC, x1 + 1, y1 + 1, x2 - 1, y2 - 1, colours.second);
      break;
  }
}

}  // namespace cutter
