#pragma once
// How the main window draws its owner-drawn time sliders: every part in a shade of one base
// colour, with the small drawing routines of Module3. Each routine creates and deletes its own
// pens, brushes, bitmaps and memory contexts within the call and keeps nothing.

#include <cstdint>

#include "cutter/controls/ScrollbarCodes.h"
#include "winport/gdi/Colour.h"
#include "winport/gdi/DeviceContext.h"

namespace cutter {

// --- Module3 ---

// Each of red, green and blue moved by k: lightened (k > 0, at most 255) or darkened (k < 0, at
// least 0).
winport::gdi::Colour ShadeColor(winport::gdi::Colour colour, std::int32_t k);
// The RGB value of an OLE colour; black when it cannot be translated.
winport::gdi::Colour TranslateSysColor(winport::gdi::OleColour colour);
// A 1-pixel line from (x1, y1) to (x2, y2), the end point not drawn.
void DrawLine(winport::gdi::DeviceContext& dc, std::int32_t x1, std::int32_t y1, std::int32_t x2,
              std::int32_t y2, winport::gdi::Colour colour);
// The 1-pixel outline of the rectangle from (x1, y1) to (x2, y2), right and bottom excluded.
void DrawFrameRect(winport::gdi::DeviceContext& dc, std::int32_t x1, std::int32_t y1,
                   std::int32_t x2, std::int32_t y2, winport::gdi::Colour colour);
// The rectangle from (x1, y1) to (x2, y2), right and bottom excluded, filled.
void FillSolidRect(winport::gdi::DeviceContext& dc, std::int32_t x1, std::int32_t y1,
                   std::int32_t x2, std::int32_t y2, winport::gdi::Colour colour);
// A flat scroll-arrow button (arrow 0 up, 1 down): the arrow in the glyph colour, the rest of the
// button in the face colour.
void DrawScrollArrow(winport::gdi::DeviceContext& dc, std::int32_t x1, std::int32_t y1,
                     std::int32_t x2, std::int32_t y2, std::int32_t arrow,
                     winport::gdi::Colour face, winport::gdi::Colour glyph);

// --- the sliders' look ---

// &HF1D3C0: red 192, green 211, blue 241.
inline constexpr winport::gdi::Colour kSliderBaseColor = winport::gdi::rgb(192, 211, 241);

class SliderLook {
 public:
  explicit SliderLook(winport::gdi::Colour baseColor = kSliderBaseColor)
      : SliderBaseColor_(baseColor) {}

  // One OnPaint request of a slider whose Enabled is `enabled`: the part ePart in the state eState
  // into lhDC over (x1, y1)-(x2, y2), right and bottom excluded. A part code outside the known
  // ones draws nothing; a state other than pressed or hot draws as normal. The arrow buttons
  // show up and down arrows even on horizontal sliders, as the program always drew them.
  void DrawPart(winport::gdi::DeviceContext& lhDC, std::int32_t x1, std::int32_t y1,
                std::int32_t x2, std::int32_t y2, controls::ScrollbarPart ePart,
                controls::ScrollbarState eState, bool enabled) const;

 private:
  winport::gdi::Colour SliderBaseColor_;
};

}  // namespace cutter
