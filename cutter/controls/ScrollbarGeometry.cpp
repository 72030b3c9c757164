/*
 * Pure arithmetic behind SkinScrollBar's layout, with no state of its own. layoutButtons places
 * the two buttons and decides whether a thumb fits. thumbLengthFor sizes the thumb from the room
 * between the buttons. thumbPosFromValue and valueFromThumbPos map between Value and the thumb's
 * start in both directions, and splitTrack cuts that room around the thumb; ScrollbarModel calls
 * them in this order.
 */
#include "cutter/controls/ScrollbarGeometry.h"

#include <algorithm>
#include <cmath>

namespace cutter::controls {

namespace {

// Halves to even, as every real-to-integer conversion of the control does (default rounding mode).
std::int64_t roundHalfEven(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace

ButtonLayout layoutButtons(std::int32_t barLength, std::int32_t arrowLength) {
  const std::int64_t length = barLength;
  const std::int64_t arrows = 2 * static_cast<std::int64_t>(arrowLength);
  ButtonLayout layout;
  // Example: barLength 40 with arrowLength 16 gives buttons {0,16} and {24,40}, and 40 >= 32 + 8
  // gives a track. At 39 the 7 pixels {16,23} become the short track.
  if (length > arrows) {
    layout.hasTrack = length >= arrows + kMinimumThumbLength;
    layout.button1 = {0, arrowLength};
    layout.button2 = {barLength - arrowLength, barLength};
    if (!layout.hasTrack) {
      layout.hasShortTrack = true;
      layout.shortTrack = layout.between();
    }
    return layout;
  }
  // The buttons do not fit whole: each takes half, and an odd middle pixel is the short track.
  const std::int32_t half = barLength / 2;
  const std::int32_t odd = barLength % 2;
  // Example: barLength 31 with arrowLength 16 gives {0,15}, {16,31} and short track {15,16}, and
  // hasTrack stays false.
  layout.button1 = {0, half};
  layout.button2 = {half + odd, barLength};
  if (odd != 0) {
    layout.hasShortTrack = true;
    layout.shortTrack = {half, half + 1};
  }
  return layout;
}

std::int32_t thumbLengthFor(std::int32_t trackLength, std::int64_t range,
                            std::int32_t largeChange) {
  // Example: track 100, range 100, LargeChange 10 gives 11 pages and a 9-pixel thumb. Range 1000
  // on the same track gives 0, which is raised to 8.
  const std::int64_t pages = range / std::max<std::int32_t>(largeChange, 1) + 1;
  const std::int64_t length = pages > 0 ? trackLength / pages : 0;
  return static_cast<std::int32_t>(std::max<std::int64_t>(length, kMinimumThumbLength));
}

std::int32_t thumbPosFromValue(BarSpan track, std::int32_t thumbLength, std::int32_t value,
                               std::int32_t min, std::int32_t max) {
  const std::int64_t range = static_cast<std::int64_t>(max) - min;
  if (range == 0) return track.start;
  // Example: track {16,116}, thumb 9, range 0..100, value 50 gives 91 / 100 * 50 + 16 = 61.5,
  // which rounds to 62.
  const double perUnit =
      static_cast<double>(track.length() - thumbLength) / static_cast<double>(range);
  const double pos =
      perUnit * static_cast<double>(static_cast<std::int64_t>(value) - min) + track.start;
  return static_cast<std::int32_t>(roundHalfEven(pos));
}

std::optional<std::int32_t> valueFromThumbPos(BarSpan track, std::int32_t thumbLength,
                                              std::int32_t thumbPos, std::int32_t min,
                                              std::int32_t max) {
  const std::int32_t travel = track.length() - thumbLength;
  if (travel == 0) return std::nullopt;
  const double share = static_cast<double>(thumbPos - track.start) / travel;
  // The clamp also covers a thumbPos outside the track. Example: track {0,100}, thumb 10, range
  // 0..180, thumbPos 45 gives 45 / 90 * 180 = 90.
  const double value = share * (static_cast<double>(max) - min) + min;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(roundHalfEven(value), min, max));
}

TrackLayout splitTrack(BarSpan track, std::int32_t thumbPos, std::int32_t thumbLength) {
  return {{track.start, thumbPos},
          {thumbPos, thumbPos + thumbLength},
          {thumbPos + thumbLength, track.end}};
}

}  // namespace cutter::controls
