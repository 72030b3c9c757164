/*
 * Converts between the 0x00BBGGRR layout and QColor one channel byte at a time, and resolves OLE
 * colours whose high byte marks a system colour index.
 */
#include "winport/gdi/Colour.h"

#include "winport/gdi/SystemColours.h"

namespace winport::gdi {

QColor toQColor(Colour c) { return QColor(red(c), green(c), blue(c)); }

Colour fromQColor(const QColor& c) {
  const QRgb value = c.rgb();
  return rgb(static_cast<std::uint8_t>(qRed(value)), static_cast<std::uint8_t>(qGreen(value)),
             static_cast<std::uint8_t>(qBlue(value)));
}

Colour translateColour(OleColour colour, Colour failureValue) {
  // The high byte picks the case; under 0x80 the low three bytes are an index, and one at or past
  // systemColourCount fails.
  switch (colour >> 24) {
    case 0x00:
    case 0x01:
    case 0x02:
      return colour;
    case 0x80: {
      const OleColour index = colour & 0x00FFFFFF;
      if (index >= static_cast<OleColour>(systemColourCount)) return failureValue;
      return systemColour(static_cast<SystemColour>(index));
    }
    default:
      return failureValue;
  }
}

}  // namespace winport::gdi
