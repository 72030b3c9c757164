#include "installer/controls/StyleButtonLooks.h"

#include "installer/controls/StyleButtonCodes.h"

#include <array>

namespace installer::controls {

LookDrawing lookFor(std::int32_t buttonType) {
  // Indexed by ButtonType; an empty entry draws nothing over the face.
  static constexpr std::array<LookDrawing, 15> kLooks = {
      nullptr,              // 0: not a type
      nullptr,              // btRaised
      nullptr,              // btDoubleBevel
      drawGradientRounded,  // btGradientRounded
      nullptr,              // btLightRounded
      nullptr,              // btFocusBox
      nullptr,              // btLightFrame
      nullptr,              // btFlatFramed
      nullptr,              // btFlatHover
      nullptr,              // btHighlightHover
      nullptr,              // btBare: face and pictures only
      nullptr,              // btTransparent
      nullptr,              // btBevelHover
      nullptr,              // btOval
      nullptr,              // btGradientBar
  };
  if (buttonType < 0 || buttonType >= static_cast<std::int32_t>(kLooks.size())) return nullptr;
  return kLooks[static_cast<std::size_t>(buttonType)];
}

}  // namespace installer::controls
