#include <algorithm>

#include "winport/gdi/Edges.h"
#include "winport/gdi/SystemColours.h"

namespace winport::gdi {
namespace {

// Arrow geometry. With s the smaller side of the button, the glyph is a solid triangle of
// n = max(1, (s + 1) / 4) rows; row i (0 at the tip) is 2i + 1 pixels wide, so the base is
// 2n - 1 pixels and the tip is its middle pixel. The glyph's box (2n - 1 across, n along the
// arrow) is centred in the button, halves rounding up and left: a 17 x 17 button has a 7-pixel
// base and a 4-row glyph whose box starts at (5, 6) for up and down, (6, 5) for left and right.
void drawGlyph(DeviceContext& dc, const Rect& button, ScrollArrow arrow, Point offset,
               Colour colour) {
  const int side = std::min(button.width(), button.height());
  const int n = std::max(1, (side + 1) / 4);
  const int base = 2 * n - 1;
  const bool vertical = arrow == ScrollArrow::Up || arrow == ScrollArrow::Down;
  const int boxWidth = vertical ? base : n;
  const int boxHeight = vertical ? n : base;
  const int left = button.left + (button.width() - boxWidth) / 2 + offset.x;
  const int top = button.top + (button.height() - boxHeight) / 2 + offset.y;
  const Brush brush = Brush::solid(colour);
  for (int i = 0; i < n; ++i) {
    // Row i counted from the tip; its distance from the tip's side of the box:
    const bool tipFirst = arrow == ScrollArrow::Up || arrow == ScrollArrow::Left;
    const int along = tipFirst ? i : n - 1 - i;
    const int half = i;  // row i spans the tip's centre line +- i
    Rect row = vertical ? Rect{left + n - 1 - half, top + along, left + n + half, top + along + 1}
                        : Rect{left + along, top + n - 1 - half, left + along + 1, top + n + half};
    dc.fillRect(row.intersected(button), brush);
  }
}

}  // namespace

bool drawFrameControl(DeviceContext& dc, const Rect& r, ScrollArrow arrow, FrameFlags flags) {
  if (r.isEmpty()) return false;
  // Flat, mono and pushed buttons get a one-pixel shadow border; the others a raised edge. Both
  // leave the inside in the face colour.
  if (flags & (FrameFlag::Flat | FrameFlag::Mono | FrameFlag::Pushed)) {
    dc.fillRect(r, Brush::system(SystemColour::ButtonFace));
    dc.frameRect(r, Brush::system(SystemColour::ButtonShadow));
  } else {
    drawEdge(dc, r, edgeRaised, borderRect | BorderFlag::Middle);
  }
  const Point shift = (flags & FrameFlag::Pushed) ? Point{1, 1} : Point{0, 0};
  if (flags & FrameFlag::Inactive) {
    // Embossed: a highlight copy one pixel down and right, under the shadow-coloured glyph.
    drawGlyph(dc, r, arrow, {shift.x + 1, shift.y + 1},
              systemColour(SystemColour::ButtonHighlight));
    drawGlyph(dc, r, arrow, shift, systemColour(SystemColour::ButtonShadow));
  } else {
    drawGlyph(dc, r, arrow, shift, systemColour(SystemColour::ButtonText));
  }
  return true;
}

}  // namespace winport::gdi
