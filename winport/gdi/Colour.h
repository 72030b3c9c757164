#pragma once
// Colour references as the ported programs hold them: 0x00BBGGRR, red in the lowest byte.
// Qt's colour types keep red high, so every crossing goes through toQColor/fromQColor.

#include <cstdint>

#include <QColor>

namespace winport::gdi {

using Colour = std::uint32_t;     // 0x00BBGGRR; drawing uses the three low bytes only
using OleColour = std::uint32_t;  // a Colour, or 0x800000ii for system colour ii

constexpr Colour rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour{red} | (Colour{green} << 8) | (Colour{blue} << 16);
}
constexpr std::uint8_t red(Colour c) { return static_cast<std::uint8_t>(c & 0xFF); }
constexpr std::uint8_t green(Colour c) { return static_cast<std::uint8_t>((c >> 8) & 0xFF); }
constexpr std::uint8_t blue(Colour c) { return static_cast<std::uint8_t>((c >> 16) & 0xFF); }

// The value Windows returns for "no colour" (a pixel outside the surface, a failed translation).
constexpr Colour invalidColour = 0xFFFFFFFF;

QColor toQColor(Colour c);
Colour fromQColor(const QColor& c);

// OLE colour translation without a palette: high byte 0x00, 0x01 and 0x02 give the value as is,
// 0x80 with a low byte of a system colour index (0..30) gives that system colour; anything else
// fails and gives `failureValue` (the callers differ: -1 in one control, 0 in others).
Colour translateColour(OleColour colour, Colour failureValue);

}  // namespace winport::gdi
