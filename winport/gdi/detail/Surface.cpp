/*
 * Reads and writes single pixels by format: one-bit rows packed high bit first, 24-bit pixels
 * stored blue, green, red, and 32-bit pixels with a spare fourth byte. Every access goes through
 * row(), so a negative stride serves bottom-up memory; none checks bounds.
 */
#include "winport/gdi/detail/Surface.h"

namespace winport::gdi::detail {

// The channel sum runs from 0 to 765: rgb(128, 128, 128) sums to 384 and becomes white, rgb(127,
// 128, 128) black.
bool nearerToWhite(Colour c) { return red(c) + green(c) + blue(c) >= 384; }

// x >> 3 picks the byte and 0x80 >> (x & 7) the bit: x = 10 gives byte 1, mask 0x20.
bool Surface::monoBit(int x, int y) const { return (row(y)[x >> 3] & (0x80 >> (x & 7))) != 0; }

void Surface::setMonoBit(int x, int y, bool white) const {
  std::uint8_t& byte = row(y)[x >> 3];
  const auto mask = static_cast<std::uint8_t>(0x80 >> (x & 7));
  byte = static_cast<std::uint8_t>(white ? (byte | mask) : (byte & ~mask));
}

Colour Surface::pixel(int x, int y) const {
  switch (format) {
    case PixelFormat::Mono:
      return monoBit(x, y) ? rgb(255, 255, 255) : rgb(0, 0, 0);
    case PixelFormat::Bgr24: {
      const std::uint8_t* p = row(y) + 3 * x;
      return rgb(p[2], p[1], p[0]);
    }
    case PixelFormat::Bgrx32: {
      const std::uint8_t* p = row(y) + 4 * x;
      return rgb(p[2], p[1], p[0]);
    }
  }
  return 0;
}

void Surface::setPixel(int x, int y, Colour c) const {
  switch (format) {
    case PixelFormat::Mono:
      setMonoBit(x, y, nearerToWhite(c));
      return;
    case PixelFormat::Bgr24: {
      std::uint8_t* p = row(y) + 3 * x;
      p[0] = blue(c);
      p[1] = green(c);
      p[2] = red(c);
      return;
    }
    case PixelFormat::Bgrx32: {
      std::uint8_t* p = row(y) + 4 * x;
      p[0] = blue(c);
      p[1] = green(c);
      p[2] = red(c);
      // Every colour write also stamps the surface's chosen spare byte.
      p[3] = fourthByte;
      return;
    }
  }
}

void Surface::setColourKeepingSpare(int x, int y, Colour c) const {
  if (format != PixelFormat::Bgrx32) {
    setPixel(x, y, c);
    return;
  }
  // p[3] is left alone so whatever the pixel's fourth byte held survives.
  std::uint8_t* p = row(y) + 4 * x;
  p[0] = blue(c);
  p[1] = green(c);
  p[2] = red(c);
}

}  // namespace winport::gdi::detail
