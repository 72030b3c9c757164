#pragma once
// Three-dimensional edges and the scroll-arrow frame control in the classic colours.

#include <QFlags>

#include "winport/gdi/DeviceContext.h"

namespace winport::gdi {

enum class EdgeFlag : unsigned {
  RaisedOuter = 0x1,
  SunkenOuter = 0x2,
  RaisedInner = 0x4,
  SunkenInner = 0x8,
};
Q_DECLARE_FLAGS(EdgeFlags, EdgeFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(EdgeFlags)
inline constexpr EdgeFlags edgeRaised{0x5};  // raised outer and inner
inline constexpr EdgeFlags edgeSunken{0xA};  // sunken outer and inner

enum class BorderFlag : unsigned {
  Left = 0x1,
  Top = 0x2,
  Right = 0x4,
  Bottom = 0x8,
  Middle = 0x800,  // fill the inside in the button-face colour
  Flat = 0x4000,   // one shadow-coloured line in place of the 3-D look
};
Q_DECLARE_FLAGS(BorderFlags, BorderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(BorderFlags)
inline constexpr BorderFlags borderRect{0xF};  // all four sides

// Returns false (and draws nothing) for an empty rectangle.
bool drawEdge(DeviceContext& dc, const Rect& r, EdgeFlags edge, BorderFlags borders);

enum class ScrollArrow { Up = 0, Down = 1, Left = 2, Right = 3 };

enum class FrameFlag : unsigned {
  Inactive = 0x100,  // embossed glyph: highlight copy 1 px down-right under a shadow copy
  Pushed = 0x200,    // sunken border, glyph 1 px right and down
  Flat = 0x4000,     // 1-pixel shadow border in place of the 3-D edge
  Mono = 0x8000,     // plain border like Flat (kept off the button-text colour)
};
Q_DECLARE_FLAGS(FrameFlags, FrameFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(FrameFlags)

// A scroll-bar arrow button. The face is the button-face colour and the glyph is exactly the
// button-text colour (nothing else is drawn in that colour), so callers can recolour the glyph
// through a one-bit mask. Returns false and draws nothing for an empty rectangle.
bool drawFrameControl(DeviceContext& dc, const Rect& r, ScrollArrow arrow, FrameFlags flags);

}  // namespace winport::gdi
