/*
 * Checks the 3D edges and scroll-arrow frame controls, comparing canvas pixels with system colours
 * read once at file scope. The drawEdge tests read the outer and inner one-pixel lines at each
 * corner. The frame-control tests draw a 17 x 17 button through drawArrow and keep one colour's
 * pixels inside its two-pixel border. They then compare glyph shapes either as widths counted from
 * the tip (widthsFromTip) or as copies moved diagonally (shifted).
 */
#include <algorithm>
#include <map>
#include <vector>

#include <gtest/gtest.h>

#include "Canvas.h"
#include "winport/gdi/Edges.h"
#include "winport/gdi/SystemColours.h"

namespace winport::gdi {
namespace {

using testing::Canvas;
using testing::untouched;
using Pixels = std::set<std::pair<int, int>>;

const Colour face = systemColour(SystemColour::ButtonFace);
const Colour glyph = systemColour(SystemColour::ButtonText);
const Colour shadow = systemColour(SystemColour::ButtonShadow);
const Colour highlight = systemColour(SystemColour::ButtonHighlight);
const Colour light = systemColour(SystemColour::Light3D);
const Colour darkShadow = systemColour(SystemColour::DarkShadow3D);

TEST(DrawEdge, CornersTakeTheClassicColours) {
  struct Case {
    const char* name;
    EdgeFlags edge;
    Colour outerTopLeft, outerOther, innerTopLeft, innerOther;
  };
  // A raised edge draws top and left in light and highlight, and bottom and right in darkShadow
  // and shadow. Sunken swaps these roles.
  const Case cases[] = {
      {"raised", edgeRaised, light, darkShadow, highlight, shadow},
      {"sunken", edgeSunken, shadow, highlight, darkShadow, light},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Canvas canvas(8, 8);
    // In {1, 1, 7, 7} the outer line is at 1 and 6 and the inner line at 2 and 5. The top-right
    // and bottom-left corners take the bottom and right colour.
    ASSERT_TRUE(drawEdge(canvas.dc, {1, 1, 7, 7}, c.edge, borderRect));
    EXPECT_EQ(canvas.at(1, 1), c.outerTopLeft);
    EXPECT_EQ(canvas.at(6, 1), c.outerOther);  // top-right
    EXPECT_EQ(canvas.at(1, 6), c.outerOther);  // bottom-left
    EXPECT_EQ(canvas.at(6, 6), c.outerOther);
    EXPECT_EQ(canvas.at(2, 2), c.innerTopLeft);
    EXPECT_EQ(canvas.at(5, 2), c.innerOther);
    EXPECT_EQ(canvas.at(2, 5), c.innerOther);
    EXPECT_EQ(canvas.at(5, 5), c.innerOther);
    EXPECT_EQ(canvas.at(3, 3), untouched);  // no middle asked for
    EXPECT_EQ(canvas.at(7, 7), untouched);
  }
}

TEST(DrawEdge, DrawsOnlyTheNamedSidesAndTheMiddleOnRequest) {
  Canvas canvas(6, 6);
  // Only the left side is drawn. With no bottom side, the left column keeps light right down to
  // row 5. Middle fills the rest with face, including where the right and top sides would be.
  drawEdge(canvas.dc, {0, 0, 6, 6}, EdgeFlag::RaisedOuter, BorderFlag::Left | BorderFlag::Middle);
  EXPECT_EQ(canvas.at(0, 3), light);
  EXPECT_EQ(canvas.at(0, 5), light);  // no bottom side to darken the corner
  EXPECT_EQ(canvas.at(5, 3), face);
  EXPECT_EQ(canvas.at(3, 0), face);
  // The top side runs the full width to (5, 0). The bottom side overwrites the light that the left
  // side left in (0, 5).
  drawEdge(canvas.dc, {0, 0, 6, 6}, EdgeFlag::RaisedOuter, BorderFlag::Top | BorderFlag::Bottom);
  EXPECT_EQ(canvas.at(5, 0), light);  // the top side runs to the right edge
  EXPECT_EQ(canvas.at(0, 5), darkShadow);
  // A zero-width rect makes drawEdge return false.
  EXPECT_FALSE(drawEdge(canvas.dc, {2, 2, 2, 5}, edgeRaised, borderRect));
}

// The pixels of one colour inside the border of a drawn 17 x 17 arrow button.
Pixels drawArrow(ScrollArrow arrow, FrameFlags flags, Colour colour) {
  Canvas canvas(17, 17);
  // The whole button must be painted, with no untouched pixel. The loop below then keeps only x
  // and y in [2, 15), which drops the border.
  EXPECT_TRUE(drawFrameControl(canvas.dc, {0, 0, 17, 17}, arrow, flags));
  EXPECT_TRUE(canvas.pixelsOf(untouched).empty());
  Pixels inside;
  for (const auto& [x, y] : canvas.pixelsOf(colour))
    if (x >= 2 && y >= 2 && x < 15 && y < 15) inside.insert({x, y});
  return inside;
}

Pixels shifted(const Pixels& pixels, int d) {
  Pixels out;
  // Moves every pixel d right and d down, which is where a pushed button shows its glyph.
  for (const auto& [x, y] : pixels) out.insert({x + d, y + d});
  return out;
}

// The glyph's rows across the arrow, from its tip to its base, as pixel counts.
std::vector<int> widthsFromTip(const Pixels& glyphPixels, ScrollArrow arrow) {
  std::map<int, int> counts;
  const bool vertical = arrow == ScrollArrow::Up || arrow == ScrollArrow::Down;
  // Counts pixels per row for Up and Down and per column for Left and Right. The map is sorted
  // ascending, so the tip comes first for Up and Left, and Down and Right need reversing.
  for (const auto& [x, y] : glyphPixels) ++counts[vertical ? y : x];
  std::vector<int> widths;
  for (const auto& [line, count] : counts) widths.push_back(count);
  if (arrow == ScrollArrow::Down || arrow == ScrollArrow::Right)
    std::reverse(widths.begin(), widths.end());
  return widths;
}

TEST(FrameControl, ScrollArrowGlyphIsExactlyTheButtonTextColourOnTheFace) {
  for (const ScrollArrow arrow :
       {ScrollArrow::Up, ScrollArrow::Down, ScrollArrow::Left, ScrollArrow::Right}) {
    SCOPED_TRACE(static_cast<int>(arrow));
    const Pixels normal = drawArrow(arrow, {}, glyph);
    // A tip of one pixel widening by two per line, four lines deep. Flat and Mono change only the
    // button, never the glyph.
    EXPECT_EQ(widthsFromTip(normal, arrow), (std::vector<int>{1, 3, 5, 7}));
    EXPECT_EQ(drawArrow(arrow, FrameFlag::Flat, glyph), normal);
    EXPECT_EQ(drawArrow(arrow, FrameFlag::Flat | FrameFlag::Mono, glyph), normal);
    EXPECT_EQ(drawArrow(arrow, FrameFlag::Pushed, glyph), shifted(normal, 1));

    // Inactive: no button-text pixel; the glyph in shadow over a highlight copy 1 px off.
    EXPECT_TRUE(drawArrow(arrow, FrameFlag::Inactive, glyph).empty());
    EXPECT_EQ(drawArrow(arrow, FrameFlag::Inactive, shadow), normal);
    // The highlight copy sits one pixel right and down and shows only where the shadow glyph does
    // not cover it.
    Pixels embossed = shifted(normal, 1);
    for (const auto& p : normal) embossed.erase(p);
    const Pixels highlighted = drawArrow(arrow, FrameFlag::Flat | FrameFlag::Inactive, highlight);
    EXPECT_EQ(highlighted, embossed);
  }
}

TEST(FrameControl, FlatButtonIsFaceInsideAOnePixelBorder) {
  Canvas canvas(17, 17);
  drawFrameControl(canvas.dc, {0, 0, 17, 17}, ScrollArrow::Down, FrameFlag::Flat);
  for (int y = 1; y < 16; ++y)
    for (int x = 1; x < 16; ++x) EXPECT_TRUE(canvas.at(x, y) == face || canvas.at(x, y) == glyph);
  // The flat border is one pixel of shadow, and every pixel inside it is face or glyph.
  EXPECT_EQ(canvas.at(0, 0), shadow);
  EXPECT_EQ(canvas.at(16, 16), shadow);
}

TEST(FrameControl, GlyphMaskRecoloursTheArrowAndNothingElse) {
  // What the sliders do: draw a flat arrow, turn its button-text pixels into a one-bit mask,
  // and paint the mask as glyph colour on face colour.
  DeviceContext image = DeviceContext::createMemory();
  image.selectObject(Bitmap::createColour(13, 12));
  drawFrameControl(image, {0, 0, 13, 12}, ScrollArrow::Up, FrameFlag::Flat | FrameFlag::Mono);
  DeviceContext mask = DeviceContext::createMemory();
  mask.selectObject(Bitmap::createMonochrome(13, 12));
  image.setBackColour(glyph);
  // The image's back colour is set to glyph before the blit. After the mask is blitted into the
  // target below, exactly the glyph pixels come out in the target's back colour (red) and the rest
  // in its text colour (blue).
  mask.bitBlt({0, 0, 13, 12}, image, {0, 0});

  Canvas target(13, 12);
  target.dc.setBackColour(rgb(200, 0, 0));
  target.dc.setTextColour(rgb(0, 0, 200));
  target.dc.bitBlt({0, 0, 13, 12}, mask, {0, 0});
  const Pixels arrow = target.pixelsOf(rgb(200, 0, 0));
  // The 13 x 12 button yields a smaller arrow, three lines deep.
  EXPECT_EQ(widthsFromTip(arrow, ScrollArrow::Up), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(target.pixelsOf(rgb(0, 0, 200)).size(), 13u * 12u - arrow.size());
}

TEST(FrameControl, EmptyRectangleDrawsNothing) {
  Canvas canvas(4, 4);
  // A zero-width rect returns false and leaves all 16 pixels untouched.
  EXPECT_FALSE(drawFrameControl(canvas.dc, {2, 2, 2, 4}, ScrollArrow::Up, {}));
  EXPECT_EQ(canvas.pixelsOf(untouched).size(), 16u);
}

}  // namespace
}  // namespace winport::gdi
