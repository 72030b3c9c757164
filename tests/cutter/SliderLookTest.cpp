// The slider drawing routines on a plain picture: the shades of the base colour with their
// limits, the frame outline, the two-colour arrow button and part codes that draw nothing.
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include "cutter/SliderLook.h"
#include "tests/cutter/controls/ScrollBarHarness.h"
#include "winport/gdi/Edges.h"
#include "winport/gdi/SystemColours.h"

namespace cutter {
namespace {

using winport::gdi::Colour;
using winport::gdi::rgb;
using winport::gdi::SystemColour;

constexpr Colour kMagenta = rgb(255, 0, 255);

Colour colourAt(const QImage& image, int x, int y) {
  return winport::gdi::fromQColor(QColor(image.pixel(x, y)));
}

QImage blank(int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(winport::gdi::toQColor(kMagenta));
  return image;
}

TEST(ShadeColorTest, LightensAndDarkensEachChannelWithinItsLimits) {
  struct Case {
    Colour colour;
    std::int32_t k;
    Colour expected;
  };
  const Case cases[] = {
      {kSliderBaseColor, 25, rgb(217, 236, 255)},  // blue stops at 255
      {kSliderBaseColor, -25, rgb(167, 186, 216)},
      {kSliderBaseColor, -50, rgb(142, 161, 191)},
      {kSliderBaseColor, -100, rgb(92, 111, 141)},
      {kSliderBaseColor, -150, rgb(42, 61, 91)},
      {kSliderBaseColor, -200, rgb(0, 11, 41)},
      {0, -25, 0},
      {0xFFFFFF, 25, 0xFFFFFF},
      {rgb(10, 20, 30), 0, rgb(10, 20, 30)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShadeColor(c.colour, c.k), c.expected) << std::hex << c.colour << " by " << c.k;
}

TEST(TranslateSysColorTest, SystemIndexesGiveTheirColourAndUnknownOnesBlack) {
  EXPECT_EQ(TranslateSysColor(0x8000000F), winport::gdi::systemColour(SystemColour::ButtonFace));
  EXPECT_EQ(TranslateSysColor(kSliderBaseColor), kSliderBaseColor);
  EXPECT_EQ(TranslateSysColor(0x800000FF), 0u);
}

TEST(DrawFrameRectTest, DrawsEveryBorderPixelInsideTheRectangleAndNothingElse) {
  QImage image = blank(8, 7);
  {
    winport::gdi::DeviceContext dc(image);
    DrawFrameRect(dc, 1, 1, 6, 5, rgb(1, 2, 3));  // right column 5, bottom row 4
  }
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool inside = x >= 1 && x <= 5 && y >= 1 && y <= 4;
      const bool border = inside && (x == 1 || x == 5 || y == 1 || y == 4);
      EXPECT_EQ(colourAt(image, x, y), border ? rgb(1, 2, 3) : kMagenta) << x << "," << y;
    }
}

// The button the system draws, with its arrow (the button-text pixels) in the glyph colour and
// everything else in the face colour, at the given place.
TEST(DrawScrollArrowTest, RecoloursTheSystemsFlatArrowButtonAndRestoresTheContextsColours) {
  constexpr Colour kFace = rgb(192, 211, 241);
  constexpr Colour kGlyph = rgb(92, 111, 141);
  const Colour buttonText = winport::gdi::systemColour(SystemColour::ButtonText);
  for (const int arrow : {0, 1}) {
    QImage reference = blank(17, 15);
    {
      winport::gdi::DeviceContext dc(reference);
      winport::gdi::drawFrameControl(dc, {0, 0, 17, 15},
                                     static_cast<winport::gdi::ScrollArrow>(arrow),
                                     winport::gdi::FrameFlag::Flat | winport::gdi::FrameFlag::Mono);
    }
    QImage image = blank(20, 17);
    winport::gdi::DeviceContext dc(image);
    dc.setTextColour(rgb(1, 1, 1));
    dc.setBackColour(rgb(2, 2, 2));
    DrawScrollArrow(dc, 2, 1, 19, 16, arrow, kFace, kGlyph);
    EXPECT_EQ(dc.textColour(), rgb(1, 1, 1));
    EXPECT_EQ(dc.backColour(), rgb(2, 2, 2));
    int glyphPixels = 0;
    for (int y = 0; y < 15; ++y)
      for (int x = 0; x < 17; ++x) {
        const bool glyph = colourAt(reference, x, y) == buttonText;
        glyphPixels += glyph ? 1 : 0;
        ASSERT_EQ(colourAt(image, x + 2, y + 1), glyph ? kGlyph : kFace) << x << "," << y;
      }
    EXPECT_GT(glyphPixels, 5);
    EXPECT_EQ(colourAt(image, 1, 1), kMagenta);
    EXPECT_EQ(colourAt(image, 19, 16), kMagenta);
  }
}

TEST(SliderLookTest, UnknownPartCodesDrawNothing) {
  const SliderLook look;
  for (const std::int32_t code : {-1, 6}) {
    QImage image = blank(10, 10);
    winport::gdi::DeviceContext dc(image);
    look.DrawPart(dc, 0, 0, 10, 10, static_cast<controls::ScrollbarPart>(code),
                  controls::ScrollbarState::Normal, true);
    EXPECT_EQ(image, blank(10, 10)) << "part " << code;
  }
}

// Every part in every state on a plain picture: the arrow buttons' face (a corner) and glyph (a
// pixel of the system's arrow), the thumb's outline (a corner) and fill (the middle), a track
// piece's one colour. A state code the bar never sends draws as normal.
TEST(SliderLookTest, EachPartAndStateTakesItsPairOfColours) {
  using Part = controls::ScrollbarPart;
  using State = controls::ScrollbarState;
  const auto S = [](std::int32_t k) { return ShadeColor(kSliderBaseColor, k); };
  const Colour B = kSliderBaseColor;
  const Colour face = winport::gdi::systemColour(SystemColour::ButtonFace);
  const Colour shadow = winport::gdi::systemColour(SystemColour::ButtonShadow);
  struct Case {
    Part part;
    State state;
    bool enabled;
    Colour first;   // button face, thumb outline, track colour
    Colour second;  // button glyph, thumb fill, track colour again
  };
  const Case cases[] = {
      {Part::Button1, State::Normal, true, B, S(-50)},
      {Part::Button2, State::Hot, true, S(-25), S(-100)},
      {Part::Button1, State::Pressed, true, S(-50), S(-100)},
      {Part::Button2, State::Pressed, false, face, shadow},
      {Part::Button1, static_cast<State>(7), true, B, S(-50)},
      {Part::Track1, State::Normal, true, S(25), S(25)},
      {Part::Track2, State::Hot, true, S(25), S(25)},
      {Part::Track2, State::Pressed, true, S(-100), S(-100)},
      {Part::Track1, State::Pressed, false, shadow, shadow},
      {Part::ShortTrack, State::Normal, true, S(-100), S(-100)},
      {Part::ShortTrack, State::Normal, false, shadow, shadow},
      {Part::Thumb, State::Normal, true, S(-50), B},
      {Part::Thumb, State::Hot, true, S(-100), S(-25)},
      {Part::Thumb, State::Pressed, true, S(-150), S(-50)},
      {Part::Thumb, State::Hot, false, shadow, face},
  };
  const SliderLook look;
  const Colour buttonText = winport::gdi::systemColour(SystemColour::ButtonText);
  for (const Case& c : cases) {
    QImage image = blank(17, 15);
    {
      winport::gdi::DeviceContext dc(image);
      look.DrawPart(dc, 0, 0, 17, 15, c.part, c.state, c.enabled);
    }
    QPoint second(8, 7);
    if (c.part == Part::Button1 || c.part == Part::Button2) {
      QImage reference = blank(17, 15);
      winport::gdi::DeviceContext dc(reference);
      winport::gdi::drawFrameControl(
          dc, {0, 0, 17, 15},
          c.part == Part::Button1 ? winport::gdi::ScrollArrow::Up : winport::gdi::ScrollArrow::Down,
          winport::gdi::FrameFlag::Flat | winport::gdi::FrameFlag::Mono);
      for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 17; ++x)
          if (colourAt(reference, x, y) == buttonText) second = QPoint(x, y);
    }
    const std::string what = "part " + std::to_string(static_cast<int>(c.part)) + " state " +
                             std::to_string(static_cast<int>(c.state)) +
                             (c.enabled ? "" : " disabled");
    EXPECT_EQ(colourAt(image, 0, 0), c.first) << what;
    EXPECT_EQ(colourAt(image, second.x(), second.y()), c.second) << what;
  }
}

// A cutter slider (193 x 17, horizontal, owner-drawn, Max 100) painted through the look: what
// each part shows in each state, sampled from the bar's own picture.
class SliderPixelTest : public controls::ScrollBarHarness {
 protected:
  using Part = controls::ScrollbarPart;

