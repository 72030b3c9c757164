// The button's colour arithmetic and the colour set of each scheme.
#include <gtest/gtest.h>

#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonColors.h"
#include "winport/gdi/SystemColours.h"

namespace installer::controls {
namespace {

using winport::gdi::Colour;
using winport::gdi::rgb;
using winport::gdi::SystemColour;

// Each channel moves by the amount and is clamped to 0..255: 250+20 gives 255 and 10-20 gives 0.
// With blueScaled the blue channel takes its own step, as 240 with -25 gives 209.
TEST(StyleButtonColors, OffsetColorLimitsTheWayItMoves) {
  struct Case {
    Colour colour;
    int amount;
    bool blueScaled;
    bool soft;
    Colour expected;
  };
  const Case cases[] = {
      {rgb(250, 10, 128), 20, false, false, rgb(255, 30, 148)},
      {rgb(250, 10, 128), -20, false, false, rgb(230, 0, 108)},
      {rgb(0, 0, 240), -25, true, false, rgb(0, 0, 209)},
      {rgb(10, 10, 100), 48, true, false, rgb(58, 58, 125)},
      {rgb(192, 192, 192), 48, true, false, rgb(240, 240, 240)},
      {rgb(240, 240, 240), -23, true, false, rgb(217, 217, 212)},
      // A soft bevel halves the amount toward zero: -25 moves by -12, -1 not at all.
      {rgb(100, 100, 100), -25, false, true, rgb(88, 88, 88)},
      {rgb(100, 100, 100), -1, false, true, rgb(100, 100, 100)},
      {rgb(192, 192, 192), 48, true, true, rgb(216, 216, 216)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(OffsetColor(c.colour, c.amount, c.blueScaled, c.soft), c.expected)
        << std::hex << c.colour << " " << std::dec << c.amount;
  // The expected channels equal c + (255 - c) * 176 / 255, truncated: 10 gives 179, 106 gives 208.
  EXPECT_EQ(TintTowardWhite(rgb(10, 36, 106), 176), rgb(179, 187, 208));
}

TEST(StyleButtonColors, EachSchemeDerivesItsSet) {
  // Clears system colours left set by other tests so the system scheme reads the defaults.
  winport::gdi::resetSystemColoursForTest();
  StyleButtonProperties p;
  p.BackColor = rgb(100, 150, 200);
  p.BackOver = rgb(1, 2, 3);
  p.ForeColor = rgb(10, 20, 30);
  p.ForeOver = rgb(40, 50, 60);
  p.MaskColor = 0x80000005;  // the window colour, through the system table

  p.ColorScheme = colorscheme::csSystem;
  ButtonColors system = DeriveColors(p);
  EXPECT_EQ(system.faceColor, winport::gdi::systemColour(SystemColour::ButtonFace));
  EXPECT_EQ(system.darkShadowColor, winport::gdi::systemColour(SystemColour::DarkShadow3D));
  EXPECT_EQ(system.accentBackColor,
            TintTowardWhite(winport::gdi::systemColour(SystemColour::Highlight), 176));
  EXPECT_EQ(system.maskRGB, winport::gdi::systemColour(SystemColour::Window));
  // Any value the other schemes do not claim is the system scheme.
  p.ColorScheme = 7;
  EXPECT_EQ(DeriveColors(p), system);

  p.ColorScheme = colorscheme::csCustom;
  const ButtonColors custom = DeriveColors(p);
  EXPECT_EQ(custom.faceColor, rgb(100, 150, 200));
  EXPECT_EQ(custom.textColor, rgb(10, 20, 30));
  EXPECT_EQ(custom.textOverColor, rgb(40, 50, 60));
  // The custom set is the face shifted per channel and clamped: shadow -64 (100 to 36), light +31,
  // highlight +47, accent -128 (150 to 22, red to 0).
  EXPECT_EQ(custom.shadowColor, rgb(36, 86, 136));
  EXPECT_EQ(custom.lightColor, rgb(131, 181, 231));
  EXPECT_EQ(custom.highlightColor, rgb(147, 197, 247));
  // A shift of -192 leaves only blue above zero: 200 gives 8.
  EXPECT_EQ(custom.darkShadowColor, rgb(0, 0, 8));
  EXPECT_EQ(custom.accentColor, rgb(0, 22, 72));
  EXPECT_EQ(custom.accentBackColor, custom.faceColor);
  EXPECT_EQ(custom.gradientBase, rgb(148, 198, 248));  // not blue-scaled outside type 3

  p.ColorScheme = colorscheme::csFixedGrey;
  const ButtonColors grey = DeriveColors(p);
  EXPECT_EQ(grey.faceColor, rgb(192, 192, 192));
  EXPECT_EQ(grey.accentColor, rgb(0, 0, 128));
  EXPECT_EQ(grey.accentBackColor, rgb(173, 173, 209));

  p.ColorScheme = colorscheme::csParent;
  p.ButtonType = buttontype::btGradientRounded;
  // The parent scheme takes its face and hover text colours from the pair passed in, not from
  // BackColor and ForeOver.
  const ButtonColors parent = DeriveColors(p, {rgb(50, 60, 70), rgb(1, 1, 1)});
  EXPECT_EQ(parent.faceColor, rgb(50, 60, 70));
  EXPECT_EQ(parent.textOverColor, rgb(1, 1, 1));
  // 70 - 64 gives 6; the other channels clamp to 0.
  EXPECT_EQ(parent.shadowColor, rgb(0, 0, 6));
  EXPECT_EQ(parent.accentColor, winport::gdi::systemColour(SystemColour::Highlight));
  // Red and green move by +48, while blue, scaled for type 3, moves only from 70 to 87.
  EXPECT_EQ(parent.gradientBase, rgb(98, 108, 87));  // blue-scaled for type 3
}

}  // namespace
}  // namespace installer::controls
