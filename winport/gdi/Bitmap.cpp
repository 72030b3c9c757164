/*
 * Bitmaps are shared handles over one BitmapStore. Colour bitmaps keep their pixels in a QImage,
 * while one-bit bitmaps and DIB sections keep them in a zeroed byte vector whose rows are padded
 * as DibLayout computes. BitmapStore::surface() gives every format the same Surface view, so
 * readDib24, toImage and the drawing code read pixels the same way whatever the storage. A bad
 * size or a failed allocation gives a null Bitmap instead of throwing.
 */
#include "winport/gdi/Bitmap.h"

#include <algorithm>
#include <limits>
#include <new>

#include "winport/gdi/DeviceContext.h"
#include "winport/gdi/detail/BitmapStore.h"

namespace winport::gdi {

namespace detail {

Surface surfaceOf(QImage& image) {
  // The image is converted in place, so a store that held another format stays RGB32 afterwards; a
  // failed conversion yields a null image and an empty Surface.
  if (image.format() != QImage::Format_RGB32) image = image.convertToFormat(QImage::Format_RGB32);
  if (image.isNull()) return {};
  return Surface{image.bits(),   image.bytesPerLine(), image.width(),
                 image.height(), PixelFormat::Bgrx32,  0xFF};
}

Surface BitmapStore::surface() {
  switch (format) {
    case BitmapFormat::Rgb32:
      return surfaceOf(image);
    case BitmapFormat::Monochrome:
      return Surface{bytes.data(), bytesPerRow, width, height, PixelFormat::Mono, 0};
    case BitmapFormat::Dib24:
    // Rows are read through a negative stride. For 3 pixels at 24 bits, a row is ((3*24+31)/32)*4
    // = 12 bytes; with height 2, the top row starts at byte 12 and the next row is 12 bytes
    // earlier.
    case BitmapFormat::Dib32: {
      // Bottom-up: the top row is the last one in memory.
      std::uint8_t* top = bytes.data() + bytesPerRow * (height - 1);
      const auto pixelFormat =
          format == BitmapFormat::Dib24 ? PixelFormat::Bgr24 : PixelFormat::Bgrx32;
      return Surface{top, -bytesPerRow, width, height, pixelFormat, 0};
    }
  }
  return {};
}

}  // namespace detail

namespace {

std::shared_ptr<detail::BitmapStore> makeStore(BitmapFormat format, int width, int height) {
  auto store = std::make_shared<detail::BitmapStore>();
  store->format = format;
  store->width = width;
  store->height = height;
  return store;
}

// Null when the pixels cannot be had: more than the 2 GiB a colour bitmap (a QImage) may hold,
// or no memory left. Creating a bitmap fails then; it does not throw.
std::shared_ptr<detail::BitmapStore> makeByteStore(BitmapFormat format, int width, int height,
                                                   int bitsPerPixel) {
  const std::ptrdiff_t bytesPerRow = DibLayout{width, height, bitsPerPixel}.bytesPerRow();
  // Checked by division so the product is never formed. Callers check validSize first, so height
  // is at least 1. At 400000 bytes per row, any height above 5368 is refused.
  if (bytesPerRow > std::numeric_limits<int>::max() / height) return nullptr;
  try {
    auto store = makeStore(format, width, height);
    store->bytesPerRow = bytesPerRow;
    // Zero-filled, which is why monochrome bitmaps start black and DIB sections start zeroed.
    store->bytes.assign(static_cast<std::size_t>(bytesPerRow) * static_cast<std::size_t>(height),
                        0);
    return store;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

bool validSize(int width, int height) { return width > 0 && height > 0; }

}  // namespace

Bitmap Bitmap::createColour(int width, int height) {
  if (!validSize(width, height)) return {};
  auto store = makeStore(BitmapFormat::Rgb32, width, height);
  store->image = QImage(width, height, QImage::Format_RGB32);
  if (store->image.isNull()) return {};
  store->image.fill(Qt::black);
  return Bitmap(std::move(store));
}

Bitmap Bitmap::createMonochrome(int width, int height) {
  if (!validSize(width, height)) return {};
  auto store = makeByteStore(BitmapFormat::Monochrome, width, height, 1);
  return store ? Bitmap(std::move(store)) : Bitmap();
}

Bitmap Bitmap::createMonochrome(int width, int height, std::span<const std::uint8_t> rows) {
  Bitmap bitmap = createMonochrome(width, height);
  if (bitmap.isNull()) return bitmap;
  // Source rows are padded to 16 bits, but only the bytes holding pixels are copied, so
  // destination padding stays zero. Width 17 reads 4 bytes per source row and copies 3.
  const std::size_t sourceRow = (static_cast<std::size_t>(width) + 15) / 16 * 2;
  const std::size_t copied = (static_cast<std::size_t>(width) + 7) / 8;
  auto& store = *bitmap.store_;
  for (int y = 0; y < height; ++y) {
    const std::size_t from = sourceRow * static_cast<std::size_t>(y);
    // Short input stops the copy; rows past the end of the data stay 0, and a partial last row
    // copies only what is there.
    if (from >= rows.size()) break;
    const std::size_t n = std::min(copied, rows.size() - from);
    std::copy_n(rows.begin() + static_cast<std::ptrdiff_t>(from), n,
                store.bytes.begin() + store.bytesPerRow * y);
  }
  return bitmap;
}

Bitmap Bitmap::createCompatible(const DeviceContext& dc, int width, int height) {
  return dc.isMonochrome() ? createMonochrome(width, height) : createColour(width, height);
}

Bitmap Bitmap::createDibSection(int width, int height, int bitsPerPixel) {
  if (!validSize(width, height) || (bitsPerPixel != 24 && bitsPerPixel != 32)) return {};
  const auto format = bitsPerPixel == 24 ? BitmapFormat::Dib24 : BitmapFormat::Dib32;
  auto store = makeByteStore(format, width, height, bitsPerPixel);
  return store ? Bitmap(std::move(store)) : Bitmap();
}

Bitmap Bitmap::fromImage(const QImage& image) {
  if (image.isNull()) return {};
  auto store = makeStore(BitmapFormat::Rgb32, image.width(), image.height());
  store->image = image.convertToFormat(QImage::Format_RGB32);
  return Bitmap(std::move(store));
}

int Bitmap::width() const { return store_ ? store_->width : 0; }
int Bitmap::height() const { return store_ ? store_->height : 0; }
BitmapFormat Bitmap::format() const { return store_ ? store_->format : BitmapFormat::Rgb32; }

// Returns the store's own bytes, not a copy, so writes through the span change the bitmap that
// every copy of the handle shares.
std::span<std::uint8_t> Bitmap::bits() const {
  if (!store_ || (store_->format != BitmapFormat::Dib24 && store_->format != BitmapFormat::Dib32))
    return {};
  return store_->bytes;
}

DibLayout Bitmap::layout() const {
  switch (format()) {
    case BitmapFormat::Dib24:
      return {width(), height(), 24};
    case BitmapFormat::Dib32:
      return {width(), height(), 32};
    default:
      return {};
  }
}

std::vector<std::uint8_t> Bitmap::readDib24() const {
  if (!store_) return {};
  const detail::Surface from = store_->surface();
  const DibLayout layout{from.width, from.height, 24};
  std::vector<std::uint8_t> out(layout.byteCount(), 0);
  for (int y = 0; y < from.height; ++y) {
    // Surface row y is written to output row height-1-y, which makes the output bottom-up; the
    // padding bytes at the end of each row stay 0.
    std::uint8_t* row = out.data() + layout.bytesPerRow() * (from.height - 1 - y);
    for (int x = 0; x < from.width; ++x) {
      const Colour c = from.pixel(x, y);
      row[3 * x] = blue(c);
      row[3 * x + 1] = green(c);
      row[3 * x + 2] = red(c);
    }
  }
  return out;
}

QImage Bitmap::toImage() const {
  if (!store_) return {};
  // copy() hands back separate pixels, so the caller cannot change the bitmap through the returned
  // image.
  if (store_->format == BitmapFormat::Rgb32) return store_->image.copy();
  const detail::Surface from = store_->surface();
  QImage out(from.width, from.height, QImage::Format_RGB32);
  for (int y = 0; y < from.height; ++y) {
    for (int x = 0; x < from.width; ++x) out.setPixelColor(x, y, toQColor(from.pixel(x, y)));
  }
  return out;
}

Icon::Icon(const QImage& picture) : picture_(picture.convertToFormat(QImage::Format_ARGB32)) {}

}  // namespace winport::gdi
