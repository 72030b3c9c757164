#pragma once
// GradientFrame's saved properties: their values, defaults and bag keys. A value equal to its
// default is not stored; keys are read in any letter case.

#include <cstdint>

#include <QString>

#include "winport/gdi/Colour.h"
#include "winport/gdi/Font.h"
#include "winport/ui/PropertyBag.h"
#include "winport/ui/PropertyValue.h"

namespace cutter::controls {

// Tahoma 8.25 pt bold, ANSI character set: the caption font of a new frame.
winport::gdi::FontDescription gradientFrameOwnFont();

struct GradientFrameProperties {
  std::int16_t HeaderAngle = 180;
  std::int16_t BackAngle = 180;
  winport::gdi::OleColour BackDarkColor = 0xFAE8DC;
  winport::gdi::OleColour BackLightColor = 0xFCF4EF;
  winport::gdi::OleColour BorderColor = 0xDCC1AD;
  QString Caption = QStringLiteral("GradientFrame");
  winport::gdi::OleColour HeaderDarkColor = 0xEDC5A7;
  winport::gdi::OleColour HeaderLightColor = 0xF7E0D3;
  std::int32_t Style = 0;
  winport::gdi::OleColour TextColor = 0x7B2D02;
  std::int32_t HeaderHeight = 25;
  winport::gdi::FontDescription HeaderFont = gradientFrameOwnFont();
  std::int32_t CaptionAlignment = 0;
  winport::ui::PropertyValue IconResID = std::int16_t{0};
  std::int32_t Curvature = 10;

  // Every property from the bag, absent keys giving defaults. A stored value of the wrong type
  // throws winport::ui::PropertyTypeError.
  void readFrom(const winport::ui::PropertyBag& bag);
  void writeTo(winport::ui::PropertyBag& bag) const;
};

}  // namespace cutter::controls
