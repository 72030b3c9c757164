/*
 * Checks Region shapes and set operations by asking which pixels each region contains. outerShape
 * and innerShape build the two round rectangles of a window outline, with innerShape one pixel in
 * from outerShape on every side; their XOR is expected to be the one-pixel ring. rowColumns reads
 * a single row's span by intersecting with a wide one-row strip and taking its bounding box.
 */
#include <algorithm>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "Canvas.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/gdi/Region.h"

namespace winport::gdi {
namespace {

// The rounded shape a W x H window gets with corner ellipses of c pixels, and the 1-pixel
// ring just inside its outline.
Region outerShape(int w, int h, int c) {
  // The bounds are widened by one because roundRectangle drops the last column and row. {0, 0, 21,
  // 16} thus yields the 20 x 15 box checked below.
  return Region::roundRectangle({0, 0, w + 1, h + 1}, c, c);
}
Region innerShape(int w, int h, int c) { return Region::roundRectangle({1, 1, w, h}, c, c); }

TEST(Region, RoundRectangleShrinksRightAndBottomByOneAndCutsTheCorners) {
  const Region shape = outerShape(20, 15, 10);
  EXPECT_EQ(shape.boundingBox(), (Rect{0, 0, 20, 15}));
  struct Case {
    Point p;
    bool inside;
  };
  // With corners of 10, row 0 starts at column 3 and column 0 starts at row 3. The right side
  // mirrors this: column 16 is inside and column 19 outside at the top and bottom rows.
  const Case cases[] = {
      {{0, 0}, false}, {{2, 0}, false},  {{3, 0}, true},   {{0, 2}, false},   {{0, 3}, true},
      {{1, 1}, false}, {{19, 0}, false}, {{16, 0}, true},  {{19, 14}, false}, {{16, 14}, true},
      {{0, 7}, true},  {{19, 7}, true},  {{20, 7}, false}, {{10, 15}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(shape.contains(c.p), c.inside) << c.p.x << "," << c.p.y;
}

// The columns [left, right) a region holds on row y; {0, 0} when it holds none there.
std::pair<int, int> rowColumns(const Region& region, int y) {
  const Rect row =
      region.combined(Region::rectangle({-1000, y, 1000, y + 1}), RegionCombine::And).boundingBox();
  return {row.left, row.right};
}

TEST(Region, RoundCornersFollowTheMidpointTracedEllipse) {
  struct Shape {
    Rect bounds;
    int firstRow;
    int lastRow;
    std::vector<std::pair<int, int>> topCornerRows;  // the bottom corner mirrors them
    std::pair<int, int> fullRow;
  };
  // {0, 0, 101, 61} holds rows 0 to 59 and columns 0 to 99. Corner rows 0, 1 and 2 span [3, 97),
  // [2, 98) and [1, 99). The second shape is the same thing moved in by one.
  const Shape shapes[] = {
      {{0, 0, 101, 61}, 0, 59, {{3, 97}, {2, 98}, {1, 99}}, {0, 100}},
      {{1, 1, 100, 60}, 1, 58, {{4, 96}, {3, 97}, {2, 98}}, {1, 99}},
  };
  for (const Shape& shape : shapes) {
    const Region region = Region::roundRectangle(shape.bounds, 10, 10);
    const int corner = static_cast<int>(shape.topCornerRows.size());
    // The loop also checks one row above and one below the shape, where the row must be empty.
    for (int y = shape.firstRow - 1; y <= shape.lastRow + 1; ++y) {
      SCOPED_TRACE(::testing::Message() << "from " << shape.bounds.left << " row " << y);
      const int fromTop = y - shape.firstRow;
      const int fromBottom = shape.lastRow - y;
      std::pair<int, int> expected = shape.fullRow;
      // min(fromTop, fromBottom) picks the same corner row for a top row and its mirrored bottom
      // row.
      if (fromTop < 0 || fromBottom < 0)
        expected = {0, 0};
      else if (std::min(fromTop, fromBottom) < corner)
        expected = shape.topCornerRows[static_cast<std::size_t>(std::min(fromTop, fromBottom))];
      EXPECT_EQ(rowColumns(region, y), expected);
    }
  }
}

TEST(Region, CornerEllipseIsClampedToTheRectangle) {
  // Corners larger than the rect shrink to an ellipse over the same shrunken bounds. Zero corners
  // give the plain rect, still one smaller on the right and bottom.
  EXPECT_EQ(Region::roundRectangle({0, 0, 9, 7}, 100, 100), Region::ellipse({0, 0, 8, 6}));
  EXPECT_EQ(Region::roundRectangle({0, 0, 9, 7}, 0, 0), Region::rectangle({0, 0, 8, 6}));
}

TEST(Region, EllipseHoldsThePixelsWhoseCentresAreInside) {
  const Region e = Region::ellipse({0, 0, 10, 6});
  // Unlike roundRectangle, ellipse keeps its full bounds.
  EXPECT_EQ(e.boundingBox(), (Rect{0, 0, 10, 6}));
  EXPECT_TRUE(e.contains({5, 3}));
  EXPECT_TRUE(e.contains({0, 2}));
  EXPECT_FALSE(e.contains({0, 0}));
  EXPECT_FALSE(e.contains({1, 0}));
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(e.contains({x, y}), e.contains({9 - x, y}));
      EXPECT_EQ(e.contains({x, y}), e.contains({x, 5 - y}));
    }
  // A zero-width ellipse holds no pixels.
  EXPECT_TRUE(Region::ellipse({3, 3, 3, 9}).isEmpty());
}

TEST(Region, XorOfTheTwoRoundShapesIsTheOutlineRing) {
  for (const int curvature : {0, 10}) {
    SCOPED_TRACE(curvature);
    const Region outer = outerShape(20, 15, curvature);
    const Region inner = innerShape(20, 15, curvature);
    const Region ring = inner.combined(outer, RegionCombine::Xor);
    // An empty AND, an OR equal to outer and a DIFF equal to the ring together mean that inner
    // lies wholly inside outer and the ring is the rest.
    EXPECT_TRUE(ring.combined(inner, RegionCombine::And).isEmpty());
    EXPECT_EQ(ring.combined(inner, RegionCombine::Or), outer);
    EXPECT_EQ(outer.combined(inner, RegionCombine::Diff), ring);
    EXPECT_FALSE(ring.contains({10, 7}));
    EXPECT_TRUE(ring.contains({10, 0}));
    EXPECT_TRUE(ring.contains({19, 7}));
  }
  // Square corners: the ring is exactly the outermost pixels of the rectangle.
  const Region square = innerShape(20, 15, 0).combined(outerShape(20, 15, 0), RegionCombine::Xor);
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 20; ++x)
      EXPECT_EQ(square.contains({x, y}), x == 0 || y == 0 || x == 19 || y == 14);
}

TEST(Region, FillPaintsExactlyTheRegionsPixels) {
  const Region ring = innerShape(12, 9, 6).combined(outerShape(12, 9, 6), RegionCombine::Xor);
  // The canvas is larger than the 12 x 9 ring, so it also checks that nothing outside the region
  // gets painted.
  testing::Canvas canvas(14, 11);
  canvas.dc.fillRegion(ring, Brush::solid(rgb(1, 2, 3)));
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 14; ++x)
      EXPECT_EQ(canvas.at(x, y) == rgb(1, 2, 3), ring.contains({x, y})) << x << "," << y;
  EXPECT_EQ(ring.toQRegion().boundingRect(), QRect(0, 0, 12, 9));
}

}  // namespace
}  // namespace winport::gdi
