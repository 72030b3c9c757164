/*
 * Composites a picture onto a device context one pixel at a time. `sourceOf` first puts the
 * picture's pixels in a memory context. `BlitPicture` then reads the background and source pixel
 * at each position in the requested area and skips any position that lies outside either. It also
 * skips mask-coloured pixels when asked, and writes the rest unchanged, in a silhouette colour, in
 * grey or blended with the background. A silhouette wins over greyscale, and greyscale wins over
 * blend.
 */
#include "installer/controls/StyleButtonPictureCompositor.h"

#include <cmath>

#include "winport/gdi/Bitmap.h"
#include "winport/gdi/Brush.h"

namespace installer::controls {
namespace {

using winport::gdi::Colour;
using winport::gdi::rgb;

// Halves to even, as the platform's conversions round.
int roundEven(double value) { return static_cast<int>(std::nearbyint(value)); }

// The red term is rounded on its own before the sum. For (255, 0, 0), 76.5 rounds to 76 and the
// grey is 76; white gives 76 + 150.45 + 28.05 = 254.5, which rounds to 254, so the result always
// fits a byte.
std::uint8_t greyOf(Colour c) {
  const int redPart = roundEven(0.3 * winport::gdi::red(c));
  return static_cast<std::uint8_t>(
      roundEven(redPart + 0.59 * winport::gdi::green(c) + 0.11 * winport::gdi::blue(c)));
}

Colour blended(Colour picture, Colour background) {
  // Integer division truncates, so picture 255 over background 0 gives 510 / 3 = 170, and 100 over
  // 200 gives 400 / 3 = 133.
  const auto mix = [](int p, int b) { return static_cast<std::uint8_t>((2 * p + b) / 3); };
  return rgb(mix(winport::gdi::red(picture), winport::gdi::red(background)),
             mix(winport::gdi::green(picture), winport::gdi::green(background)),
             mix(winport::gdi::blue(picture), winport::gdi::blue(background)));
}

// The source pixels in a memory context: a bitmap as it is, an icon drawn at its own size over
// a square of the mask colour.
winport::gdi::DeviceContext sourceOf(const QImage& image, int width, int height,
                                     Colour maskColour) {
  winport::gdi::DeviceContext source = winport::gdi::DeviceContext::createMemory();
  if (!image.hasAlphaChannel()) {
    source.selectObject(winport::gdi::Bitmap::fromImage(image));
    return source;
  }
  // The bitmap is filled with the mask colour so the icon's see-through parts read back as that
  // colour and are dropped later when useMaskColour is set.
  source.selectObject(winport::gdi::Bitmap::createColour(width, height));
  source.fillRect(winport::gdi::Rect::fromSize(0, 0, width, height),
                  winport::gdi::Brush::solid(maskColour));
  source.drawIcon({0, 0}, winport::gdi::Icon(image.convertToFormat(QImage::Format_ARGB32)));
  return source;
}

}  // namespace

void BlitPicture(winport::gdi::DeviceContext& dc, int x, int y, int width, int height,
                 const winport::ui::Picture& picture, Colour maskColour, bool useMaskColour,
                 const PictureTreatment& treatment) {
  if (width == 0 || height == 0 || picture.isEmpty()) return;
  if (width < 0) width = picture.image.width();
  if (height < 0) height = picture.image.height();
  const winport::gdi::DeviceContext source = sourceOf(picture.image, width, height, maskColour);
  // Only the low three bytes of the mask colour take part in the comparison below.
  const Colour mask = maskColour & 0x00FFFFFF;
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const Colour background = dc.getPixel({x + column, y + row});
      const Colour pixel = source.getPixel({column, row});
      // Outside the surface there is nothing to draw on, outside the picture nothing to draw.
      if (background == winport::gdi::invalidColour || pixel == winport::gdi::invalidColour)
        continue;
      if (useMaskColour && pixel == mask) continue;
      Colour result = pixel;
      if (treatment.silhouette) {
        const int sum =
            winport::gdi::red(pixel) + winport::gdi::green(pixel) + winport::gdi::blue(pixel);
        // Pixels brighter than the cut are left out. For example, (200, 100, 90) sums to 390 and
        // is skipped, while (128, 128, 128) sums to 384 and is kept.
        if (treatment.darkOnly && sum > 384) continue;
        result = *treatment.silhouette;
      } else if (treatment.greyscale) {
        const std::uint8_t v = greyOf(pixel);
        result = rgb(v, v, v);
      } else if (treatment.blend) {
        // The blend mixes with the background pixel just read from the target, so drawing twice
        // over the same spot compounds.
        result = blended(pixel, background);
      }
      dc.setPixel({x + column, y + row}, result);
    }
  }
}

}  // namespace installer::controls
