#pragma once
// Typed values of saved control properties, with the conversions a property read performs when
// the stored type differs from the property's (a number stored as text, a Boolean stored as a
// number). A conversion that cannot be made throws PropertyTypeError, which ends a load at that
// key as the platform's type-mismatch error does.

#include <cstdint>
#include <stdexcept>
#include <variant>

#include <QString>

#include "winport/gdi/Colour.h"
#include "winport/gdi/Font.h"
#include "winport/ui/Picture.h"

namespace winport::ui {

// A colour property (OLE colour: 0x00BBGGRR or 0x800000ii for a system colour); a distinct type
// so that a bag can tell it from a plain 32-bit number.
struct ColourValue {
  gdi::OleColour value = 0;
  friend bool operator==(const ColourValue&, const ColourValue&) = default;
};

using PropertyValue = std::variant<std::monostate,        // empty
                                   std::int16_t,          // Integer
                                   std::int32_t,          // Long
                                   bool,                  // Boolean
                                   double,                // Single/Double
                                   QString,               // String
                                   ColourValue,           // OLE_COLOR
                                   gdi::FontDescription,  // font object (stored by value)
                                   Picture>;              // picture object

class PropertyTypeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

bool sameValue(const PropertyValue& a, const PropertyValue& b);

// Conversions; each throws PropertyTypeError when the value does not convert. Integers out of
// range throw too (the platform's overflow).
std::int16_t toInt16(const PropertyValue& v);
std::int32_t toInt32(const PropertyValue& v);
bool toBool(const PropertyValue& v);
double toDouble(const PropertyValue& v);
QString toText(const PropertyValue& v);
gdi::OleColour toColour(const PropertyValue& v);
gdi::FontDescription toFont(const PropertyValue& v);
Picture toPicture(const PropertyValue& v);

}  // namespace winport::ui
