#pragma once
// The pixels behind a Bitmap handle.

#include <cstdint>
#include <vector>

#include <QImage>

#include "winport/gdi/Bitmap.h"
#include "winport/gdi/detail/Surface.h"

namespace winport::gdi::detail {

struct BitmapStore {
  BitmapFormat format = BitmapFormat::Rgb32;
  int width = 0;
  int height = 0;
  QImage image;                     // Rgb32
  std::vector<std::uint8_t> bytes;  // Monochrome: top-down rows; DIBs: bottom-up rows
  std::ptrdiff_t bytesPerRow = 0;   // of `bytes`

  Surface surface();
};

// A surface over an RGB32 image (converted in place when it has another format).
Surface surfaceOf(QImage& image);

}  // namespace winport::gdi::detail
