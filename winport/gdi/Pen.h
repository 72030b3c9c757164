#pragma once
// Solid pens. A value type: copies share nothing that can change, so a context may keep one
// selected for as long as it likes.

#include "winport/gdi/Colour.h"

namespace winport::gdi {

class Pen {
 public:
  // The default pen of a fresh context: solid, black, one pixel.
  Pen() = default;
  // A width below 1 draws as 1 pixel, as Windows does for cosmetic pens.
  static Pen solid(Colour colour, int width = 1) { return Pen(colour, width < 1 ? 1 : width); }

  Colour colour() const { return colour_; }
  int width() const { return width_; }

 private:
  Pen(Colour colour, int width) : colour_(colour), width_(width) {}
  Colour colour_ = 0;
  int width_ = 1;
};

}  // namespace winport::gdi
