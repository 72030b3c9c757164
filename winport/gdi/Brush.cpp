/*
 * Builds Brush values through static factories, each setting the kind and the one field that kind
 * reads; a default Brush is solid white. The bitmap factory reads a one-bit bitmap's pixels
 * through a memory context into eight row bytes, and patternBit reads those bytes with both
 * coordinates wrapped to 0..7. colour() looks up System brushes at call time, so later changes to
 * the table show through.
 */
#include "winport/gdi/Brush.h"

#include "winport/gdi/Bitmap.h"
#include "winport/gdi/DeviceContext.h"

namespace winport::gdi {

Brush Brush::solid(Colour colour) {
  Brush b;
  b.colour_ = colour;
  return b;
}

Brush Brush::stock(StockBrush which) {
  switch (which) {
    case StockBrush::White:
      return solid(rgb(255, 255, 255));
    case StockBrush::Black:
      return solid(rgb(0, 0, 0));
    case StockBrush::Null:
      break;
  }
  // Null, and any value that matches no case, ends here as a null brush.
  Brush b;
  b.kind_ = Kind::Null;
  return b;
}

Brush Brush::system(SystemColour index) {
  Brush b;
  b.kind_ = Kind::System;
  b.system_ = index;
  return b;
}

Brush Brush::pattern(const std::array<std::uint8_t, 8>& rows) {
  Brush b;
  b.kind_ = Kind::Pattern;
  b.rows_ = rows;
  return b;
}

Brush Brush::pattern(const Bitmap& monochrome) {
  if (monochrome.isNull() || !monochrome.isMonochrome()) return stock(StockBrush::Null);
  // Read through a context so that the bitmap's own storage stays private to it.
  DeviceContext reader = DeviceContext::createMemory();
  reader.selectObject(monochrome);
  std::array<std::uint8_t, 8> rows{};
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The modulo repeats a smaller bitmap: with width 3, x = 5 reads column 2.
      const Point source{x % monochrome.width(), y % monochrome.height()};
      // A set pixel at column x sets bit 7 - x, so x = 0 gives 0x80 and x = 7 gives 0x01.
      if (reader.getPixel(source) != 0) rows[static_cast<std::size_t>(y)] |= 0x80 >> x;
    }
  }
  return pattern(rows);
}

Colour Brush::colour() const { return kind_ == Kind::System ? systemColour(system_) : colour_; }

bool Brush::patternBit(int x, int y) const {
  // Masking with 7 also wraps negative coordinates: y = -1 reads row 7.
  return (rows_[static_cast<std::size_t>(y & 7)] & (0x80 >> (x & 7))) != 0;
}

}  // namespace winport::gdi
