#pragma once
// Brushes: solid, null, system colour (follows later changes of the table) and 8x8 pattern
// from a one-bit bitmap (bit 1 paints in the context's background colour, bit 0 in its text
// colour; the pattern is aligned to the context's origin). Value type.

#include <array>
#include <cstdint>

#include "winport/gdi/Colour.h"
#include "winport/gdi/SystemColours.h"

namespace winport::gdi {

class Bitmap;

enum class StockBrush { White, Black, Null };

class Brush {
 public:
  enum class Kind { Solid, Null, System, Pattern };

  // The default brush of a fresh context: stock white.
  Brush() = default;
  static Brush solid(Colour colour);
  static Brush stock(StockBrush which);
  static Brush system(SystemColour index);
  // Takes the top-left 8x8 pixels of a one-bit bitmap (a smaller bitmap repeats). A null or
  // colour bitmap gives a null brush.
  static Brush pattern(const Bitmap& monochrome);
  // The same from eight rows of bits, most significant bit leftmost (0xAA, 0x55, ... gives the
  // classic checkerboard).
  static Brush pattern(const std::array<std::uint8_t, 8>& rows);

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  // The colour of a Solid or System brush, read now.
  Colour colour() const;
  // Bit of the pattern at (x, y), both taken modulo 8; true means "background colour".
  bool patternBit(int x, int y) const;

 private:
  Kind kind_ = Kind::Solid;
  Colour colour_ = rgb(255, 255, 255);
  SystemColour system_ = SystemColour::ButtonFace;
  std::array<std::uint8_t, 8> rows_{};
};

}  // namespace winport::gdi
