/*
 * Tests the colour helpers: how Colour packs its channels and crosses to Qt, the translation of
 * OLE colour values, the built-in system colour scheme and metrics, and their test hooks and
 * change notices. It also tests converting font points to pixels and substituting an installed
 * family.
 */
#include <gtest/gtest.h>

#include "Canvas.h"
#include "winport/gdi/Colour.h"
#include "winport/gdi/Font.h"
#include "winport/gdi/SystemColours.h"

namespace winport::gdi {
namespace {

TEST(Colour, CrossesToQtWithRedAndBlueSwapped) {
  // Red is in the low byte and blue in the third: 0xC0 = 192, 0xD3 = 211, 0xF1 = 241.
  const Colour c = 0xF1D3C0;  // red 192, green 211, blue 241
  EXPECT_EQ(toQColor(c), QColor(192, 211, 241));
  EXPECT_EQ(fromQColor(QColor(192, 211, 241)), c);
  EXPECT_EQ(rgb(192, 211, 241), c);
  EXPECT_EQ(red(c), 192);
  EXPECT_EQ(blue(c), 241);
}

TEST(Colour, TranslatesOleColoursOrGivesTheCallersFailureValue) {
  struct Case {
    OleColour input;
    Colour expected;  // invalidColour: the translation fails
  };
  // The high byte picks the kind: 0x00, 0x01 and 0x02 pass through as they are, and 0x80 takes a
  // system colour index from 0 to 0x1E. Any other high byte, or an index past 0x1E, fails.
  const Case cases[] = {
      {0x00F1D3C0, 0x00F1D3C0},
      {0x01000005, 0x01000005},             // palette index: as is
      {0x02123456, 0x02123456},             // palette-relative: as is
      {0x8000000F, rgb(0xD4, 0xD0, 0xC8)},  // button face
      {0x80000000, rgb(0xD4, 0xD0, 0xC8)},  // scroll bar, the first index
      {0x8000001E, rgb(0xD4, 0xD0, 0xC8)},  // menu bar, the last index
      {0x8000001F, invalidColour},
      {0x80000100, invalidColour},
      {0x03000000, invalidColour},
      {0x81000000, invalidColour},
      {0xFFFFFFFF, invalidColour},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input);
    const bool fails = c.expected == invalidColour;
    // The second argument is what a failed translation returns; two different values show the
    // result comes from the caller.
    EXPECT_EQ(translateColour(c.input, 0xFFFFFFFF), fails ? 0xFFFFFFFF : c.expected);
    EXPECT_EQ(translateColour(c.input, 0), fails ? 0 : c.expected);
  }
}

TEST(SystemColours, HoldTheClassicSchemeAndMetrics) {
  EXPECT_EQ(systemColour(SystemColour::ButtonFace), rgb(0xD4, 0xD0, 0xC8));
  EXPECT_EQ(systemColour(SystemColour::ButtonShadow), rgb(0x80, 0x80, 0x80));
  EXPECT_EQ(systemColour(SystemColour::ButtonHighlight), rgb(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(systemColour(SystemColour::DarkShadow3D), rgb(0x40, 0x40, 0x40));
  EXPECT_EQ(systemColour(SystemColour::Highlight), rgb(0x0A, 0x24, 0x6A));
  EXPECT_EQ(systemColour(SystemColour::ButtonText), 0u);
  EXPECT_EQ(systemMetric(SystemMetric::HorizontalScrollArrowWidth), 17);
  EXPECT_EQ(systemMetric(SystemMetric::VerticalScrollArrowHeight), 17);
}

TEST(SystemColours, TestHookChangesTheColourAndNotifiesListenersWhileSubscribed) {
  int notices = 0;
  {
    const SystemColourSubscription subscription = onSystemColourChange([&] { ++notices; });
    setSystemColourForTest(SystemColour::ButtonFace, rgb(1, 2, 3));
    EXPECT_EQ(notices, 1);
    // The OLE form of a system colour translates to its current, changed value.
    EXPECT_EQ(translateColour(oleSystemColour(SystemColour::ButtonFace), 0), rgb(1, 2, 3));

    // System-colour brushes follow the change.
    testing::Canvas canvas(2, 2);
    canvas.dc.fillRect({0, 0, 2, 2}, Brush::system(SystemColour::ButtonFace));
    // The brush reads the system colour when it fills, so it takes the changed value.
    EXPECT_EQ(canvas.at(1, 1), rgb(1, 2, 3));

    resetSystemColoursForTest();
    // Resetting the colours also sends a notice.
    EXPECT_EQ(notices, 2);
  }
  setSystemColourForTest(SystemColour::ButtonFace, rgb(4, 5, 6));
  // The subscription ended with the block, so this change brings no notice.
  EXPECT_EQ(notices, 2);
  resetSystemColoursForTest();
  EXPECT_EQ(systemColour(SystemColour::ButtonFace), rgb(0xD4, 0xD0, 0xC8));
}

TEST(Font, PointsBecomePixelsRoundedHalfToEven) {
  const std::pair<double, int> cases[] = {
      {8.25, 11}, {9.75, 13}, {12.0, 16}, {7.875, 10}, {8.625, 12}};  // 10.5 -> 10, 11.5 -> 12
  for (const auto& [points, pixels] : cases) EXPECT_EQ(pointsToPixels(points), pixels) << points;
  const Font font(FontDescription{.face = QStringLiteral("Tahoma"), .points = 8.25, .bold = true});
  EXPECT_EQ(font.pixelSize(), 11);
  EXPECT_EQ(font.toQFont().pixelSize(), 11);
  EXPECT_TRUE(font.toQFont().bold());
  // The lookup ignores letter case in the requested family name.
  EXPECT_EQ(installedFamilyFor(QStringLiteral("ms sans serif")),
            QStringLiteral("DejaVu Sans Condensed"));
}

}  // namespace
}  // namespace winport::gdi
