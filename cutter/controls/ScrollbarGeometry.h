#pragma once
// SkinScrollBar's geometry along the bar, as plain numbers. Every part of the bar spans the whole
// client area across the bar, so a part is fully described by where it starts and ends along it.
// Values are 32-bit, but ranges (Max - Min) and offsets are computed in 64 bits so that extreme
// Min, Max and Value never overflow.

#include <cstdint>
#include <optional>

namespace cutter::controls {

// A piece of the bar along its length, start inclusive, end exclusive.
struct BarSpan {
  std::int32_t start = 0;
  std::int32_t end = 0;

  std::int32_t length() const { return end - start; }
  bool contains(std::int32_t along) const { return start <= along && along < end; }
  friend bool operator==(const BarSpan&, const BarSpan&) = default;
};

// The arrow buttons and what lies between them.
struct ButtonLayout {
  BarSpan button1;
  BarSpan button2;
  BarSpan shortTrack;     // meaningful only with hasShortTrack
  bool hasTrack = false;  // room for a track with a thumb
  bool hasShortTrack =
      false;  // room between the buttons too short for a thumb, or the middle pixel

  // The room between the buttons (B1e to B2s); its length may be 0 or 1 on a very short bar.
  BarSpan between() const { return {button1.end, button2.start}; }
};

// The track split around the thumb.
struct TrackLayout {
  BarSpan track1;
  BarSpan thumb;
  BarSpan track2;
};

// The smallest thumb, also the shortest track that still gets one (besides the two buttons).
inline constexpr std::int32_t kMinimumThumbLength = 8;

// Buttons of arrowLength each (0 hides them) on a bar barLength long. A bar too short for two whole
// buttons gets two halves, with the odd middle pixel as short track.
ButtonLayout layoutButtons(std::int32_t barLength, std::int32_t arrowLength);

// The thumb's length: the track shared by one page per LargeChange of the range plus one, at least
// kMinimumThumbLength. With a range smaller than one page the thumb fills the track.
std::int32_t thumbLengthFor(std::int32_t trackLength, std::int64_t range, std::int32_t largeChange);

// The thumb's start for a value within [min, max]: proportional over the track less the thumb,
// rounded halves to even. With min == max the thumb stays at the track's start.
std::int32_t thumbPosFromValue(BarSpan track, std::int32_t thumbLength, std::int32_t value,
                               std::int32_t min, std::int32_t max);

// The value a thumb start stands for, rounded halves to even and kept within [min, max]. Empty when
// the thumb fills the whole track: no position then stands for any value.
std::optional<std::int32_t> valueFromThumbPos(BarSpan track, std::int32_t thumbLength,
                                              std::int32_t thumbPos, std::int32_t min,
                                              std::int32_t max);

// The track pieces before and after a thumb at thumbPos.
TrackLayout splitTrack(BarSpan track, std::int32_t thumbPos, std::int32_t thumbLength);

}  // namespace cutter::controls
