// btGradientRounded, the installer's look: a vertical gradient lighter than the face, a dark blue
// frame with darker dots inside its corners (the window shape cuts the corners themselves), and
// an orange ring while the pointer is over the button or a blue ring while it has the focus or
// is the default button; pressed, the gradient is darker and runs the other way.
#include "installer/controls/StyleButtonCaption.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonLooks.h"
#include "installer/controls/StyleButtonPainter.h"

namespace installer::controls {

namespace {

using winport::gdi::Colour;

constexpr std::int32_t kGradientDepth = 25;
constexpr Colour kFrame = 0x733C00;
constexpr Colour kCornerDot = 0x7B4D10;

// The six colours of a ring, in drawing order.
struct RingColours {
  Colour frame;
  Colour bottom;
  Colour top;
  Colour belowTop;
  Colour left;
  Colour right;
};
constexpr RingColours kHoverRing{0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF, 0x6BCBFF};
constexpr RingColours kFocusRing{0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5, 0xF0D1B5};

void frameAndDots(ButtonPainter& p, Colour frame, Colour dot) {
  p.Frame(0, 0, p.W(), p.H(), frame);
  p.CornerDots(dot);
}

void ring(ButtonPainter& p, const RingColours& c) {
  const std::int32_t w = p.W();
  const std::int32_t h = p.H();
  p.Frame(1, 2, w - 2, h - 4, c.frame);
  p.Line(2, h - 2, w - 2, h - 2, c.bottom);
  p.Line(2, 1, w - 2, 1, c.top);
  p.Line(1, 2, w - 1, 2, c.belowTop);
  p.Line(2, 3, 2, h - 3, c.left);
  p.Line(w - 3, 3, w - 3, h - 3, c.right);
}

void plainEdges(ButtonPainter& p, Colour base) {
  const std::int32_t w = p.W();
  const std::int32_t h = p.H();
  p.Line(2, h - 2, w - 2, h - 2, p.OffB(base, -48));
  p.Line(1, h - 3, w - 2, h - 3, p.OffB(base, -32));
  p.Line(w - 2, 2, w - 2, h - 2, p.OffB(base, -36));
  p.Line(w - 3, 3, w - 3, h - 3, p.OffB(base, -24));
  p.Line(2, 1, w - 2, 1, p.OffB(base, 16));
  p.Line(1, 2, w - 2, 2, p.OffB(base, 10));
  p.Line(1, 2, 1, h - 2, p.OffB(base, -5));
  p.Line(2, 3, 2, h - 3, p.OffB(base, -10));
}

void drawNormal(ButtonPainter& p) {
  const Colour base = p.colors().gradientBase;
  p.Gradient(base, kGradientDepth, true, false);
  PaintCaption(p, p.over() ? captionmode::Over : captionmode::Normal);
  frameAndDots(p, kFrame, kCornerDot);
  if (p.over()) {
    ring(p, kHoverRing);
  } else if (p.properties().ShowFocusRect &&
             (p.button().input.focused || p.host().displayAsDefault())) {
    ring(p, kFocusRing);
  } else {
    plainEdges(p, base);
  }
}

void drawPressed(ButtonPainter& p) {
  const std::int32_t w = p.W();
  const std::int32_t h = p.H();
  const Colour base = p.colors().gradientBase;
  const Colour pressedBase = p.OffB(base, -32);
  p.Gradient(pressedBase, kGradientDepth, true, true);
  PaintCaption(p, captionmode::Pressed);
  frameAndDots(p, kFrame, kCornerDot);
  p.Line(2, h - 2, w - 2, h - 2, p.OffB(pressedBase, 16));
  p.Line(1, h - 3, w - 2, h - 3, p.OffB(pressedBase, 10));
  p.Line(w - 2, 2, w - 2, h - 2, p.OffB(pressedBase, 5));
  p.Line(w - 3, 3, w - 3, h - 3, base);
  p.Line(2, 1, w - 2, 1, p.OffB(pressedBase, -32));
  p.Line(1, 2, w - 2, 2, p.OffB(pressedBase, -24));
  p.Line(1, 2, 1, h - 2, p.OffB(pressedBase, -32));
  p.Line(2, 2, 2, h - 2, p.OffB(pressedBase, -22));
}

void drawDisabled(ButtonPainter& p) {
  const Colour base = p.colors().gradientBase;
  p.Fill(0, 0, p.W(), p.H(), p.OffB(base, -24));
  PaintCaption(p, captionmode::DisabledGradient);
  frameAndDots(p, p.OffB(base, -84), p.OffB(base, -72));
}

}  // namespace

void drawGradientRounded(ButtonPainter& painter, LookState state) {
  switch (state) {
    case LookState::Normal:
      drawNormal(painter);
      break;
    case LookState::Pressed:
      drawPressed(painter);
      break;
    case LookState::Disabled:
      drawDisabled(painter);
      break;
  }
}

}  // namespace installer::controls
