#pragma once
// A view of pixel memory of any of the formats the contexts draw into, so that one set of
// integer routines serves window images, colour and one-bit bitmaps and DIB sections.

#include <cstddef>
#include <cstdint>

#include "winport/gdi/Colour.h"
#include "winport/gdi/Geometry.h"

namespace winport::gdi::detail {

enum class PixelFormat { Mono, Bgr24, Bgrx32 };

struct Surface {
  std::uint8_t* topRow = nullptr;
  std::ptrdiff_t stride = 0;  // from one row to the row below it; negative for bottom-up memory
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::Bgrx32;
  std::uint8_t fourthByte = 0xFF;  // what colour writes put into the spare byte of 32-bit pixels

  bool isNull() const { return topRow == nullptr || width <= 0 || height <= 0; }
  Rect bounds() const { return {0, 0, width, height}; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  std::uint8_t* row(int y) const { return topRow + stride * y; }

  // Unchecked: callers clip first.
  Colour pixel(int x, int y) const;
  void setPixel(int x, int y, Colour c) const;
  // Like setPixel, but the spare byte of a 32-bit pixel keeps its value.
  void setColourKeepingSpare(int x, int y, Colour c) const;
  // A one-bit surface stores 1 for white; a colour drawn into it becomes the nearer of black
  // and white.
  bool monoBit(int x, int y) const;
  void setMonoBit(int x, int y, bool white) const;
};

// A colour as a one-bit surface stores it.
bool nearerToWhite(Colour c);

}  // namespace winport::gdi::detail
