/*
 * Builds the window region for each button look and the rectangle its focus mark is drawn in.
 * `BuildWindowShape` starts from the full rectangle and removes corner pixels one at a time, or
 * returns an ellipse. `focusRectFor` insets the client rectangle by an amount chosen from the
 * button type's code range.
 */
#include "installer/controls/StyleButtonShape.h"

#include <initializer_list>

#include "installer/controls/StyleButtonCodes.h"

namespace installer::controls {

using winport::gdi::Point;
using winport::gdi::Rect;
using winport::gdi::Region;

namespace {

// Each point is removed as a 1 x 1 difference, so a point outside the shape leaves it unchanged.
Region withoutPixels(Region shape, std::initializer_list<Point> pixels) {
  for (const Point& p : pixels)
    shape = shape.combined(Region::rectangle(Rect::fromSize(p.x, p.y, 1, 1)),
                           winport::gdi::RegionCombine::Diff);
  return shape;
}

}  // namespace

Region BuildWindowShape(std::int32_t buttonType, std::int32_t width, std::int32_t height) {
  const Region whole = Region::rectangle({0, 0, width, height});
  // These are the last column and row, so a 80 x 24 button has r = 79 and b = 23.
  const std::int32_t r = width - 1;
  const std::int32_t b = height - 1;
  switch (buttonType) {
    case buttontype::btRaised:
    case buttontype::btGradientBar:
      return withoutPixels(whole, {{0, 0}, {r, 0}, {0, b}, {r, b}});
    case buttontype::btFocusBox:
      return withoutPixels(whole, {{r, 0}, {0, b}});
    case buttontype::btGradientRounded:
    case buttontype::btLightRounded:
      // Each corner loses the corner pixel and its neighbour along both edges, three pixels per
      // corner.
      return withoutPixels(whole, {{0, 0},
                                   {1, 0},
                                   {0, 1},
                                   {r, 0},
                                   {r - 1, 0},
                                   {r, 1},
                                   {0, b},
                                   {1, b},
                                   {0, b - 1},
                                   {r, b},
                                   {r - 1, b},
                                   {r, b - 1}});
    case buttontype::btOval:
      return Region::ellipse({0, 0, width, height});
    default:
      return whole;
  }
}

Rect focusRectFor(std::int32_t buttonType, const Rect& client) {
  // Relies on the codes from `btFlatFramed` to `btOval` being consecutive. A client of (0, 0, 100,
  // 30) becomes (3, 3, 97, 27).
  if (buttonType >= buttontype::btFlatFramed && buttonType <= buttontype::btOval)
    return client.inflated(-3, -3);
  // A client of (0, 0, 100, 30) is inset to (5, 5, 95, 25) and then moved to (6, 6, 96, 26).
  if (buttonType == buttontype::btGradientBar) return client.inflated(-5, -5).translated(1, 1);
  return client.inflated(-4, -4);
}

}  // namespace installer::controls
