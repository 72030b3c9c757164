// Pictures laid onto a drawing pixel by pixel: the mask colour, silhouettes, grey and blended
// pixels, icons over the mask colour, and areas that reach beyond the picture or the drawing.
#include <initializer_list>
#include <vector>

#include <gtest/gtest.h>

#include "installer/controls/StyleButtonPictureCompositor.h"
#include "tests/winport/gdi/Canvas.h"

namespace installer::controls {
namespace {

using winport::gdi::Colour;
using winport::gdi::rgb;
using winport::gdi::testing::Canvas;
using winport::ui::Picture;

constexpr Colour kMask = rgb(192, 192, 192);
constexpr Colour kBackground = rgb(0, 0, 255);

// A bitmap picture of one row.
Picture row(std::initializer_list<Colour> pixels) {
  QImage image(static_cast<int>(pixels.size()), 1, QImage::Format_RGB32);
  int x = 0;
  for (const Colour c : pixels) image.setPixelColor(x++, 0, winport::gdi::toQColor(c));
  return Picture{image, {}};
}

std::vector<Colour> rowOf(const Canvas& canvas, int y, int count) {
  std::vector<Colour> out;
  for (int x = 0; x < count; ++x) out.push_back(canvas.at(x, y));
  return out;
}

TEST(StyleButtonPictureCompositor, MaskColourIsTransparentOnlyWhenAsked) {
  const Picture picture = row({kMask, rgb(255, 0, 0), kMask});
  Canvas masked(3, 1, kBackground);
  BlitPicture(masked.dc, 0, 0, 3, 1, picture, kMask, true);
  EXPECT_EQ(rowOf(masked, 0, 3), (std::vector<Colour>{kBackground, rgb(255, 0, 0), kBackground}));

  Canvas plain(3, 1, kBackground);
  BlitPicture(plain.dc, 0, 0, 3, 1, picture, kMask, false);
  EXPECT_EQ(rowOf(plain, 0, 3), (std::vector<Colour>{kMask, rgb(255, 0, 0), kMask}));

  // Silhouettes leave the mask colour out too.
  Canvas shadow(3, 1, kBackground);
  PictureTreatment silhouette;
  silhouette.silhouette = rgb(1, 2, 3);
  BlitPicture(shadow.dc, 0, 0, 3, 1, picture, kMask, true, silhouette);
  EXPECT_EQ(rowOf(shadow, 0, 3), (std::vector<Colour>{kBackground, rgb(1, 2, 3), kBackground}));
}

TEST(StyleButtonPictureCompositor, GreyIsWeightedAndRoundedHalvesToEven) {
  // Six pixels: a width that is no multiple of four.
  const Picture picture = row({rgb(255, 255, 255), rgb(255, 0, 0), rgb(0, 255, 0), rgb(0, 0, 255),
                               rgb(192, 192, 192), rgb(0, 0, 0)});
  Canvas canvas(6, 1, kBackground);
  PictureTreatment grey;
  grey.greyscale = true;
  BlitPicture(canvas.dc, 0, 0, 6, 1, picture, rgb(1, 1, 1), true, grey);
  const std::vector<int> expected{254, 76, 150, 28, 192, 0};
  for (int x = 0; x < 6; ++x) {
    const auto v = static_cast<std::uint8_t>(expected[static_cast<std::size_t>(x)]);
    EXPECT_EQ(canvas.at(x, 0), rgb(v, v, v)) << "pixel " << x;
  }
}

TEST(StyleButtonPictureCompositor, BlendTakesTwoThirdsOfThePicture) {
  Canvas canvas(2, 1, rgb(0, 0, 0));
  canvas.dc.setPixel({1, 0}, rgb(255, 255, 255));
  PictureTreatment blend;
  blend.blend = true;
  BlitPicture(canvas.dc, 0, 0, 2, 1, row({rgb(255, 255, 255), rgb(0, 0, 0)}), kMask, true, blend);
  EXPECT_EQ(canvas.at(0, 0), rgb(170, 170, 170));
  EXPECT_EQ(canvas.at(1, 0), rgb(85, 85, 85));
}

TEST(StyleButtonPictureCompositor, DarkOnlySilhouetteCoversUpTo384) {
  Canvas canvas(2, 1, kBackground);
  PictureTreatment dark;
  dark.silhouette = rgb(9, 9, 9);
  dark.darkOnly = true;
  BlitPicture(canvas.dc, 0, 0, 2, 1, row({rgb(128, 128, 128), rgb(129, 128, 128)}), kMask, true,
              dark);
  EXPECT_EQ(canvas.at(0, 0), rgb(9, 9, 9));
  EXPECT_EQ(canvas.at(1, 0), kBackground);
}

TEST(StyleButtonPictureCompositor, IconIsDrawnOverTheMaskColour) {
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixelColor(0, 0, QColor(0, 0, 0, 0));  // transparent
  image.setPixelColor(1, 0, QColor(255, 0, 0, 255));
  const Picture icon{image, {}};

  Canvas masked(2, 1, kBackground);
  BlitPicture(masked.dc, 0, 0, 2, 1, icon, kMask, true);
  EXPECT_EQ(rowOf(masked, 0, 2), (std::vector<Colour>{kBackground, rgb(255, 0, 0)}));

  Canvas square(2, 1, kBackground);
  BlitPicture(square.dc, 0, 0, 2, 1, icon, kMask, false);
  EXPECT_EQ(rowOf(square, 0, 2), (std::vector<Colour>{kMask, rgb(255, 0, 0)}));
}

TEST(StyleButtonPictureCompositor, AreasBeyondThePictureOrTheDrawingAreLeftAlone) {
  const Picture picture = row({rgb(1, 1, 1), rgb(2, 2, 2)});
  // Asked for 4 x 2 pixels of a 2 x 1 bitmap (a small hover picture): only its own pixels draw.
  Canvas canvas(4, 2, kBackground);
  BlitPicture(canvas.dc, 0, 0, 4, 2, picture, kMask, false);
  EXPECT_EQ(rowOf(canvas, 0, 4),
            (std::vector<Colour>{rgb(1, 1, 1), rgb(2, 2, 2), kBackground, kBackground}));
  EXPECT_EQ(rowOf(canvas, 1, 4), std::vector<Colour>(4, kBackground));

  // Half off the drawing's edge, a negative size taking the picture's own, a zero size nothing.
  Canvas edge(2, 1, kBackground);
  BlitPicture(edge.dc, 1, 0, -1, -1, picture, kMask, false);
  BlitPicture(edge.dc, 0, 0, 0, 1, picture, kMask, false);
  EXPECT_EQ(rowOf(edge, 0, 2), (std::vector<Colour>{kBackground, rgb(1, 1, 1)}));
}

}  // namespace
}  // namespace installer::controls
