// What the bar draws on a 193 x 17 horizontal bar: classic and flat pixels (checkerboard, black
// paging track, raised thumb, flat hot and pressed buttons, disabled looks), the themed style
// without a theme drawn exactly as classic, and the themed parts and states through the Luna
// double.
#include "ScrollBarHarness.h"
#include "tests/support/LunaThemeDouble.h"
#include "winport/gdi/Edges.h"
#include "winport/gdi/SystemColours.h"

namespace cutter::controls {
namespace {

using tests::support::ThemedDrawCall;
using winport::gdi::Colour;
using winport::gdi::FrameFlag;
using winport::gdi::FrameFlags;
using winport::gdi::Rect;
using winport::gdi::ScrollArrow;
using winport::gdi::SystemColour;

// The light squares of the track checkerboard, and the colour expected for them.
constexpr Colour kWhite = winport::gdi::rgb(255, 255, 255);
// Used for the dark squares of the checkerboard and for a track while it is pressed.
constexpr Colour kBlack = 0;

// Converting the pixel through QColor gives a winport Colour, which can then be compared directly
// with the values returned by systemColour.
Colour colourAt(const QImage& image, int x, int y) {
  return winport::gdi::fromQColor(QColor(image.pixel(x, y)));
}
Colour system(SystemColour index) { return winport::gdi::systemColour(index); }

// Cutting the bar's image to a part's rectangle gives an image the same size as the reference
// frameControl, so the two can be compared as whole images.
QImage cut(const QImage& image, const Rect& r) { return image.copy(r.toQRect()); }

// A 17 x 17 arrow button drawn alone, as the reference for what the bar shows.
QImage frameControl(ScrollArrow arrow, FrameFlags flags) {
  // Any pixel that drawFrameControl leaves untouched stays magenta, so a comparison with the bar's
  // pixels fails if the bar paints a pixel the reference does not.
  QImage image(17, 17, QImage::Format_RGB32);
  image.fill(Qt::magenta);
  winport::gdi::DeviceContext dc(image);
  winport::gdi::drawFrameControl(dc, {0, 0, 17, 17}, arrow, flags);
  return image;
}

// Every pixel of the rectangle, in the colour the function gives for it.
void expectPixels(const QImage& image, const Rect& r,
                  const std::function<Colour(int x, int y)>& expected) {
  // An empty rectangle would run no checks and pass silently. An ASSERT here returns only from
  // this helper, and it stops at the first wrong pixel instead of reporting every pixel after it.
  ASSERT_FALSE(r.isEmpty());
  for (int y = r.top; y < r.bottom; ++y)
    for (int x = r.left; x < r.right; ++x)
      ASSERT_EQ(colourAt(image, x, y), expected(x, y)) << "at " << x << "," << y;
}

// Squares alternate by the parity of x + y. For example, (17, 0) is odd and so black, and (18, 0)
// is white.
Colour checkerboard(int x, int y) { return (x + y) % 2 == 0 ? kWhite : kBlack; }

// The bag holds only these two entries, so every other property keeps its default when loaded.
winport::ui::PropertyBag horizontalBag(ScrollbarStyle style) {
  winport::ui::PropertyBag bag;
  bag.write(QStringLiteral("Orientation"), std::int32_t{1});
  bag.write(QStringLiteral("Style"), static_cast<std::int32_t>(style));
  return bag;
}

class SkinScrollBarPixelTest : public ScrollBarHarness {};

// Pixels are sampled around the thumb's edges: the highlight just inside the top left, the dark
// shadow on the outer right column, the shadow one pixel further in, and the face in the middle.
TEST_F(SkinScrollBarPixelTest, ClassicDrawsCheckerboardTracksRaisedThumbAndFrameButtons) {
  load(horizontalBag(ScrollbarStyle::Classic));
  const QImage image = pixels();
  expectPixels(image, bar.layout().Track2Rect(), checkerboard);
  EXPECT_EQ(colourAt(image, 18, 1), system(SystemColour::ButtonHighlight));  // thumb 17 to 31
  EXPECT_EQ(colourAt(image, 30, 0), system(SystemColour::DarkShadow3D));
  EXPECT_EQ(colourAt(image, 29, 15), system(SystemColour::ButtonShadow));
  EXPECT_EQ(colourAt(image, 24, 8), system(SystemColour::ButtonFace));
  EXPECT_EQ(cut(image, bar.layout().Button1Rect()), frameControl(ScrollArrow::Left, {}));
  EXPECT_EQ(cut(image, bar.layout().Button2Rect()), frameControl(ScrollArrow::Right, {}));

  // x 150 lies in Track2. While it is pressed, every pixel of that track is black, and on release
  // it goes back to the checkerboard.
  press({150, 8});
  expectPixels(pixels(), bar.layout().Track2Rect(), [](int, int) { return kBlack; });
  release({150, 8});
  expectPixels(pixels(), bar.layout().Track2Rect(), checkerboard);

  press({185, 8});
  EXPECT_EQ(cut(pixels(), bar.layout().Button2Rect()),
            frameControl(ScrollArrow::Right, FrameFlag::Flat | FrameFlag::Pushed));
  release({185, 8});
}

TEST_F(SkinScrollBarPixelTest, FlatButtonsShowHotAndPressedLooks) {
  load(horizontalBag(ScrollbarStyle::Flat));
  // At rest, each flat button matches a frame control drawn with only the Flat flag.
  const QImage flat = frameControl(ScrollArrow::Left, FrameFlag::Flat);
  const Rect button1 = bar.layout().Button1Rect();
  EXPECT_EQ(cut(pixels(), button1), flat);

  hover({8, 8});
  // When hot, each pixel that is ButtonText in the resting image becomes ButtonHighlight, and
  // every other pixel becomes ButtonShadow.
  expectPixels(pixels(), button1, [&](int x, int y) {
    return colourAt(flat, x, y) == system(SystemColour::ButtonText)
               ? system(SystemColour::ButtonHighlight)
               : system(SystemColour::ButtonShadow);
  });

  press({8, 8});  // at Min: nothing changes, but the button looks pressed
  QImage inverted = flat;
  inverted.invertPixels();
  EXPECT_EQ(cut(pixels(), button1), inverted);
}

TEST_F(SkinScrollBarPixelTest, FlatThumbIsShadowWhenHotOrPressedAndFramedAtRest) {
  load(horizontalBag(ScrollbarStyle::Flat));
  const Rect thumb = bar.layout().ThumbRect();
  // At rest, the flat thumb has a one-pixel ButtonShadow border on each side around a ButtonFace
  // inside.
  expectPixels(pixels(), thumb, [&](int x, int y) {
    const bool border =
        x == thumb.left || x == thumb.right - 1 || y == thumb.top || y == thumb.bottom - 1;
    return system(border ? SystemColour::ButtonShadow : SystemColour::ButtonFace);
  });
  hover({20, 8});
  expectPixels(pixels(), thumb, [](int, int) { return system(SystemColour::ButtonShadow); });
}

TEST_F(SkinScrollBarPixelTest, DisabledBarShowsInactiveButtonsAndNoThumb) {
  struct Case {
    ScrollbarStyle style;
    FrameFlags buttonFlags;
  };
  // The same bar is reloaded for each style. Re-enabling it at the end of each pass means the next
  // case starts from an enabled bar.
  for (const Case& c : {Case{ScrollbarStyle::Classic, FrameFlag::Inactive},
                        Case{ScrollbarStyle::Flat, FrameFlag::Flat | FrameFlag::Inactive}}) {
    SCOPED_TRACE(static_cast<int>(c.style));
    load(horizontalBag(c.style));
    bar.setEnabled(false);
    const QImage image = pixels();
    EXPECT_EQ(cut(image, bar.layout().Button1Rect()),
              frameControl(ScrollArrow::Left, c.buttonFlags));
    EXPECT_EQ(cut(image, bar.layout().Button2Rect()),
              frameControl(ScrollArrow::Right, c.buttonFlags));
    // With the bar disabled, the whole track from 17 to 176 is checkerboard, so no thumb is drawn
    // over it.
    expectPixels(image, {17, 0, 176, 17}, checkerboard);
    bar.setEnabled(true);
  }
}

TEST_F(SkinScrollBarPixelTest, ThemedWithoutAThemeIsClassicPixelForPixel) {
  load(horizontalBag(ScrollbarStyle::Classic));
  // The press is left held so the compared image includes both a pushed button and a thumb moved
  // one step.
  press({185, 8});  // a pushed button and a moved thumb
  const QImage classic = pixels();
  bar.setStyle(static_cast<std::int32_t>(ScrollbarStyle::Themed));
  // Filling the surface with magenta first means a pixel the themed style fails to repaint would
  // differ from the classic image.
  bar.surface().fill(Qt::magenta);
  EXPECT_EQ(pixels(), classic);
  // The style asks for themes, so IsXP is true, but with no theme active IsThemed stays false and
  // drawing falls back to classic.
  EXPECT_TRUE(bar.IsXP());
  EXPECT_FALSE(bar.IsThemed());
  release({185, 8});
}

class ThemedScrollBarTest : public ScrollBarHarness {
 protected:
  // Each test starts with the Luna theme active, so a Themed bar is drawn through the double.
  ThemedScrollBarTest() { luna.setThemeName(QStringLiteral("Luna")); }

