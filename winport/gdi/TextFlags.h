#pragma once
// Formatting flags of DeviceContext::drawText. No flag means: left, top, lines broken only at
// line feeds, "&" marks an underlined access key, clipped to the rectangle.

#include <QFlags>

namespace winport::gdi {

enum class TextFlag : unsigned {
  Centre = 0x1,          // centred horizontally
  Right = 0x2,           // right-aligned
  VCentre = 0x4,         // centred vertically (single line only)
  WordBreak = 0x10,      // lines break at word boundaries within the rectangle's width
  SingleLine = 0x20,     // one line; line feeds are not breaks
  NoClip = 0x100,        // drawing is not clipped to the rectangle
  CalcRect = 0x400,      // measure only: keep left and top, set right and bottom, draw nothing
  NoPrefix = 0x800,      // "&" is an ordinary character
  RtlReading = 0x20000,  // right-to-left reading order
};
Q_DECLARE_FLAGS(TextFlags, TextFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TextFlags)

}  // namespace winport::gdi
