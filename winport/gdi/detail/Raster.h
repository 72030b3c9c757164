#pragma once
// Integer rasterising shared by the contexts and the regions.

#include <functional>
#include <vector>

#include "winport/gdi/Geometry.h"

namespace winport::gdi::detail {

// One row of a shape: the columns [left, right) of row y.
struct Span {
  int y = 0;
  int left = 0;
  int right = 0;
};

// The ellipse inscribed in r: a pixel belongs to it when its centre lies inside or on the
// ellipse through the middles of r's edges. One span per row of r (rows without pixels are
// left out); an empty r gives none.
std::vector<Span> ellipseSpans(const Rect& r);

// A rectangle with corners cut by quarters of an ellipseWidth x ellipseHeight ellipse (the
// sizes clamped to r's); below 2 pixels either way the rectangle stays square. The corners
// follow the ellipse's midpoint-traced outline, not the "centre inside" rule of ellipseSpans:
// a 10 x 10 corner cuts 3, 2 and 1 pixels from its first three rows.
std::vector<Span> roundRectSpans(const Rect& r, int ellipseWidth, int ellipseHeight);

// The pixels of a line from `from` towards `to`: the first is `from`, `to` itself is left out.
// The steps depend only on the direction, so parallel lines are exact translations of each
// other. Ties go towards the start point's row (or column).
void forEachLinePixel(Point from, Point to, const std::function<void(int, int)>& plot);

}  // namespace winport::gdi::detail
