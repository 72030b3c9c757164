#pragma once
// StyleButton's colour arithmetic and its colour set: OffsetColor brightens or darkens each
// channel, TintTowardWhite blends toward white, ResolveColor turns an OLE colour into a colour
// reference, and DeriveColors computes the whole set from the colour scheme.

#include <cstdint>

#include "installer/controls/StyleButtonState.h"
#include "winport/gdi/Colour.h"

namespace installer::controls {

// Each channel moved by `amount` (blue by blue x amount / 192 when blueScaled), limited to 255
// when brightening and to 0 when darkening. softBevel halves the amount first (toward zero).
winport::gdi::Colour OffsetColor(winport::gdi::Colour colour, std::int32_t amount, bool blueScaled,
                                 bool softBevel);
// Each channel X becomes (255 - amount) x X / 255 + amount, at most 255.
winport::gdi::Colour TintTowardWhite(winport::gdi::Colour colour, std::int32_t amount);
// The OLE colour as a colour reference; 0 (black) when it cannot be translated.
winport::gdi::Colour ResolveColor(winport::gdi::OleColour colour);

// The colours of the parent window's device context, read by the parent scheme.
struct ParentContextColors {
  winport::gdi::Colour background = 0;
  winport::gdi::Colour text = 0;
};
// A device context of a window starts with a white background and black text, and the parent
// scheme reads a fresh one each time.
inline constexpr ParentContextColors kFreshParentContext{0xFFFFFF, 0x000000};

// The colour set for the properties as they stand; system colours are read now.
ButtonColors DeriveColors(const StyleButtonProperties& properties,
                          const ParentContextColors& parent = kFreshParentContext);

}  // namespace installer::controls
