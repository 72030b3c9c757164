#include "installer/controls/StyleButtonLooks.h"

#include <array>

#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonPainter.h"

namespace installer::controls {

LookDrawing lookFor(std::int32_t buttonType) {
  // Indexed by ButtonType; an empty entry draws nothing over the face.
  static constexpr std::array<LookDrawing, 15> kLooks = {
      nullptr,               // 0: not a type
      drawRaised,            // btRaised
      drawDoubleBevel,       // btDoubleBevel
      drawGradientRounded,   // btGradientRounded
      drawLightRounded,      // btLightRounded
      drawFocusBox,          // btFocusBox
      drawLightFrame,        // btLightFrame
      drawFlatOrHoverBevel,  // btFlatFramed
      drawFlatOrHoverBevel,  // btFlatHover
      drawHighlightHover,    // btHighlightHover
      nullptr,               // btBare: face and pictures only
      drawTransparent,       // btTransparent
      drawFlatOrHoverBevel,  // btBevelHover
      drawOval,              // btOval
      drawGradientBar,       // btGradientBar
  };
  if (buttonType < 0 || buttonType >= static_cast<std::int32_t>(kLooks.size())) return nullptr;
  return kLooks[static_cast<std::size_t>(buttonType)];
}

std::uint8_t captionModeFor(const ButtonPainter& painter, LookState state,
                            std::uint8_t disabledMode) {
  switch (state) {
    case LookState::Normal:
      return painter.over() ? captionmode::Over : captionmode::Normal;
    case LookState::Pressed:
      return captionmode::Pressed;
    case LookState::Disabled:
      break;
  }
  return disabledMode;
}

}  // namespace installer::controls
