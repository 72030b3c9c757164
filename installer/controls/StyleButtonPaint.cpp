#include "installer/controls/StyleButtonPaint.h"

#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonColors.h"
#include "installer/controls/StyleButtonLooks.h"

namespace installer::controls {

namespace {

// In the custom scheme a paint with the pointer over the button draws with the colours of
// BackOver: BackColor holds BackOver's value for the time of the paint. The guard puts it back
// and derives the colours again however the paint ends, so that the property never keeps the
// hover value (and a later save writes the real one).
class HoverColours {
 public:
  explicit HoverColours(StyleButtonState& button)
      : button_(button),
        active_(button.input.pointerOver && button.properties.ColorScheme == colorscheme::csCustom),
        backColor_(button.properties.BackColor) {
    if (!active_) return;
    button_.properties.BackColor = button_.properties.BackOver;
    button_.colors = DeriveColors(button_.properties);
  }
  ~HoverColours() {
    if (!active_) return;
    button_.properties.BackColor = backColor_;
    button_.colors = DeriveColors(button_.properties);
  }
  HoverColours(const HoverColours&) = delete;
  HoverColours& operator=(const HoverColours&) = delete;

 private:
  StyleButtonState& button_;
  bool active_;
  winport::gdi::OleColour backColor_;
};

}  // namespace

bool PaintButton(winport::gdi::DeviceContext& dc, StyleButtonState& button, std::uint8_t state,
                 bool force, PaintHost& host) {
  const StyleButtonProperties& properties = button.properties;
  if (properties.CheckBoxBehaviour && properties.Value) state = paintstate::Down;
  if (!force && properties.Caption == button.paintedCaption && state == button.paintedState)
    return false;
  if (button.btnHeight == 0 || !button.redrawEnabled) return false;
  button.paintedState = state;
  button.paintedCaption = properties.Caption;

  const HoverColours hover(button);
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
  painter.Pictures(pictureMode);
  return true;
}

}  // namespace installer::controls