  // Clearing first means only the calls made by this one paint are returned.
  std::vector<ThemedDrawCall> themedPaint() {
    luna.clearDrawCalls();
    paint();
    return luna.drawCalls();
  }
  static ThemedDrawCall call(int part, int state, Rect rect) {
    return {QStringLiteral("Scrollbar"), part, state, rect};
  }

  // luna is declared before stylesInUse, so it is built before stylesInUse is given it and
  // destroyed after it.
  tests::support::LunaThemeDouble luna;
  winport::theme::ScopedVisualStyles stylesInUse{luna};
};

TEST_F(ThemedScrollBarTest, HorizontalPartsAndStatesAtRestAndDisabled) {
  winport::ui::PropertyBag bag = horizontalBag(ScrollbarStyle::Themed);
  // Max 90 with LargeChange 10 gives 90 / 10 + 1 = 10 shares of 159, so a 15-pixel thumb.
  bag.write(QStringLiteral("Max"), std::int32_t{90});  // thumb 159 div 10 = 15: no gripper
  load(bag);
  ASSERT_TRUE(bar.IsThemed());
  const Rect b1{0, 0, 17, 17}, b2{176, 0, 193, 17}, t1{17, 0, 17, 17}, t2{32, 0, 176, 17},
      thumb{17, 0, 32, 17};
  // One call is made per part, in the same order as the owner-draw requests. Track1 is still drawn
  // though it is empty, from 17 to 17.
  EXPECT_EQ(themedPaint(),
            (std::vector<ThemedDrawCall>{call(1, 9, b1), call(1, 13, b2), call(5, 1, t1),
                                         call(4, 1, t2), call(2, 1, thumb)}));
  bar.setEnabled(false);
  EXPECT_EQ(themedPaint(),
            (std::vector<ThemedDrawCall>{call(1, 12, b1), call(1, 16, b2), call(5, 4, t1),
                                         call(4, 4, t2), call(2, 4, thumb)}));
  // Every theme handle opened for the two paints has been closed again.
  EXPECT_EQ(luna.openHandles(), 0);
}

TEST_F(ThemedScrollBarTest, VerticalPartsWithGripperPressedAndHot) {
  winport::ui::PropertyBag bag;
  bag.write(QStringLiteral("Style"), static_cast<std::int32_t>(ScrollbarStyle::Themed));
  bag.write(QStringLiteral("Max"), std::int32_t{90});
  // A 194-pixel bar leaves 160 pixels of track: 160 div 10 = 16, one pixel longer than the 15
  // above, and long enough to draw a gripper.
  load(bag, 17, 194);  // thumb 160 div 10 = 16: with gripper
  const Rect b1{0, 0, 17, 17}, b2{0, 177, 17, 194};
  press({8, 185});
  const Rect thumb = bar.layout().ThumbRect();  // moved one step down
  // The gripper is drawn as a sixth call over the same rectangle as the thumb, after the thumb
  // itself.
  EXPECT_EQ(themedPaint(),
            (std::vector<ThemedDrawCall>{
                call(1, 1, b1), call(1, 7, b2), call(7, 1, bar.layout().Track1Rect()),
                call(6, 1, bar.layout().Track2Rect()), call(3, 1, thumb), call(9, 1, thumb)}));
  release({8, 185});
  // Hovering the thumb changes only the state of the thumb and gripper calls, which stay the last
  // two of six.
  hover({8, thumb.top + 2});
  const std::vector<ThemedDrawCall> hot = themedPaint();
  ASSERT_EQ(hot.size(), 6u);
  EXPECT_EQ(hot[4], call(3, 2, thumb));
  EXPECT_EQ(hot[5], call(9, 2, thumb));
}

TEST_F(ThemedScrollBarTest, ShortTrackUsesTheUpperTrackPart) {
  // A 41-pixel bar leaves only 7 pixels between the buttons, less than the 8-pixel minimum thumb,
  // so one short-track part is drawn there.
  load(horizontalBag(ScrollbarStyle::Themed), 41);
  EXPECT_EQ(themedPaint().back(), call(5, 1, Rect{17, 0, 24, 17}));
}

TEST_F(ThemedScrollBarTest, ThemeChangeDetectsAgainRaisesThemeChangedAndRepaints) {
  load(horizontalBag(ScrollbarStyle::Themed));
  int themeChanges = 0;
  // The connection is kept so it can be removed before the second theme change, which therefore is
  // not counted.
  const QMetaObject::Connection counting =
      QObject::connect(&bar, &SkinScrollBar::ThemeChanged, [&] {
        ++themeChanges;
        EXPECT_FALSE(bar.IsThemed());  // detected before the event
      });
  // Changing the theme through the double is enough to raise ThemeChanged on the bar.
  luna.setThemeName(QStringLiteral("Royale"));  // every window hears of the change
  EXPECT_EQ(themeChanges, 1);
  EXPECT_TRUE(themedPaint().empty());  // drawn as classic now
  QObject::disconnect(counting);
  // The lowercase name is still detected as the themed case.
  luna.setThemeName(QStringLiteral("luna"));
  EXPECT_TRUE(bar.IsThemed());
}

}  // namespace
}  // namespace cutter::controls
