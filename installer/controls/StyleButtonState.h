#pragma once
// What the parts of StyleButton share: the properties held in fields (the font, mouse pointer,
// cursor picture and window handle are the surface's own), the derived colour set, the layout,
// the paint bookkeeping and the input state. Every field is zero, False, empty or without a
// picture when an instance is created; the life-cycle handlers give them their first values.
//
// Kept free of widgets so that the colour derivation, the layout and the painter can be driven
// on a plain state in tests and by the control alike.

#include <cstdint>

#include <QString>

#include "winport/gdi/Colour.h"
#include "winport/gdi/Geometry.h"
#include "winport/ui/Picture.h"

namespace installer::controls {

struct StyleButtonProperties {
  winport::gdi::OleColour BackColor = 0;
  winport::gdi::OleColour BackOver = 0;
  winport::gdi::OleColour ForeColor = 0;
  winport::gdi::OleColour ForeOver = 0;
  winport::gdi::OleColour MaskColor = 0;
  std::int32_t ButtonType = 0;
  QString Caption;
  bool Enabled = false;
  std::int32_t ColorScheme = 0;
  bool ShowFocusRect = false;
  bool HandPointer = false;
  bool SoftBevel = false;
  winport::ui::Picture PictureNormal;
  winport::ui::Picture PictureOver;
  std::int32_t PicturePosition = 0;
  bool UseMaskColor = false;
  bool UseGreyscale = false;
  std::int32_t SpecialEffect = 0;
  bool CheckBoxBehaviour = false;
  bool Value = false;
};

// The colour set the looks draw with, as colour references.
struct ButtonColors {
  winport::gdi::Colour faceColor = 0;
  winport::gdi::Colour lightColor = 0;
  winport::gdi::Colour highlightColor = 0;
  winport::gdi::Colour shadowColor = 0;
  winport::gdi::Colour darkShadowColor = 0;
  winport::gdi::Colour textColor = 0;
  winport::gdi::Colour textOverColor = 0;
  winport::gdi::Colour accentColor = 0;
  winport::gdi::Colour accentBackColor = 0;
  winport::gdi::Colour maskRGB = 0;
  winport::gdi::Colour gradientBase = 0;
  friend bool operator==(const ButtonColors&, const ButtonColors&) = default;
};

// Where the caption and the picture go, in client pixels (right and bottom exclusive).
struct ButtonLayout {
  winport::gdi::Rect captionRect;
  winport::gdi::Rect pressedCaptionRect;  // also the measuring area while laying out
  std::int32_t textWidth = 0;
  std::int32_t textHeight = 0;
  std::uint8_t lastCaptionMode = 0;
  std::int32_t pictureX = 0;
  std::int32_t pictureY = 0;
  std::int32_t pictureWidth = 0;
  std::int32_t pictureHeight = 0;
};

struct ButtonInputState {
  bool pointerOver = false;
  bool focused = false;
  std::uint8_t lastMouseButton = 0;
  std::uint8_t lastKeyCode = 0;
};

struct StyleButtonState {
  StyleButtonProperties properties;
  std::int32_t btnWidth = 0;
  std::int32_t btnHeight = 0;
  winport::gdi::Rect focusRect;
  ButtonColors colors;
  ButtonLayout layout;
  ButtonInputState input;
  bool capturingBackground = false;
  bool redrawEnabled = false;
  std::uint8_t paintedState = 0;
  QString paintedCaption;
};

}  // namespace installer::controls
