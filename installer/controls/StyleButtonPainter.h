#pragma once
// The drawing primitives every StyleButton look is built from, on the control's image, in the
// notation the looks are written in: Fill, Frame, Line (end pixel not drawn), Dot, CornerDots,
// Oval, Bevel, FlatBevel, FocusRect, the row gradient, the colour offsets Off and OffB, and the
// caption's text. Each pen or brush lives for one primitive only; the context's selections are
// restored before it returns. The caption painter (PaintCaption) and the picture painter
// (PaintPictures) draw with these primitives; the painter itself knows neither of them.

#include <cstdint>
#include <optional>

#include "installer/controls/StyleButtonState.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/gdi/Font.h"

namespace installer::controls {

// What a paint asks of the control that hosts it while it draws.
class PaintHost {
 public:
  virtual ~PaintHost() = default;
  // The surface's font as it stands now.
  virtual winport::gdi::FontDescription font() const = 0;
  // The container's ambient value, read when asked: the control is its window's default button.
  virtual bool displayAsDefault() const = 0;
  // The FontBold assignment (the caption is laid out again, nothing is painted).
  virtual void setFontBold(bool bold) = 0;
  // The memory copy of the parent's pixels under the control; nullptr while there is none.
  virtual const winport::gdi::DeviceContext* background() const = 0;
};

class ButtonPainter {
 public:
  ButtonPainter(winport::gdi::DeviceContext& dc, StyleButtonState& button, PaintHost& host);

  std::int32_t W() const { return button_.btnWidth; }
  std::int32_t H() const { return button_.btnHeight; }
  StyleButtonState& button() { return button_; }
  const StyleButtonProperties& properties() const { return button_.properties; }
  const ButtonColors& colors() const { return button_.colors; }
  bool over() const { return button_.input.pointerOver; }
  PaintHost& host() { return host_; }
  winport::gdi::DeviceContext& dc() { return dc_; }

  // Colour offsets of the button (SoftBevel halves the amount): plain and blue-scaled.
  winport::gdi::Colour Off(winport::gdi::Colour colour, std::int32_t amount) const;
  winport::gdi::Colour OffB(winport::gdi::Colour colour, std::int32_t amount) const;

  void Fill(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
            winport::gdi::Colour colour);
  void Frame(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
             winport::gdi::Colour colour);
  void Line(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
            winport::gdi::Colour colour);
  void Dot(std::int32_t x, std::int32_t y, winport::gdi::Colour colour);
  // A dot just inside each corner of the image, as the rounded looks mark their corners.
  void CornerDots(winport::gdi::Colour colour);
  // The platform's ellipse in (x, y)-(x + width, y + height): filled, with a 2-pixel outline.
  void Oval(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height,
            winport::gdi::Colour border, winport::gdi::Colour fill);
  // Left and top edges in outerTopLeft, right and bottom in outerBottomRight, on the rectangle
  // |offset| pixels inside the client edge (offset 0 or -1); unless flat, the same again one
  // pixel further in with the inner colours.
  void Bevel(winport::gdi::Colour outerTopLeft, winport::gdi::Colour outerBottomRight,
             winport::gdi::Colour innerTopLeft, winport::gdi::Colour innerBottomRight,
             std::int16_t offset, bool flat = false);
  void FlatBevel(winport::gdi::Colour topLeft, winport::gdi::Colour bottomRight) {
    Bevel(topLeft, bottomRight, 0, 0, 0, true);
  }
  // The dotted focus rectangle on focusRect, only while ShowFocusRect and focused.
  void FocusRect();
  // One full-width line per row i = 1 to H: Off (or OffB) of base by -(depth / H x i) rounded
  // halves to even, the step held in single precision; on row i, or on row H - i when reversed.
  void Gradient(winport::gdi::Colour base, std::int32_t depth, bool blueScaled, bool reversed);

  // Text of the caption painter: the whole caption, lines centred and broken at words within
  // the rectangle's width, from its top, with a transparent background, in `colour` (which
  // stays set) or, without one, in the text colour the context holds.
  void CaptionText(std::optional<winport::gdi::Colour> colour, const winport::gdi::Rect& rect);

 private:
  winport::gdi::DeviceContext& dc_;
  StyleButtonState& button_;
  PaintHost& host_;
};

}  // namespace installer::controls
