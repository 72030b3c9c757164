/*
 * Fixed RGB colours for the borders, faces, text and tick of the xpsuite2005 controls in their
 * enabled, disabled and pressed states. Also the fallbacks for a saved colour that cannot be
 * translated: white for button faces and black for caption text.
 */
#pragma once
// The colours that give the xpsuite2005 controls their look.

#include "winport/gdi/Colour.h"

namespace xpsuite2005::look {

inline constexpr winport::gdi::Colour kBorder = winport::gdi::rgb(0, 60, 116);
inline constexpr winport::gdi::Colour kDisabledBorder = winport::gdi::rgb(201, 199, 186);
inline constexpr winport::gdi::Colour kDisabledFace = winport::gdi::rgb(245, 244, 234);
inline constexpr winport::gdi::Colour kText = winport::gdi::rgb(0, 0, 0);
inline constexpr winport::gdi::Colour kDisabledText = winport::gdi::rgb(161, 161, 146);
inline constexpr winport::gdi::Colour kBoxFace = winport::gdi::rgb(255, 255, 255);
inline constexpr winport::gdi::Colour kPressedBoxFace = winport::gdi::rgb(176, 176, 167);
inline constexpr winport::gdi::Colour kCheckMark = winport::gdi::rgb(33, 161, 33);
// What an untranslatable saved colour draws as.
inline constexpr winport::gdi::Colour kFaceFallback = winport::gdi::rgb(255, 255, 255);
// XPCheckBox's caption colour falls back to this.
inline constexpr winport::gdi::Colour kTextFallback = winport::gdi::rgb(0, 0, 0);

}  // namespace xpsuite2005::look
