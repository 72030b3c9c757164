#pragma once
// StyleButton's paint routine: it decides whether a paint is needed and draws the whole image of
// the button in the asked state: the face, the look of its ButtonType (StyleButtonLooks.h) and
// its pictures. A paint redraws everything; nothing is kept between paints but the image.

#include <cstdint>

#include "installer/controls/StyleButtonPainter.h"
#include "installer/controls/StyleButtonState.h"
#include "winport/gdi/DeviceContext.h"

namespace installer::controls {

// state: paintstate::Up or Down (any other value draws the face only). Without `force` nothing
// is drawn when the state and the caption are those of the last paint; nothing is drawn either
// while btnHeight is 0 or redrawEnabled is False. Returns whether it drew.
bool PaintButton(winport::gdi::DeviceContext& dc, StyleButtonState& button, std::uint8_t state,
                 bool force, PaintHost& host);

}  // namespace installer::controls
