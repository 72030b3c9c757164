// StyleButton's input: the handlers the host calls for the mouse, keys, focus, access keys and
// ambient changes, and the hover poll. Each keeps the input fields, asks for the fitting look
// (up or down, forced or only when something changed) and raises the button's events, passing
// their arguments by reference.
#include "installer/controls/StyleButton.h"

#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonColors.h"

namespace installer::controls {

namespace {

// A mouse event's arguments as the button's events pass them (by reference).
struct MouseArguments {
  explicit MouseArguments(const winport::ui::MouseInput& input)
      : button(static_cast<std::int16_t>(input.button)),
        shift(static_cast<std::int16_t>(input.shift)),
        x(static_cast<float>(input.position.x())),
        y(static_cast<float>(input.position.y())) {}
  std::int16_t button;
  std::int16_t shift;
  float x;
  float y;
};

}  // namespace

void StyleButton::onMouseDown(const winport::ui::MouseInput& input) {
  MouseArguments a(input);
  emit MouseDown(a.button, a.shift, a.x, a.y);
  state_.input.lastMouseButton = static_cast<std::uint8_t>(a.button);
  if (a.button != winport::ui::mousebutton::Right) paint(paintstate::Down, false);
}

void StyleButton::onMouseMove(const winport::ui::MouseInput& /*input*/) {}

void StyleButton::onMouseUp(const winport::ui::MouseInput& input) {
  MouseArguments a(input);
  emit MouseUp(a.button, a.shift, a.x, a.y);
  if (a.button != winport::ui::mousebutton::Right) paint(paintstate::Up, false);
}

void StyleButton::onClick() {
  if (state_.input.lastMouseButton != winport::ui::mousebutton::Left || !state_.properties.Enabled)
    return;
  // A click toggles the value without a change notice: it is the user's, not a saved edit.
  if (state_.properties.CheckBoxBehaviour) state_.properties.Value = !state_.properties.Value;
  paintUp();
  refreshNow();
  emit Click();
}

void StyleButton::onDoubleClick(const winport::ui::MouseInput& /*input*/) {}

void StyleButton::onKeyDown(int /*keyCode*/, int /*shift*/) {}

void StyleButton::onKeyPress(int keyAscii) {
  auto key = static_cast<std::int16_t>(keyAscii);
  emit KeyPress(key);
}

void StyleButton::onKeyUp(int /*keyCode*/, int /*shift*/) {}

void StyleButton::onGotFocus() {
  state_.input.focused = true;
  paintInLastState();
}

void StyleButton::onLostFocus() {
  state_.input.focused = false;
  paintInLastState();
}

void StyleButton::onAccessKeyPress(int /*key*/) {
  state_.input.lastMouseButton = winport::ui::mousebutton::Left;
  onClick();
}

void StyleButton::onAmbientChanged(const QString& /*name*/) {
  if (state_.properties.ColorScheme == colorscheme::csCustom) return;
  deriveColors();
  paintInLastState();
}

void StyleButton::onTimer(int /*id*/) {}

}  // namespace installer::controls
