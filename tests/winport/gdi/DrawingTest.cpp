/*
 * Checks the drawing calls of a device context by drawing on a small Canvas and reading its pixels
 * back with at and pixelsOf. Each test makes a fresh canvas, so pen, brush and colours start from
 * the defaults that the Selection test checks. The cases cover several rules: rectangles and lines
 * leave out their right column, bottom row and end point, pens and brushes cover particular
 * pixels, patterns line up with the surface origin, pixels outside the surface are refused, a
 * focus rectangle drawn twice undoes itself, and each selection hands back the object it replaced.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "Canvas.h"
#include "winport/gdi/DeviceContext.h"

namespace winport::gdi {
namespace {

using namespace testing;

// A rect {left, top, right, bottom} fills columns left to right - 1 and rows top to bottom - 1, so
// {2, 2, 5, 6} covers 3 x 4 = 12 pixels. A right below left is not swapped but drawn as nothing,
// and so is a right equal to left. The null stock brush paints nothing at all.
TEST(FillRect, ExcludesRightColumnAndBottomRowAndSkipsEmptyOrInvertedRects) {
  Canvas canvas(8, 8);
  canvas.dc.fillRect({2, 2, 5, 6}, Brush::solid(pureRed));
  canvas.dc.fillRect({5, 2, 2, 6}, Brush::solid(pureGreen));  // inverted
  canvas.dc.fillRect({1, 1, 1, 7}, Brush::solid(pureGreen));  // empty
  canvas.dc.fillRect({0, 0, 8, 8}, Brush::stock(StockBrush::Null));
  // Columns 2 to 4 on rows 2 to 5, the exclusive right and bottom edges made explicit.
  std::set<std::pair<int, int>> expected;
  for (int y = 2; y < 6; ++y)
    for (int x = 2; x < 5; ++x) expected.insert({x, y});
  EXPECT_EQ(canvas.pixelsOf(pureRed), expected);
  EXPECT_TRUE(canvas.pixelsOf(pureGreen).empty());
}

TEST(FrameAndRectangle, DrawTheBorderInsideTheRectangle) {
  Canvas canvas(8, 8);
  // Width 5 and height 4: rows 1 and 4 span columns 1 to 5, and columns 1 and 5 add rows 2 and 3.
  canvas.dc.frameRect({1, 1, 6, 5}, Brush::solid(pureRed));
  EXPECT_EQ(canvas.pixelsOf(pureRed).size(), 14u);  // 2 x 5 + 2 x 2
  // (5, 4) is the last pixel inside the exclusive corner, (6, 4) lies just past it, and (2, 2) is
  // the interior, which a frame leaves alone.
  EXPECT_EQ(canvas.at(5, 4), pureRed);
  EXPECT_EQ(canvas.at(6, 4), untouched);
  EXPECT_EQ(canvas.at(2, 2), untouched);

  canvas.dc.selectObject(Pen::solid(pureGreen));
  canvas.dc.selectObject(Brush::solid(pureRed));
  // The green pen draws the outermost pixels 0 and 3, the red brush fills 1 to 2, and column 4
  // stays outside.
  canvas.dc.rectangle({0, 0, 4, 4});
  EXPECT_EQ(canvas.at(0, 0), pureGreen);
  EXPECT_EQ(canvas.at(3, 3), pureGreen);
  EXPECT_EQ(canvas.at(1, 1), pureRed);
  EXPECT_EQ(canvas.at(4, 2), untouched);
}

// Each line draws max(|dx|, |dy|) pixels counting its start. For example, the end {8, 3} has dx =
// 3 and dy = -2, so it draws 3 pixels starting at (5, 5) and stopping short of (8, 3). The current
// position then moves to the end point.
TEST(LineTo, DrawsTheStartPixelButNotTheEndPixelInEveryDirection) {
  const Point start{5, 5};
  const Point ends[] = {{9, 5}, {1, 5}, {5, 9}, {5, 1}, {9, 9}, {1, 1}, {9, 1}, {1, 9}, {8, 3}};
  for (const Point end : ends) {
    SCOPED_TRACE(::testing::Message() << end.x << "," << end.y);
    Canvas canvas(11, 11);
    canvas.dc.selectObject(Pen::solid(pureRed));
    canvas.dc.moveTo(start);
    canvas.dc.lineTo(end);
    EXPECT_EQ(canvas.at(start.x, start.y), pureRed);
    EXPECT_EQ(canvas.at(end.x, end.y), untouched);
    const auto drawn = canvas.pixelsOf(pureRed);
    EXPECT_EQ(static_cast<int>(drawn.size()),
              std::max(std::abs(end.x - start.x), std::abs(end.y - start.y)));
    EXPECT_EQ(canvas.dc.currentPosition(), end);
  }
}

// The three segments draw 3 pixels each, 9 in all. Each segment leaves out its end pixel, but that
// pixel is the start of the next segment, so (1, 1) and (4, 1) are drawn. Only the final point (4,
// 4) is left out.
TEST(LineTo, PolylineSegmentsMeetWithoutGapsAndLeaveTheLastPointOut) {
  Canvas canvas(6, 6);
  canvas.dc.selectObject(Pen::solid(pureRed));
  const Point corners[] = {{1, 4}, {1, 1}, {4, 1}, {4, 4}};
  canvas.dc.polyline(corners);
  EXPECT_EQ(canvas.pixelsOf(pureRed).size(), 9u);
  EXPECT_EQ(canvas.at(1, 1), pureRed);
  EXPECT_EQ(canvas.at(4, 1), pureRed);
  EXPECT_EQ(canvas.at(4, 4), untouched);
}

TEST(PatternBrush, CheckerboardTakesBackgroundForOneBitsAlignedToTheOrigin) {
  // Rows of 0xAA and 0x55, each padded to 16 bits as one-bit bitmaps are created.
  const std::uint8_t rows[] = {0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0,
                               0xAA, 0, 0x55, 0, 0xAA, 0, 0x55, 0};
  const Brush checkerboard = Brush::pattern(Bitmap::createMonochrome(8, 8, rows));
  ASSERT_EQ(checkerboard.kind(), Brush::Kind::Pattern);
  Canvas canvas(12, 12);
  // The pattern is indexed by surface coordinates, not by the rect's corner. Starting the fill at
  // (3, 2) therefore keeps the same parity of x + y.
  canvas.dc.fillRect({3, 2, 12, 12}, checkerboard);  // not at the origin: still aligned to it
  // With the default black text and white back colours, pixels where x + y is even come out white
  // and odd ones black.
  for (int y = 2; y < 12; ++y)
    for (int x = 3; x < 12; ++x) EXPECT_EQ(canvas.at(x, y), (x + y) % 2 == 0 ? white : black);

  // The same brush now paints with green and red, so its two colours come from the context's
  // colours at fill time, not from the moment the brush was made.
  canvas.dc.setTextColour(pureRed);
  canvas.dc.setBackColour(pureGreen);
  canvas.dc.fillRect({0, 0, 2, 1}, checkerboard);
  EXPECT_EQ(canvas.at(0, 0), pureGreen);
  EXPECT_EQ(canvas.at(1, 0), pureRed);
}

TEST(Ellipse, TwoPixelPenIsCentredOnTheEdgeAroundTheFill) {
  Canvas canvas(22, 18);
  canvas.dc.selectObject(Pen::solid(pureRed, 2));
  canvas.dc.selectObject(Brush::solid(pureGreen));
  // The outline spans x 1 to 20, so the centre is at 10.5 and x mirrors to 21 - x. It spans y 1 to
  // 16, so the centre is at 8.5 and y mirrors to 17 - y. The checks and the symmetry loop below
  // use these mirrors.
  canvas.dc.ellipse({2, 2, 20, 16});  // pen from x 1 to 20 and y 1 to 16
  const int midY = 8;
  EXPECT_EQ(canvas.at(0, midY), untouched);
  EXPECT_EQ(canvas.at(1, midY), pureRed);
  EXPECT_EQ(canvas.at(2, midY), pureRed);
  EXPECT_EQ(canvas.at(3, midY), pureGreen);
  EXPECT_EQ(canvas.at(18, midY), pureGreen);
  EXPECT_EQ(canvas.at(20, midY), pureRed);
  EXPECT_EQ(canvas.at(21, midY), untouched);
  EXPECT_EQ(canvas.at(10, 0), untouched);
  EXPECT_EQ(canvas.at(10, 1), pureRed);
  EXPECT_EQ(canvas.at(10, 16), pureRed);
  EXPECT_EQ(canvas.at(10, 17), untouched);
  EXPECT_EQ(canvas.at(1, 1), untouched);  // corners stay out
  // Mirror symmetry of the whole drawing.
  for (int y = 0; y < 18; ++y)
    for (int x = 0; x < 22; ++x) {
      EXPECT_EQ(canvas.at(x, y), canvas.at(21 - x, y)) << x << "," << y;
      EXPECT_EQ(canvas.at(x, y), canvas.at(x, 17 - y)) << x << "," << y;
    }
}

TEST(Pixels, OutsideTheSurfaceReadInvalidAndWriteNothing) {
  Canvas canvas(3, 3);
  // setPixel returns the colour it wrote. Outside the 3 x 3 surface, where (3, 0) is one column
  // past the edge, it returns invalidColour.
  EXPECT_EQ(canvas.dc.setPixel({1, 2}, pureRed), pureRed);
  EXPECT_EQ(canvas.at(1, 2), pureRed);
  EXPECT_EQ(canvas.dc.setPixel({3, 0}, pureRed), invalidColour);
  EXPECT_EQ(canvas.dc.getPixel({-1, 0}), invalidColour);
}

TEST(FocusRect, IsDottedAndDrawingItTwiceRestoresThePixels) {
  Canvas canvas(10, 8);
  // A gradient with a different colour at each position makes any changed pixel visible. The
  // largest products are 9 x 20 = 180 and 7 x 30 = 210, so both still fit in a byte.
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x)
      canvas.dc.setPixel(
          {x, y}, rgb(static_cast<std::uint8_t>(x * 20), static_cast<std::uint8_t>(y * 30), 77));
  const QImage before = canvas.image.copy();
  const Rect r{1, 1, 9, 7};
  canvas.dc.drawFocusRect(r);
  EXPECT_NE(canvas.image, before);
  int changed = 0;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 10; ++x)
      if (canvas.image.pixel(x, y) != before.pixel(x, y)) {
        ++changed;
        EXPECT_EQ((x + y) % 2, 0);
        EXPECT_TRUE(x == 1 || x == 8 || y == 1 || y == 6);
      }
  // The border of {1, 1, 9, 7} runs over columns 1 and 8 and rows 1 and 6: 2 x 8 + 2 x 4 = 24
  // pixels.
  EXPECT_EQ(changed, 12);  // half of the 24 border pixels
  // A second draw at the same rect must change back exactly the pixels the first draw changed.
  canvas.dc.drawFocusRect(r);
  EXPECT_EQ(canvas.image, before);
}

TEST(InvertRect, InvertsEachColourByteInsideTheRectangle) {
  Canvas canvas(4, 4, rgb(10, 200, 30));
  // Each channel becomes 255 minus itself: 10 to 245, 200 to 55, 30 to 225. (3, 3) lies past the
  // exclusive corner and keeps its colour.
  canvas.dc.invertRect({1, 1, 3, 3});
  EXPECT_EQ(canvas.at(1, 1), rgb(245, 55, 225));
  EXPECT_EQ(canvas.at(3, 3), rgb(10, 200, 30));
}

TEST(Selection, ReturnsThePreviousObjectAndStartsWithTheDefaults) {
  Canvas canvas(2, 2);
  EXPECT_EQ(canvas.dc.textColour(), black);
  EXPECT_EQ(canvas.dc.backColour(), white);
  EXPECT_EQ(canvas.dc.backMode(), BackMode::Opaque);
  // selectObject and setTextColour return what they replaced: a black default pen, a white default
  // brush and black text.
  const Pen previous = canvas.dc.selectObject(Pen::solid(pureRed));
  EXPECT_EQ(previous.colour(), black);
  EXPECT_EQ(canvas.dc.selectObject(previous).colour(), pureRed);
  EXPECT_EQ(canvas.dc.selectObject(Brush::solid(pureRed)).colour(), white);
  EXPECT_EQ(canvas.dc.setTextColour(pureRed), black);
  // A window context has no bitmap to swap.
  EXPECT_TRUE(canvas.dc.selectObject(Bitmap::createColour(2, 2)).isNull());
}

}  // namespace
}  // namespace winport::gdi
