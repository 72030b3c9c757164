#pragma once
// A small window-like surface with its device context, pre-filled with a colour that no
// drawing under test uses, so untouched pixels stand out.

#include <set>
#include <utility>

#include <QImage>

#include "winport/gdi/DeviceContext.h"

namespace winport::gdi::testing {

inline constexpr Colour untouched = rgb(255, 0, 255);
inline constexpr Colour black = rgb(0, 0, 0);
inline constexpr Colour white = rgb(255, 255, 255);
inline constexpr Colour pureRed = rgb(255, 0, 0);
inline constexpr Colour pureGreen = rgb(0, 255, 0);
inline constexpr Colour pureBlue = rgb(0, 0, 255);

struct Canvas {
  explicit Canvas(int width, int height, Colour fill = untouched)
      : image(width, height, QImage::Format_RGB32), dc((image.fill(toQColor(fill)), image)) {}

  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Colour at(int x, int y) const { return dc.getPixel({x, y}); }
  // Every pixel of the given colour, as (x, y) pairs.
  std::set<std::pair<int, int>> pixelsOf(Colour c) const {
    std::set<std::pair<int, int>> out;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (at(x, y) == c) out.insert({x, y});
    return out;
  }

  QImage image;
  DeviceContext dc;
};

}  // namespace winport::gdi::testing