  SliderPixelTest() {
    QObject::connect(
        &bar, &controls::SkinScrollBar::OnPaint,
        [this](winport::gdi::DeviceContext& lhDC, std::int32_t x1, std::int32_t y1, std::int32_t x2,
               std::int32_t y2, controls::ScrollbarPart ePart, controls::ScrollbarState eState) {
          look.DrawPart(lhDC, x1, y1, x2, y2, ePart, eState, bar.isEnabled());
        });
    load(controls::sliderBag());
    bar.setValue(50);
  }

  // The bar as it is painted now, kept for the review picture.
  QImage snapshot() {
    shots.push_back(pixels().copy());
    return shots.back();
  }

  // Every state side by side, three times enlarged, for review.
  void saveShots(const QString& name) const {
    QImage sheet(193 * 3,
                 static_cast<int>(shots.size()) * 17 * 3 + 4 * static_cast<int>(shots.size()),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < shots.size(); ++i)
      painter.drawImage(QRect(0, static_cast<int>(i) * (17 * 3 + 4), shots[i].width() * 3, 17 * 3),
                        shots[i]);
    painter.end();
    EXPECT_TRUE(sheet.save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/") + name));
  }

  const SliderLook look;
  std::vector<QImage> shots;
};

TEST_F(SliderPixelTest, PartsTakeTheShadesOfTheBaseColourForEachState) {
  const Colour base = kSliderBaseColor;
  const auto S = [base](std::int32_t k) { return ShadeColor(base, k); };
  const winport::gdi::Rect thumb = bar.layout().ThumbRect();
  const winport::gdi::Rect track2 = bar.layout().Track2Rect();
  const QPoint inThumb(thumb.left + thumb.width() / 2, 8);
  const QPoint inTrack2(track2.right - 5, 8);

  QImage image = snapshot();
  EXPECT_EQ(colourAt(image, thumb.left, thumb.top), rgb(142, 161, 191));
  EXPECT_EQ(colourAt(image, thumb.right - 1, thumb.bottom - 1), rgb(142, 161, 191));
  EXPECT_EQ(colourAt(image, inThumb.x(), inThumb.y()), rgb(192, 211, 241));
  EXPECT_EQ(colourAt(image, inTrack2.x(), inTrack2.y()), rgb(217, 236, 255));
  EXPECT_EQ(colourAt(image, thumb.left - 1, 8), rgb(217, 236, 255));
  EXPECT_EQ(colourAt(image, 0, 0), base);  // the first button's face
  EXPECT_EQ(colourAt(image, 192, 16), base);

  hover(inThumb);
  image = snapshot();
  EXPECT_EQ(colourAt(image, thumb.left, thumb.top), S(-100));
  EXPECT_EQ(colourAt(image, inThumb.x(), inThumb.y()), S(-25));
  advance(25);  // the hover check finds the pointer still on the thumb

  press(inTrack2);  // pages once towards Max
  image = snapshot();
  EXPECT_EQ(colourAt(image, inTrack2.x(), inTrack2.y()), rgb(92, 111, 141));
  release(inTrack2);

  press({185, 8});
  image = snapshot();
  EXPECT_EQ(colourAt(image, 176, 0), S(-50));  // the pressed second button's face
  release({185, 8});

  bar.setEnabled(false);
  image = snapshot();
  const Colour face = winport::gdi::systemColour(SystemColour::ButtonFace);
  const Colour shadow = winport::gdi::systemColour(SystemColour::ButtonShadow);
  EXPECT_EQ(colourAt(image, inTrack2.x(), inTrack2.y()), shadow);
  EXPECT_EQ(colourAt(image, 0, 0), face);
  const winport::gdi::Rect disabledThumb = bar.layout().ThumbRect();
  EXPECT_EQ(colourAt(image, disabledThumb.left, disabledThumb.top), shadow);
  EXPECT_EQ(colourAt(image, disabledThumb.left + 2, 8), face);
  bar.setEnabled(true);

  bar.place(QRect(0, 0, 40, 17));  // too short for a thumb: the short track between the buttons
  image = snapshot();
  EXPECT_EQ(colourAt(image, 20, 8), S(-100));
  saveShots(QStringLiteral("cutter_slider_states.png"));
}

// The arrows point up and down, also on these horizontal bars: the glyph of the first button is
// the system's up arrow recoloured, not its left arrow.
TEST_F(SliderPixelTest, ArrowButtonsShowUpAndDownArrows) {
  const QImage image = snapshot();
  QImage reference = blank(17, 17);
  winport::gdi::DeviceContext dc(reference);
  DrawScrollArrow(dc, 0, 0, 17, 17, 0, kSliderBaseColor, ShadeColor(kSliderBaseColor, -50));
  EXPECT_EQ(image.copy(0, 0, 17, 17), reference);
}

}  // namespace
}  // namespace cutter
