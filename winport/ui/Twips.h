#pragma once
// Window definitions place controls in twips; the screen has 96 dots per inch, so 15 twips make
// a pixel. Conversions round with halves to even, as every conversion of this system does.

#include <cmath>

namespace winport::ui {

inline constexpr int kTwipsPerPixel = 15;

inline int pixelsFromTwips(int twips) {
  return static_cast<int>(std::nearbyint(static_cast<double>(twips) / kTwipsPerPixel));
}
inline constexpr int twipsFromPixels(int pixels) { return pixels * kTwipsPerPixel; }

// HIMETRIC (0.01 mm) is how a host stores a control's extent in its bag: 2540 per inch.
inline int pixelsFromHimetric(int himetric) {
  return static_cast<int>(std::nearbyint(static_cast<double>(himetric) * 96.0 / 2540.0));
}

}  // namespace winport::ui
