#pragma once
// Bitmaps: colour (32-bit, what a context on the screen is compatible with), one-bit, and
// device-independent sections of 24 or 32 bits per pixel whose bytes the caller addresses
// directly (bottom-up rows, blue-green-red order, each row padded to a multiple of 4 bytes).
// A Bitmap is a handle: copies refer to the same pixels, which live as long as any copy (or a
// context that has it selected). Creating a bitmap of zero (or negative) size gives a null
// bitmap; selecting, blitting or reading a null bitmap does nothing.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include <QImage>

#include "winport/gdi/Colour.h"
#include "winport/gdi/Geometry.h"

namespace winport::gdi {

class DeviceContext;
namespace detail {
struct BitmapStore;
}

enum class BitmapFormat { Rgb32, Monochrome, Dib24, Dib32 };

// The layout of device-independent pixels handed over as bytes.
struct DibLayout {
  int width = 0;
  int height = 0;         // positive: bottom-up rows
  int bitsPerPixel = 24;  // 24 or 32
  // In 64 bits: a wide enough bitmap overflows an int here.
  std::ptrdiff_t bytesPerRow() const {
    return ((static_cast<std::ptrdiff_t>(width) * bitsPerPixel + 31) / 32) * 4;
  }
  std::size_t byteCount() const {
    return static_cast<std::size_t>(bytesPerRow()) * static_cast<std::size_t>(height);
  }
};

class Bitmap {
 public:
  Bitmap() = default;  // null

  static Bitmap createColour(int width, int height);      // black
  static Bitmap createMonochrome(int width, int height);  // all bits 0 (black)
  // Rows of bits, most significant bit leftmost, each row padded to 16 bits (the layout
  // one-bit bitmaps are created from); 1 is white.
  static Bitmap createMonochrome(int width, int height, std::span<const std::uint8_t> rows);
  // Monochrome when `dc` currently holds a one-bit bitmap (a fresh memory context does), colour
  // otherwise.
  static Bitmap createCompatible(const DeviceContext& dc, int width, int height);
  static Bitmap createDibSection(int width, int height, int bitsPerPixel);  // zeroed
  // A colour copy of a picture (alpha dropped).
  static Bitmap fromImage(const QImage& image);

  bool isNull() const { return !store_; }
  int width() const;
  int height() const;
  Size size() const { return {width(), height()}; }
  BitmapFormat format() const;
  bool isMonochrome() const { return format() == BitmapFormat::Monochrome; }

  // DIB sections only (empty span otherwise): the pixel bytes in Windows order, bottom row
  // first; layout() tells the row length.
  std::span<std::uint8_t> bits() const;
  DibLayout layout() const;

  // The pixels as 24-bit device-independent bytes (bottom-up, padded rows), as the platform's
  // read of a bitmap's bits gives them; empty for a null bitmap.
  std::vector<std::uint8_t> readDib24() const;
  // A copy for review and for Qt widgets (RGB32; one-bit pixels become black and white).
  QImage toImage() const;

  friend bool operator==(const Bitmap& a, const Bitmap& b) { return a.store_ == b.store_; }

 private:
  explicit Bitmap(std::shared_ptr<detail::BitmapStore> store) : store_(std::move(store)) {}
  std::shared_ptr<detail::BitmapStore> store_;
  friend class DeviceContext;
};

// An icon: a picture with straight alpha (a one-bit mask shows as alpha 0 or 255). Drawn at its
// own size.
class Icon {
 public:
  Icon() = default;
  explicit Icon(const QImage& picture);
  bool isNull() const { return picture_.isNull(); }
  int width() const { return picture_.width(); }
  int height() const { return picture_.height(); }
  const QImage& picture() const { return picture_; }  // Format_ARGB32, not premultiplied

 private:
  QImage picture_;
};

}  // namespace winport::gdi
