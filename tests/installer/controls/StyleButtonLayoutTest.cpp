// The button's window shapes, focus rectangles, access keys and caption layout.
#include <set>
#include <utility>

#include <QFontMetrics>
#include <gtest/gtest.h>

#include "ButtonFixture.h"
#include "installer/controls/StyleButtonCaption.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonShape.h"

namespace installer::controls::test {
namespace {

using winport::gdi::Rect;

// Builds each type's region at 97 x 25 and checks every pixel. fourCorners drops one pixel per
// corner. threeAtEachCorner drops each corner and its two edge neighbours. The focus box drops
// only the top-right and bottom-left corners. The remaining types, including the unknown type 99,
// keep the full rectangle.
TEST(StyleButtonShape, EachTypeCutsItsCorners) {
  using Pixels = std::set<std::pair<int, int>>;
  // Columns 96 and rows 24 are the last column and row of a 97 x 25 shape.
  const Pixels threeAtEachCorner{{0, 0},  {1, 0},  {0, 1},  {96, 0},  {95, 0},  {96, 1},
                                 {0, 24}, {1, 24}, {0, 23}, {96, 24}, {95, 24}, {96, 23}};
  const Pixels fourCorners{{0, 0}, {96, 0}, {0, 24}, {96, 24}};
  const struct {
    std::int32_t type;
    Pixels missing;
  } cases[] = {
      {buttontype::btRaised, fourCorners},
      {buttontype::btGradientBar, fourCorners},
      {buttontype::btGradientRounded, threeAtEachCorner},
      {buttontype::btLightRounded, threeAtEachCorner},
      {buttontype::btFocusBox, {{96, 0}, {0, 24}}},
      {buttontype::btDoubleBevel, {}},
      {buttontype::btBevelHover, {}},
      {99, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const winport::gdi::Region shape = BuildWindowShape(c.type, 97, 25);
    // ASSERT_EQ returns from the whole test at the first wrong pixel, so a broken shape reports
    // one coordinate rather than thousands.
    for (int y = 0; y < 25; ++y)
      for (int x = 0; x < 97; ++x)
        ASSERT_EQ(shape.contains({x, y}), !c.missing.contains({x, y})) << x << "," << y;
    // Cutting corners leaves the middle of every edge, so the bounding box stays the full 97 x 25.
    EXPECT_EQ(shape.boundingBox(), (Rect{0, 0, 97, 25}));
  }
  // (2, 2) lies outside the curve near the top-left corner, while (48, 0), the top centre, is
  // inside.
  const winport::gdi::Region oval = BuildWindowShape(buttontype::btOval, 97, 25);
  EXPECT_EQ(oval, winport::gdi::Region::ellipse({0, 0, 97, 25}));
  EXPECT_FALSE(oval.contains({2, 2}));
  EXPECT_TRUE(oval.contains({48, 0}));
}

// Insets: 4 on every side for the gradient rounded type and type 0, and 3 for the flat framed and
// oval types. The gradient bar is inset 6 at the left and top but 4 at the right and bottom, so
// its right edge is 97 - 4 = 93.
TEST(StyleButtonShape, FocusRectangleInsetsByType) {
  const Rect client{0, 0, 97, 25};
  EXPECT_EQ(focusRectFor(buttontype::btGradientRounded, client), (Rect{4, 4, 93, 21}));
  EXPECT_EQ(focusRectFor(buttontype::btFlatFramed, client), (Rect{3, 3, 94, 22}));
  EXPECT_EQ(focusRectFor(buttontype::btOval, client), (Rect{3, 3, 94, 22}));
  EXPECT_EQ(focusRectFor(buttontype::btGradientBar, client), (Rect{6, 6, 93, 21}));
  EXPECT_EQ(focusRectFor(0, client), (Rect{4, 4, 93, 21}));
}

// The key is the lowercased letter after a single ampersand, as "Save &As" gives "a". A doubled
// ampersand, a trailing one and a caption without one give an empty key.
TEST(StyleButtonCaption, AccessKeyFromTheMarker) {
  const std::pair<const char*, const char*> cases[] = {
      {"&Open", "o"}, {"Save &As", "a"}, {"A&&B", ""}, {"A&&B &Copy", "c"}, {"a&&b&&c&d", ""},
      {"&&x", ""},    {"x&", ""},        {"&", ""},    {"Plain", ""},
  };
  for (const auto& [caption, key] : cases)
    EXPECT_EQ(accessKeyOf(QString::fromUtf8(caption)), QString::fromUtf8(key)) << caption;
}

// With no picture the caption is centred past a one-pixel border: a 40-pixel text gives left = 1 +
// (97 - 1 - 40) / 2 = 29. The pressed rectangle is the same one moved one pixel right and down.
TEST(StyleButtonCaption, OneLineIsCentredWithoutAPicture) {
  ButtonFixture f;
  f.button.properties.Caption = QString::fromUtf8("استخراج");
  LayoutCaption(f.button, f.host.fontDescription);
  const ButtonLayout& l = f.button.layout;
  const QFontMetrics metrics(winport::gdi::Font(f.host.fontDescription).toQFont());
  EXPECT_EQ(l.textWidth, metrics.horizontalAdvance(f.button.properties.Caption));
  EXPECT_EQ(l.textHeight, metrics.height());
  EXPECT_EQ(l.captionRect.left, 1 + (97 - 1 - l.textWidth) / 2);
  EXPECT_EQ(l.captionRect.top, 1 + (25 - 1 - l.textHeight) / 2);
  EXPECT_EQ(l.captionRect.width(), l.textWidth);
  EXPECT_EQ(l.pressedCaptionRect, l.captionRect.translated(1, 1));

  // An empty caption measures nothing: no line, so it sits in the middle with no height.
  f.button.properties.Caption.clear();
  LayoutCaption(f.button, f.host.fontDescription);
  EXPECT_EQ(f.button.layout.textWidth, 0);
  EXPECT_EQ(f.button.layout.textHeight, 0);
  EXPECT_EQ(f.button.layout.captionRect.top, 1 + (25 - 1) / 2);
}

// A 16 x 16 picture behind the caption sits at x = (97 - 16) / 2 = 40 and y = (25 - 16) / 2 = 4.
// Position 9 must give that same layout, and repeating it three times must move nothing.
TEST(StyleButtonCaption, UnknownPicturePositionLaysOutAsBehindAndStaysPut) {
  ButtonFixture f;
  f.button.properties.PictureNormal.image = QImage(16, 16, QImage::Format_RGB32);
  MeasurePicture(f.button);
  f.button.properties.PicturePosition = pictureposition::ppBehind;
  LayoutCaption(f.button, f.host.fontDescription);
  const ButtonLayout behind = f.button.layout;
  EXPECT_EQ(behind.pictureX, (97 - 16) / 2);
  EXPECT_EQ(behind.pictureY, (25 - 16) / 2);

  f.button.properties.PicturePosition = 9;
  for (int layout = 0; layout < 3; ++layout) {
    LayoutCaption(f.button, f.host.fontDescription);
    EXPECT_EQ(f.button.layout.captionRect, behind.captionRect);
    EXPECT_EQ(f.button.layout.pictureX, behind.pictureX);
  }

  // Left of the caption: 4 pixels apart, centred vertically.
  f.button.properties.PicturePosition = pictureposition::ppLeft;
  LayoutCaption(f.button, f.host.fontDescription);
  // The picture's right edge plus a 4-pixel gap meets the caption's left edge.
  EXPECT_EQ(f.button.layout.pictureX + 16 + 4, f.button.layout.captionRect.left);
  EXPECT_EQ(f.button.layout.pictureY, (25 - 16) / 2);
}

}  // namespace
}  // namespace installer::controls::test
