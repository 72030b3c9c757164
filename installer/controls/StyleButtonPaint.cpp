#include "installer/controls/StyleButtonPaint.h"

#include <QScopeGuard>

#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonColors.h"
#include "installer/controls/StyleButtonLooks.h"
#include "installer/controls/StyleButtonPictures.h"

namespace installer::controls {

bool PaintButton(winport::gdi::DeviceContext& dc, StyleButtonState& button, std::uint8_t state,
                 bool force, PaintHost& host) {
  const StyleButtonProperties& properties = button.properties;
  if (properties.CheckBoxBehaviour && properties.Value) state = paintstate::Down;
  if (!force && properties.Caption == button.paintedCaption && state == button.paintedState)
    return false;
  if (button.btnHeight == 0 || !button.redrawEnabled) return false;
  button.paintedState = state;
  button.paintedCaption = properties.Caption;

  // In the custom scheme a paint with the pointer over the button draws with the colours of
  // BackOver: BackColor holds BackOver's value for the time of the paint. It is put back, and the
  // colours derived again, however the paint ends, so that the property never keeps the hover
  // value (and a later save writes the real one).
  const bool hoverColours =
      button.input.pointerOver && properties.ColorScheme == colorscheme::csCustom;
  const winport::gdi::OleColour backColor = properties.BackColor;
  if (hoverColours) {
    button.properties.BackColor = properties.BackOver;
    button.colors = DeriveColors(properties);
  }
  const auto realBackColor = qScopeGuard([&button, hoverColours, backColor] {
    if (!hoverColours) return;
    button.properties.BackColor = backColor;
    button.colors = DeriveColors(button.properties);
  });
  ButtonPainter painter(dc, button, host);
  // The face covers the whole image, so nothing of an earlier paint shows through.
  painter.Fill(0, 0, button.btnWidth, button.btnHeight, button.colors.faceColor);

  LookState look = LookState::Disabled;
  std::uint8_t pictureMode = picturemode::Disabled;
  if (properties.Enabled) {
    if (state == paintstate::Up) {
      look = LookState::Normal;
      pictureMode = picturemode::Up;
    } else if (state == paintstate::Down) {
      look = LookState::Pressed;
      pictureMode = picturemode::Pressed;
    } else {
      return true;  // an unknown state shows the face alone
    }
  }
  if (const LookDrawing draw = lookFor(properties.ButtonType)) draw(painter, look);
  PaintPictures(painter, pictureMode);
  return true;
}

}  // namespace installer::controls
