/*
 * Turns the colour properties into the ButtonColors set the looks draw with. DeriveColors takes
 * the face and text colours from the scheme: the properties, the parent context, fixed values or
 * the system colours. For the custom and parent schemes it shades the face with OffsetColor into
 * the shadow and light colours, and it adds the mask colour and gradient base for every scheme.
 * OffsetColor and TintTowardWhite work per channel, with red in the low byte.
 */
#include "installer/controls/StyleButtonColors.h"

#include <algorithm>

#include "installer/controls/StyleButtonCodes.h"
#include "winport/gdi/SystemColours.h"

namespace installer::controls {

namespace {

using winport::gdi::Colour;
using winport::gdi::SystemColour;

// Both callers keep each channel within 0..255, so no channel spills into the next byte.
Colour pack(std::int32_t red, std::int32_t green, std::int32_t blue) {
  return static_cast<Colour>(red) + 256u * static_cast<Colour>(green) +
         65536u * static_cast<Colour>(blue);
}

Colour system(SystemColour index) { return winport::gdi::systemColour(index); }

}  // namespace

Colour OffsetColor(Colour colour, std::int32_t amount, bool blueScaled, bool softBevel) {
  // Halving truncates toward zero: -64 becomes -32 and 31 becomes 15.
  if (softBevel) amount /= 2;
  std::int32_t red = winport::gdi::red(colour) + amount;
  std::int32_t green = winport::gdi::green(colour) + amount;
  const std::int32_t blueChannel = winport::gdi::blue(colour);
  // When scaled, blue moves in proportion to itself: blue 200 with amount 48 gives 200 + 9600 /
  // 192 = 250, while red and green just add 48.
  std::int32_t blue = blueScaled ? blueChannel + blueChannel * amount / 192 : blueChannel + amount;
  // Each channel is clamped only on the side the amount pushes it toward, the only side it can
  // cross.
  const auto limit = [amount](std::int32_t& channel) {
    if (amount > 0) channel = std::min(channel, 255);
    if (amount < 0) channel = std::max(channel, 0);
  };
  limit(red);
  limit(green);
  limit(blue);
  return pack(red, green, blue);
}

Colour TintTowardWhite(Colour colour, std::int32_t amount) {
  const auto tint = [amount](std::int32_t channel) {
    // Worked, amount 176: channel 0 becomes 176, 128 becomes 79 * 128 / 255 + 176 = 215, and 255
    // stays 255.
    return std::min((255 - amount) * channel / 255 + amount, 255);
  };
  return pack(tint(winport::gdi::red(colour)), tint(winport::gdi::green(colour)),
              tint(winport::gdi::blue(colour)));
}

Colour ResolveColor(winport::gdi::OleColour colour) {
  return winport::gdi::translateColour(colour, 0);
}

ButtonColors DeriveColors(const StyleButtonProperties& properties,
                          const ParentContextColors& parent) {
  const bool soft = properties.SoftBevel;
  const auto offset = [soft](Colour c, std::int32_t amount) {
    return OffsetColor(c, amount, false, soft);
  };
  // The shades of a face that the custom and parent schemes derive alike.
  const auto shadeFrom = [&offset](ButtonColors& set) {
    // Worked, face channel 192: shadow 128, light 223, highlight 239 and dark shadow 0; with
    // SoftBevel, 160, 207, 215 and 96.
    set.shadowColor = offset(set.faceColor, -64);
    set.lightColor = offset(set.faceColor, 31);
    set.highlightColor = offset(set.faceColor, 47);
    set.darkShadowColor = offset(set.faceColor, -192);
  };

  ButtonColors set;
  switch (properties.ColorScheme) {
    case colorscheme::csCustom:
      set.faceColor = ResolveColor(properties.BackColor);
      set.textColor = ResolveColor(properties.ForeColor);
      set.textOverColor = ResolveColor(properties.ForeOver);
      shadeFrom(set);
      set.accentColor = offset(set.faceColor, -128);
      set.accentBackColor = set.faceColor;
      break;
    case colorscheme::csFixedGrey:
      set.faceColor = 0xC0C0C0;
      set.textColor = 0x000000;
      set.textOverColor = 0x000000;
      set.shadowColor = 0x808080;
      set.lightColor = 0xDFDFDF;
      set.highlightColor = 0xFFFFFF;
      set.darkShadowColor = 0x000000;
      set.accentColor = 0x800000;
      set.accentBackColor = 0xD1ADAD;
      break;
    case colorscheme::csParent:
      set.faceColor = parent.background;
      set.textColor = parent.text;
      set.textOverColor = parent.text;
      shadeFrom(set);
      set.accentColor = system(SystemColour::Highlight);
      set.accentBackColor = TintTowardWhite(set.accentColor, 176);
      break;
    default:  // csSystem, and every value the other schemes do not claim
      set.faceColor = system(SystemColour::ButtonFace);
      set.textColor = system(SystemColour::ButtonText);
      set.textOverColor = system(SystemColour::ButtonText);
      set.shadowColor = system(SystemColour::ButtonShadow);
      set.lightColor = system(SystemColour::Light3D);
      set.highlightColor = system(SystemColour::ButtonHighlight);
      set.darkShadowColor = system(SystemColour::DarkShadow3D);
      set.accentColor = system(SystemColour::Highlight);
      set.accentBackColor = TintTowardWhite(set.accentColor, 176);
      break;
  }
  // These follow the switch, so every scheme gets them. Blue is scaled only for btGradientRounded,
  // and SoftBevel halves the 48 to 24.
  set.maskRGB = ResolveColor(properties.MaskColor);
  set.gradientBase =
      OffsetColor(set.faceColor, 48, properties.ButtonType == buttontype::btGradientRounded, soft);
  return set;
}

}  // namespace installer::controls
