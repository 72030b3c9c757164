/*
 * Draws the ButtonPainter primitives on the device context of one paint, with sizes taken from the
 * button state's btnWidth and btnHeight. Each primitive makes its own solid pen or brush. Line,
 * Oval and Bevel select their tools through ScopedTools, which puts the earlier selection back
 * when the primitive returns. Gradient is built from Line and the colour offsets, and CornerDots
 * from Dot. Off and OffB pass the button's SoftBevel to OffsetColor, so every look's shading
 * follows that property.
 */
#include "installer/controls/StyleButtonPainter.h"

#include <cmath>
#include <cstdlib>

#include "installer/controls/StyleButtonColors.h"
#include "winport/gdi/Brush.h"
#include "winport/gdi/Pen.h"

namespace installer::controls {

using winport::gdi::Brush;
using winport::gdi::Colour;
using winport::gdi::Pen;
using winport::gdi::Rect;

namespace {

// Selects a pen and a brush for one primitive and puts the previous ones back after it.
class ScopedTools {
 public:
  // The pen is selected before the brush, since members start in declaration order; the destructor
  // restores the pen first and then the brush.
  ScopedTools(winport::gdi::DeviceContext& dc, const Pen& pen, const Brush& brush)
      : dc_(dc), oldPen_(dc.selectObject(pen)), oldBrush_(dc.selectObject(brush)) {}
  ~ScopedTools() {
    dc_.selectObject(oldPen_);
    dc_.selectObject(oldBrush_);
  }
  // Copying is deleted, so each saved selection is put back only once.
  ScopedTools(const ScopedTools&) = delete;
  ScopedTools& operator=(const ScopedTools&) = delete;

 private:
  winport::gdi::DeviceContext& dc_;
  Pen oldPen_;
  Brush oldBrush_;
};

}  // namespace

ButtonPainter::ButtonPainter(winport::gdi::DeviceContext& dc, StyleButtonState& button,
                             PaintHost& host)
    : dc_(dc), button_(button), host_(host) {}

Colour ButtonPainter::Off(Colour colour, std::int32_t amount) const {
  return OffsetColor(colour, amount, false, button_.properties.SoftBevel);
}

Colour ButtonPainter::OffB(Colour colour, std::int32_t amount) const {
  return OffsetColor(colour, amount, true, button_.properties.SoftBevel);
}

void ButtonPainter::Fill(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                         Colour colour) {
  dc_.fillRect(Rect::fromSize(x, y, width, height), Brush::solid(colour));
}

void ButtonPainter::Frame(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                          Colour colour) {
  dc_.frameRect(Rect::fromSize(x, y, width, height), Brush::solid(colour));
}

void ButtonPainter::Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                         Colour colour) {
  // A line needs only the pen, so the brush the context already holds is selected again unchanged.
  const ScopedTools tools(dc_, Pen::solid(colour), dc_.brush());
  dc_.moveTo({x1, y1});
  dc_.lineTo({x2, y2});
}

void ButtonPainter::Dot(std::int32_t x, std::int32_t y, Colour colour) {
  dc_.setPixel({x, y}, colour);
}

void ButtonPainter::CornerDots(Colour colour) {
  Dot(1, 1, colour);
  Dot(1, H() - 2, colour);
  Dot(W() - 2, 1, colour);
  Dot(W() - 2, H() - 2, colour);
}

void ButtonPainter::Oval(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
                         Colour border, Colour fill) {
  const ScopedTools tools(dc_, Pen::solid(border, 2), Brush::solid(fill));
  dc_.ellipse(Rect::fromSize(x, y, width, height));
}

void ButtonPainter::Bevel(Colour outerTopLeft, Colour outerBottomRight, Colour innerTopLeft,
                          Colour innerBottomRight, std::int16_t offset, bool flat) {
  // e is 0 for offset 0 and 1 for offset -1. r and b are the right and bottom pixels of the
  // rectangle: for W 80 and offset -1, e is 1 and r is 78.
  const std::int32_t e = std::abs(offset);
  const std::int32_t r = W() - 1 + offset;
  const std::int32_t b = H() - 1 + offset;
  const auto edges = [this](std::int32_t inset, std::int32_t right, std::int32_t bottom,
                            Colour topLeft, Colour bottomRight) {
    {
      const ScopedTools tools(dc_, Pen::solid(topLeft), dc_.brush());
      dc_.moveTo({inset, bottom});
      dc_.lineTo({inset, inset});
      dc_.lineTo({right, inset});
    }
    const ScopedTools tools(dc_, Pen::solid(bottomRight), dc_.brush());
    dc_.moveTo({right, inset});
    dc_.lineTo({right, bottom});
    // The line ends one pixel left of inset because Line does not draw its end pixel, so the
    // bottom edge still reaches column inset.
    dc_.lineTo({inset - 1, bottom});
  };
  edges(e, r, b, outerTopLeft, outerBottomRight);
  if (!flat) edges(e + 1, r - 1, b - 1, innerTopLeft, innerBottomRight);
}

void ButtonPainter::FocusRect() {
  if (!button_.properties.ShowFocusRect || !button_.input.focused) return;
  // The text colour is set to textColor before the dotted rectangle is drawn, and it stays set
  // afterwards.
  dc_.setTextColour(button_.colors.textColor);
  dc_.drawFocusRect(button_.focusRect);
}

void ButtonPainter::Gradient(Colour base, std::int32_t depth, bool blueScaled, bool reversed) {
  // For depth 25 and H 20 the step is 1.25. Row 2 gives 2.5, which rounds to 2, so the amount is
  // -2; row 20 gives -25, the darkest.
  const float step = static_cast<float>(depth) / static_cast<float>(H());
  for (std::int32_t i = 1; i <= H(); ++i) {
    const float product = step * static_cast<float>(i);
    const auto amount = -static_cast<std::int32_t>(std::nearbyint(product));
    const Colour colour = blueScaled ? OffB(base, amount) : Off(base, amount);
    // Unreversed, the darkest row is at the bottom (y = H); reversed, it is at y = 0.
    const std::int32_t y = reversed ? H() - i : i;
    Line(0, y, W(), y, colour);
  }
}

void ButtonPainter::CaptionText(std::optional<Colour> colour, const Rect& rect) {
  if (colour) dc_.setTextColour(*colour);
  dc_.setBackMode(winport::gdi::BackMode::Transparent);
  // The host's current font is selected for the caption, and the previous font is selected again
  // after the text is drawn.
  const winport::gdi::Font oldFont = dc_.selectObject(winport::gdi::Font(host_.font()));
  Rect area = rect;
  dc_.drawText(button_.properties.Caption, area,
               winport::gdi::TextFlag::Centre | winport::gdi::TextFlag::WordBreak);
  dc_.selectObject(oldFont);
}

}  // namespace installer::controls
