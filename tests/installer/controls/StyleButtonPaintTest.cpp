// The paint routine and the gradient look (type 3) at the installer's size: 97 x 25 pixels with a
// face of (192, 192, 192), checked pixel by pixel in every state.
#include <stdexcept>

#include <gtest/gtest.h>

#include "ButtonFixture.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonColors.h"
#include "installer/controls/StyleButtonPaint.h"
#include "installer/controls/StyleButtonPainter.h"
#include "winport/gdi/SystemColours.h"

namespace installer::controls::test {
namespace {

using winport::gdi::Colour;
using winport::gdi::rgb;

constexpr Colour kFrame = rgb(0, 60, 115);
constexpr Colour kDot = rgb(16, 77, 123);

struct Pixel {
  int x;
  int y;
  Colour colour;
};

void expectPixels(const ButtonFixture& f, std::initializer_list<Pixel> pixels) {
  for (const Pixel& p : pixels)
    EXPECT_EQ(f.at(p.x, p.y), p.colour) << p.x << "," << p.y << " " << std::hex << f.at(p.x, p.y);
}

// The frame on every side and a dot inside each corner, in the colours given.
void expectFrameAndDots(const ButtonFixture& f, Colour frame, Colour dot) {
  expectPixels(f, {{48, 0, frame},
                   {48, 24, frame},
                   {0, 12, frame},
                   {96, 12, frame},
                   {1, 1, dot},
                   {95, 1, dot},
                   {1, 23, dot},
                   {95, 23, dot}});
}

class StyleButtonGradientLook : public ::testing::Test {
 protected:
  ButtonFixture f;
};

TEST_F(StyleButtonGradientLook, GradientRowsGetDepthOverHeightPerRowHalvesToEven) {
  f.paint(paintstate::Up);  // colours derived
  EXPECT_EQ(f.button.colors.gradientBase, rgb(240, 240, 240));
  winport::gdi::DeviceContext dc(f.image);
  ButtonPainter painter(dc, f.button, f.host);
  painter.Gradient(f.button.colors.gradientBase, 25, true, false);
  EXPECT_EQ(f.at(50, 1), rgb(239, 239, 239));
  EXPECT_EQ(f.at(50, 23), rgb(217, 217, 212));
  // Twice as high, half the step: rows 1, 3 and 5 move by 0, 2 and 2.
  ButtonFixture tall(97, 50);
  tall.paint(paintstate::Up);
  winport::gdi::DeviceContext tallDc(tall.image);
  ButtonPainter tallPainter(tallDc, tall.button, tall.host);
  tallPainter.Gradient(rgb(100, 100, 100), 25, false, false);
  EXPECT_EQ(tall.at(50, 1), rgb(100, 100, 100));
  EXPECT_EQ(tall.at(50, 3), rgb(98, 98, 98));
  EXPECT_EQ(tall.at(50, 5), rgb(98, 98, 98));
}

TEST_F(StyleButtonGradientLook, NormalShowsGradientFrameDotsAndPlainEdges) {
  ASSERT_TRUE(f.paint(paintstate::Up));
  expectFrameAndDots(f, kFrame, kDot);
  expectPixels(f, {
                      {10, 12, rgb(228, 228, 225)},  // gradient row 12
                      {50, 1, rgb(255, 255, 255)},   // light top edge
                      {50, 2, rgb(250, 250, 252)},
                      {1, 12, rgb(235, 235, 234)},  // left edges
                      {2, 12, rgb(230, 230, 228)},
                      {95, 12, rgb(204, 204, 195)},  // shaded right edges
                      {94, 12, rgb(216, 216, 210)},
                      {50, 22, rgb(208, 208, 200)},  // shaded bottom edges
                      {50, 23, rgb(192, 192, 180)},
                  });
  f.save(QStringLiteral("style_button_normal.png"));
}

TEST_F(StyleButtonGradientLook, HoverRingWinsOverFocusRingAndPressedShowsNone) {
  struct Ring {
    Colour frame, bottom, top, belowTop, side;
  };
  const Ring hover{rgb(255, 178, 49), rgb(231, 150, 0), rgb(255, 243, 206), rgb(255, 219, 140),
                   rgb(255, 203, 107)};
  const Ring focus{rgb(140, 174, 231), rgb(107, 130, 239), rgb(206, 231, 255), rgb(189, 215, 247),
                   rgb(181, 209, 240)};
  const auto expectRing = [this](const Ring& r) {
    expectFrameAndDots(f, kFrame, kDot);
    expectPixels(f, {{1, 12, r.frame},
                     {95, 12, r.frame},
                     {50, 23, r.bottom},
                     {50, 1, r.top},
                     {50, 2, r.belowTop},
                     {2, 12, r.side},
                     {94, 12, r.side}});
  };

  f.button.input.focused = true;
  f.paint(paintstate::Up);
  expectRing(focus);
  f.save(QStringLiteral("style_button_focused.png"));

  // The default button shows the focus ring while another control has the focus.
  f.button.input.focused = false;
  f.host.isDefault = true;
  f.paint(paintstate::Up);
  expectRing(focus);

  f.button.input.pointerOver = true;
  f.paint(paintstate::Up);
  expectRing(hover);
  f.save(QStringLiteral("style_button_hover.png"));

  // Without ShowFocusRect neither focus nor default shows a ring.
  f.button.input.pointerOver = false;
  f.button.input.focused = true;
  f.button.properties.ShowFocusRect = false;
  f.paint(paintstate::Up);
  EXPECT_EQ(f.at(1, 12), rgb(235, 235, 234));
}

TEST_F(StyleButtonGradientLook, PressedReversesADarkerGradient) {
  f.button.input.pointerOver = true;
  f.button.input.focused = true;
  ASSERT_TRUE(f.paint(paintstate::Down));
  expectFrameAndDots(f, kFrame, kDot);
  // From (208, 208, 200), row y = 25 - i darker by i: the top rows are the darkest.
  expectPixels(f, {
                      {10, 12, rgb(195, 195, 187)},
                      {10, 20, rgb(203, 203, 195)},
                      {10, 5, rgb(188, 188, 180)},
                      {50, 1, rgb(176, 176, 167)},   // dark top edge
                      {94, 12, rgb(240, 240, 240)},  // the unshifted base on the right
                      {50, 23, rgb(224, 224, 216)},  // light bottom edge
                  });
  f.save(QStringLiteral("style_button_pressed.png"));
}

TEST_F(StyleButtonGradientLook, DisabledIsFlatWithFadedFrameAndCaption) {
  f.button.properties.Enabled = false;
  f.button.input.pointerOver = true;
  ASSERT_TRUE(f.paint(paintstate::Down));
  expectFrameAndDots(f, rgb(156, 156, 135), rgb(168, 168, 150));
  const Colour face = rgb(216, 216, 210);
  const Colour text = rgb(136, 136, 110);
  int textPixels = 0;
  for (int y = 2; y < 23; ++y)
    for (int x = 2; x < 95; ++x) {
      const Colour c = f.at(x, y);
      ASSERT_TRUE(c == face || c == text) << x << "," << y;
      if (c == text) {
        ++textPixels;
        EXPECT_TRUE(f.button.layout.captionRect.contains({x, y})) << x << "," << y;
      }
    }
  EXPECT_GT(textPixels, 0);
  f.save(QStringLiteral("style_button_disabled.png"));
}

TEST(StyleButtonPaint, PaintsOnlyWhenAskedAndAllowed) {
  ButtonFixture f;
  f.button.redrawEnabled = false;
  EXPECT_FALSE(f.paint(paintstate::Down));
  f.button.redrawEnabled = true;
  f.button.btnHeight = 0;
  EXPECT_FALSE(f.paint(paintstate::Down));
  EXPECT_EQ(f.button.paintedState, paintstate::Up);
  f.button.btnHeight = 25;

  EXPECT_TRUE(f.paint(paintstate::Down, false));
  EXPECT_FALSE(f.paint(paintstate::Down, false));  // same state, same caption
  f.button.properties.Caption = QStringLiteral("Other");
  EXPECT_TRUE(f.paint(paintstate::Down, false));
  EXPECT_EQ(f.button.paintedCaption, QStringLiteral("Other"));

  // A checked check-box button is always down.
  f.button.properties.CheckBoxBehaviour = true;
  f.button.properties.Value = true;
  EXPECT_TRUE(f.paint(paintstate::Up));
  EXPECT_EQ(f.button.paintedState, paintstate::Down);

  // Any other state shows the face alone.
  f.button.properties.Value = false;
  EXPECT_TRUE(f.paint(1));
  for (const auto& [x, y] : {std::pair{0, 0}, {1, 1}, {50, 12}, {96, 24}})
    EXPECT_EQ(f.at(x, y), rgb(192, 192, 192));
}

TEST(StyleButtonPaint, CustomHoverColoursLastOnlyForThePaintEvenWhenItFails) {
  ButtonFixture f;
  f.button.properties.ColorScheme = colorscheme::csCustom;
  f.button.properties.BackColor = rgb(200, 100, 50);
  f.button.properties.BackOver = rgb(10, 20, 30);
  f.button.input.pointerOver = true;
  f.button.properties.ButtonType = buttontype::btBare;
  f.paint(paintstate::Up);
  EXPECT_EQ(f.at(50, 12), rgb(10, 20, 30));
  EXPECT_EQ(f.button.properties.BackColor, rgb(200, 100, 50));
  EXPECT_EQ(f.button.colors, DeriveColors(f.button.properties));

  // A paint that fails at its caption step still puts BackColor and the colour set back.
  f.button.properties.ButtonType = buttontype::btGradientRounded;
  f.host.failFontReads = true;
  winport::gdi::DeviceContext dc(f.image);
  EXPECT_THROW(PaintButton(dc, f.button, paintstate::Up, true, f.host), std::runtime_error);
  EXPECT_EQ(f.button.properties.BackColor, rgb(200, 100, 50));
  EXPECT_EQ(f.button.colors, DeriveColors(f.button.properties));
}

}  // namespace
}  // namespace installer::controls::test
