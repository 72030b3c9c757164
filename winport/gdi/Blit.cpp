// Pixel transfers between contexts and from device-independent bytes.
#include <vector>

#include "winport/gdi/DeviceContext.h"
#include "winport/gdi/detail/BitmapStore.h"
#include "winport/gdi/detail/Surface.h"

namespace winport::gdi {
namespace {

using detail::PixelFormat;
using detail::Surface;

// Straight (not premultiplied) alpha: colour bytes become (back x (255 - a) + over x a) / 255,
// truncated.
Colour blend(Colour back, Colour over, int alpha) {
  // Straight alpha, truncated: back 0, over 255 and alpha 128 give 32640/255 = 128. Alpha 255
  // gives the over colour and alpha 0 the back colour.
  const auto mix = [alpha](int b, int o) {
    return static_cast<std::uint8_t>((b * (255 - alpha) + o * alpha) / 255);
  };
  return rgb(mix(red(back), red(over)), mix(green(back), green(over)), mix(blue(back), blue(over)));
}

}  // namespace

bool DeviceContext::bitBlt(const Rect& dest, const DeviceContext& source, Point sourceOrigin,
                           RasterOp op) {
  // The source is not read at all, and the call reports success whatever invertRect does.
  if (op == RasterOp::DstInvert) {
    invertRect(dest);
    return true;
  }
  const Surface to = surface();
  const Surface from = source.surface();
  if (to.isNull() || from.isNull()) return false;
  // Only the destination's bounds clip here. A source pixel outside the source is skipped further
  // down, which leaves that destination pixel unchanged.
  const Rect clipped = dest.intersected(to.bounds());
  if (clipped.isEmpty()) return true;

  // Between one-bit and colour surfaces, set bits take this context's background colour and clear
  // bits its text colour. Colour pixels equal to the source's background become white and all
  // others black.
  const bool monoToColour = from.format == PixelFormat::Mono && to.format != PixelFormat::Mono;
  const bool colourToMono = from.format != PixelFormat::Mono && to.format == PixelFormat::Mono;
  // Only the low 24 bits of the source background are kept for the match.
  const Colour sourceBack = source.backColour_ & 0x00FFFFFF;
  // With dest.left 10, dest.top 10 and origin (0,5), dx is -10 and dy is -5, so destination pixel
  // (12,11) reads source pixel (2,6).
  const int dx = sourceOrigin.x - dest.left;
  const int dy = sourceOrigin.y - dest.top;

  // Read everything first: source and destination may be the same pixels.
  struct Transfer {
    int x;
    int y;
    Colour colour;
  };
  std::vector<Transfer> transfers;
  transfers.reserve(static_cast<std::size_t>(clipped.width()) *
                    static_cast<std::size_t>(clipped.height()));
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x) {
      const int sx = x + dx;
      const int sy = y + dy;
      if (!from.inside(sx, sy)) continue;
      Colour c = from.pixel(sx, sy);
      if (monoToColour) {
        c = c != 0 ? backColour_ : textColour_;
      } else if (colourToMono) {
        c = c == sourceBack ? rgb(255, 255, 255) : rgb(0, 0, 0);
      }
      transfers.push_back({x, y, c});
    }
  }
  for (const Transfer& t : transfers) to.setPixel(t.x, t.y, t.colour);
  return true;
}

bool DeviceContext::setDIBitsToDevice(Point at, const DibLayout& layout,
                                      std::span<const std::uint8_t> bits) {
  if (layout.width <= 0 || layout.height <= 0) return false;
  if (layout.bitsPerPixel != 24 && layout.bitsPerPixel != 32) return false;
  // Compared row by row: the byte count of an absurd layout would not fit in a size_t.
  if (static_cast<std::size_t>(layout.bytesPerRow()) >
      bits.size() / static_cast<std::size_t>(layout.height))
    return false;
  const Surface to = surface();
  if (to.isNull()) return false;
  const int bytesPerPixel = layout.bitsPerPixel / 8;
  for (int y = 0; y < layout.height; ++y) {
    // Bytes are bottom-up: output row 0 comes from the last row in memory. Each pixel is blue,
    // green, red, and a fourth byte, if any, is ignored.
    const std::uint8_t* row = bits.data() + static_cast<std::size_t>(layout.bytesPerRow()) *
                                                static_cast<std::size_t>(layout.height - 1 - y);
    for (int x = 0; x < layout.width; ++x) {
      if (!to.inside(at.x + x, at.y + y)) continue;
      const std::uint8_t* p = row + bytesPerPixel * x;
      to.setPixel(at.x + x, at.y + y, rgb(p[2], p[1], p[0]));
    }
  }
  return true;
}

void DeviceContext::drawIcon(Point at, const Icon& icon) {
  const Surface to = surface();
  if (icon.isNull() || to.isNull()) return;
  const QImage& picture = icon.picture();
  for (int y = 0; y < picture.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      const int tx = at.x + x;
      const int ty = at.y + y;
      if (!to.inside(tx, ty)) continue;
      const QRgb p = line[x];
      const Colour over =
          rgb(static_cast<std::uint8_t>(qRed(p)), static_cast<std::uint8_t>(qGreen(p)),
              static_cast<std::uint8_t>(qBlue(p)));
      // Each icon pixel is blended with what the destination already holds, using the icon's own
      // alpha; pixels outside the destination are skipped.
      to.setPixel(tx, ty, blend(to.pixel(tx, ty), over, qAlpha(p)));
    }
  }
}

bool DeviceContext::alphaBlend(Point at, const Bitmap& dib32) {
  // A null bitmap reports format Rgb32, so the format test alone already refuses it.
  if (dib32.format() != BitmapFormat::Dib32 || dib32.isNull()) return false;
  const Surface to = surface();
  if (to.isNull()) return false;
  const DibLayout layout = dib32.layout();
  const std::span<std::uint8_t> bits = dib32.bits();
  for (int y = 0; y < layout.height; ++y) {
    // The span and the layout both come from the same store, so each row lies inside the bytes and
    // no size check is needed. Byte 3 of each pixel is its alpha.
    const std::uint8_t* row = bits.data() + static_cast<std::size_t>(layout.bytesPerRow()) *
                                                static_cast<std::size_t>(layout.height - 1 - y);
    for (int x = 0; x < layout.width; ++x) {
      const int tx = at.x + x;
      const int ty = at.y + y;
      if (!to.inside(tx, ty)) continue;
      const std::uint8_t* p = row + 4 * x;
      to.setColourKeepingSpare(tx, ty, blend(to.pixel(tx, ty), rgb(p[2], p[1], p[0]), p[3]));
    }
  }
  return true;
}

}  // namespace winport::gdi
