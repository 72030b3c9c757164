#pragma once
// The codes SkinScrollBar shares with its owners: orientation and style as stored in the saved
// properties, and the part and state that each OnPaint request carries. The hit codes are numbered
// apart from the part codes (tracks 3 and 4, thumb 5) because owners rely on both numberings.

#include <cstdint>

namespace cutter::controls {

enum class ScrollbarOrientation : std::int32_t {
  Vertical = 0,    // first button at the top, second at the bottom
  Horizontal = 1,  // first button at the left, second at the right
};

enum class ScrollbarStyle : std::int32_t {
  Classic = 0,    // frame-control arrows, checkerboard tracks, raised thumb
  Flat = 1,       // flat arrows with pressed and hot looks
  Themed = 2,     // visual-style parts when the Luna style is active, otherwise Classic
  OwnerDraw = 3,  // the owner draws every part through OnPaint
};

// The ePart of OnPaint.
enum class ScrollbarPart : std::int32_t {
  Button1 = 0,
  Button2 = 1,
  Track1 = 2,
  Track2 = 3,
  ShortTrack = 4,  // room between the buttons too short for a thumb, or the middle pixel
  Thumb = 5,
};

// The eState of OnPaint.
enum class ScrollbarState : std::int32_t {
  Normal = 0,
  Pressed = 1,
  Hot = 2,  // only arrow buttons and the thumb are ever hot
};

// Result of a hit test, and the part held by the current press. The short track is never hit.
enum class ScrollbarHit : std::int32_t {
  None = 0,
  Button1 = 1,
  Button2 = 2,
  Track1 = 3,
  Track2 = 4,
  Thumb = 5,
};

}  // namespace cutter::controls
