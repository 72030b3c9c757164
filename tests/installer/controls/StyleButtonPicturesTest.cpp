// Pictures on the button: the mask colour lets the face through, grey and embossed pictures, the
// lifted picture of the highlight look, the five places beside, above, below and behind the
// caption, and a hover picture smaller than the normal one.
#include "ButtonHarness.h"

namespace installer::controls {
namespace {

using winport::gdi::Colour;
using winport::gdi::rgb;

constexpr Colour kMask = rgb(255, 0, 255);
constexpr Colour kRed = rgb(255, 0, 0);
constexpr Colour kFace = rgb(192, 192, 192);

// A width x height bitmap in `colour` inside a one-pixel border of the mask colour.
winport::ui::Picture framedPicture(int width, int height, Colour colour) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(winport::gdi::toQColor(kMask));
  for (int y = 1; y < height - 1; ++y)
    for (int x = 1; x < width - 1; ++x) image.setPixelColor(x, y, winport::gdi::toQColor(colour));
  return {image, {}};
}

class StyleButtonPicturesTest : public ButtonHarness {
 protected:
  StyleButtonPicturesTest() {
    button->setButtonType(buttontype::btFlatFramed);
    button->setMaskColor(kMask);
    place(30, 20);
  }
  // The top-left pixel of the picture's coloured inside.
  QPoint inside() const {
    return {button->state().layout.pictureX + 1, button->state().layout.pictureY + 1};
  }
  Colour at(QPoint p, int dx = 0, int dy = 0) const { return pixel(p.x() + dx, p.y() + dy); }
};

TEST_F(StyleButtonPicturesTest, MaskColourLetsTheFaceThroughOnlyWhenAsked) {
  button->setPictureNormal(framedPicture(6, 4, kRed));
  EXPECT_EQ(inside(), QPoint(13, 9));  // centred without a caption: (30 - 6) / 2 + 1
  EXPECT_EQ(at(inside()), kRed);
  EXPECT_EQ(at(inside(), -1, -1), kFace);
  button->setUseMaskColor(false);
  EXPECT_EQ(at(inside(), -1, -1), kMask);
}

TEST_F(StyleButtonPicturesTest, GreyUpPictureAndGreyDisabledGradientPicture) {
  button->setPictureNormal(framedPicture(6, 4, kRed));
  button->setUseGreyscale(true);
  EXPECT_EQ(at(inside()), rgb(76, 76, 76));
  button->setUseGreyscale(false);
  button->setButtonType(buttontype::btGradientRounded);
  button->setEnabled(false);
  EXPECT_EQ(at(inside(), 1, 1), rgb(76, 76, 76));  // one pixel right and down
}

TEST_F(StyleButtonPicturesTest, PressedPictureMovesRightAndDownExceptOnTheFocusBox) {
  button->setPictureNormal(framedPicture(6, 4, kRed));
  const QPoint up = inside();
  keyDown(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(at(up), kFace);  // the picture's mask border now lies here
  EXPECT_EQ(at(up, 1, 1), kRed);
  keyUp(Qt::Key_Space);
  button->setButtonType(buttontype::btFocusBox);
  keyDown(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(at(up), kRed);
}

TEST_F(StyleButtonPicturesTest, DisabledPictureIsEmbossedFromItsDarkPixels) {
  button->setPictureNormal(framedPicture(6, 4, kRed));  // red: 255 in all, a dark pixel
  button->setEnabled(false);
  const QPoint p = inside();
  EXPECT_EQ(at(p), rgb(128, 128, 128));        // the shadow copy in place
  EXPECT_EQ(at(p, 4, 2), rgb(255, 255, 255));  // the highlight copy's last pixel, right and down
}

TEST_F(StyleButtonPicturesTest, RaisedEffectPutsADarkerCopyBelowRightAndALighterOneAboveLeft) {
  button->setPictureNormal(framedPicture(6, 4, kRed));
  button->setSpecialEffect(specialeffect::fxRaised);
  const QPoint p = inside();
  EXPECT_EQ(at(p), kRed);
  EXPECT_EQ(at(p, 4, 2), rgb(152, 152, 152));    // the face 40 darker
  EXPECT_EQ(at(p, -1, -1), rgb(232, 232, 232));  // the face 40 lighter
  button->setSpecialEffect(specialeffect::fxSunken);
  EXPECT_EQ(at(p, 4, 2), rgb(232, 232, 232));
  EXPECT_EQ(at(p, -1, -1), rgb(152, 152, 152));
}

TEST_F(StyleButtonPicturesTest, HoveredHighlightLookLiftsThePictureOverItsShadow) {
  button->setButtonType(buttontype::btHighlightHover);
  button->setPictureNormal(framedPicture(6, 4, kRed));
  const QPoint p = inside();
  move({2, 2});
  EXPECT_EQ(at(p, -1, -1), kRed);              // the picture, up and left
  EXPECT_EQ(at(p, 4, 2), rgb(128, 128, 128));  // its shadow silhouette, right and down
  EXPECT_EQ(at(p, 5, 3), rgb(173, 173, 209));  // beyond it the light accent fill

  // Its raised effect is made from the light accent under it, one pixel up and left of the
  // effect of a picture at rest.
  button->setSpecialEffect(specialeffect::fxRaised);
  EXPECT_EQ(at(p, -2, -2), rgb(213, 213, 249));  // the lighter copy, up and left
  EXPECT_EQ(at(p, 3, 0), rgb(133, 133, 169));    // the darker copy, in place
  EXPECT_EQ(at(p, -1, -1), kRed);
  EXPECT_EQ(at(p, 4, 2), rgb(128, 128, 128));
}

TEST_F(StyleButtonPicturesTest, SmallHoverPictureIsDrawnOnlyAsFarAsItReaches) {
  button->setPictureOver(framedPicture(4, 4, rgb(0, 0, 255)));
  move({2, 2});
  EXPECT_EQ(pixel(14, 9), kFace);  // a hover picture alone is never drawn
  button->setPictureNormal(framedPicture(8, 8, kRed));
  const QPoint p = inside();
  EXPECT_EQ(at(p), rgb(0, 0, 255));
  EXPECT_EQ(at(p, 1, 1), rgb(0, 0, 255));
  EXPECT_EQ(at(p, 2, 2), kFace);  // beyond the hover picture: the face, not stray memory
  EXPECT_EQ(at(p, 5, 5), kFace);
}

// Picture beside, above, below or behind a one-line caption: where its first pixel is drawn,
// relative to the caption.
TEST_F(StyleButtonPicturesTest, FivePositionsAroundTheCaption) {
  place(80, 60);
  button->setCaption(QStringLiteral("Go"));
  button->setPictureNormal(framedPicture(8, 8, kRed));
  for (std::int32_t position = pictureposition::ppLeft; position <= pictureposition::ppBottom;
       ++position) {
    button->setPicturePosition(position);
    const ButtonLayout& l = button->state().layout;
    const winport::gdi::Rect& caption = l.captionRect;
    QPoint expected;
    switch (position) {
      case pictureposition::ppLeft:
        expected = {caption.left - 8 - 4, (60 - 8) / 2};
        break;
      case pictureposition::ppRight:
        expected = {caption.right + 4, (60 - 8) / 2};
        break;
      case pictureposition::ppTop:
        expected = {(80 - 8) / 2, caption.top - 8 - 2};
        break;
      default:
        expected = {(80 - 8) / 2, caption.bottom + 2};
        break;
    }
    SCOPED_TRACE(position);
    EXPECT_EQ(QPoint(l.pictureX, l.pictureY), expected);
    EXPECT_EQ(at(expected, 1, 1), kRed);
    EXPECT_EQ(at(expected), kFace);
  }
}

TEST_F(StyleButtonPicturesTest, PictureBehindTheCaptionIsCentredAndTheCaptionDrawnOverIt) {
  place(80, 60);
  button->setCaption(QStringLiteral("Go"));
  button->setPictureNormal(framedPicture(30, 30, kRed));
  button->setPicturePosition(pictureposition::ppBehind);
  EXPECT_EQ(QPoint(button->state().layout.pictureX, button->state().layout.pictureY),
            QPoint(25, 15));
  int red = 0;
  int text = 0;
  for (int y = 16; y < 44; ++y) {
    for (int x = 26; x < 54; ++x) {
      red += pixel(x, y) == kRed ? 1 : 0;
      text += pixel(x, y) == rgb(0, 0, 0) ? 1 : 0;
    }
  }
  EXPECT_GT(red, 500);
  EXPECT_GT(text, 10);
}

}  // namespace
}  // namespace installer::controls
