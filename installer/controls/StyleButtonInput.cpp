// StyleButton's input: mouse presses, moves and releases, clicks and double clicks, keys, access
// keys, focus and ambient changes, and the hover poll that notices the pointer has gone. Each
// handler records a little input state, asks for the up or down look and raises the events.
//
// The handlers guard nothing: a step that fails (an event handler leaving a button or key code
// that does not fit in a byte) ends the handler there, with the steps before it done; the host
// logs the failure and the event ends.
#include "installer/controls/StyleButton.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonError.h"
#include "winport/ui/Input.h"
#include "winport/ui/Pointer.h"

namespace installer::controls {

namespace {

constexpr std::int16_t kLeft = winport::ui::mousebutton::Left;
constexpr std::int16_t kRight = winport::ui::mousebutton::Right;
// The hover poll runs as fast as the platform's window timers go.
constexpr int kOverTimerPeriodMs = 3;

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

// The input state keeps codes in a byte; a handler of the button's event may have left one that
// does not fit.
std::uint8_t toByte(std::int16_t code) {
  if (code < 0 || code > 255) throw StyleButtonError("StyleButton: code does not fit in a byte");
  return static_cast<std::uint8_t>(code);
}

}  // namespace

bool StyleButton::IsPointerOver() const {
  return winport::ui::windowHandleFromPoint(winport::ui::cursorPosition()) == hWnd();
}

void StyleButton::handleMouseDown(std::int16_t button, std::int16_t shift, float x, float y) {
  emit MouseDown(button, shift, x, y);
  state_.input.lastMouseButton = toByte(button);
  if (button != kRight) paint(paintstate::Down, false);
}

void StyleButton::onMouseDown(const winport::ui::MouseInput& input) {
  const MouseArguments a(input);
  handleMouseDown(a.button, a.shift, a.x, a.y);
}

void StyleButton::onMouseMove(const winport::ui::MouseInput& input) {
  MouseArguments a(input);
  emit MouseMove(a.button, a.shift, a.x, a.y);
  if (a.button >= 2) return;  // a button other than the left one is held
  ButtonInputState& in = state_.input;
  if (!IsPointerOver()) {
    // Only the hover poll ends the hover state.
    paint(paintstate::Up, false);
    return;
  }
  if (a.button == 0 && !in.pointerOver) {
    startWindowTimer(kOverTimer, kOverTimerPeriodMs);
    in.pointerOver = true;
    paint(paintstate::Up, true);
    emit MouseOver();
  } else if (a.button == kLeft) {
    // The pressed look while dragged over the button, without the hover state.
    in.pointerOver = true;
    paint(paintstate::Down, false);
    in.pointerOver = false;
  }
}

void StyleButton::onMouseUp(const winport::ui::MouseInput& input) {
  endDoubleClickCapture();
  MouseArguments a(input);
  emit MouseUp(a.button, a.shift, a.x, a.y);
  if (a.button != kRight) paint(paintstate::Up, false);
}

void StyleButton::raiseClick(bool forcePaint) {
  // A click toggles the value without a change notice: it is the user's, not a saved edit.
  if (state_.properties.CheckBoxBehaviour) state_.properties.Value = !state_.properties.Value;
  paint(paintstate::Up, forcePaint);
  refreshNow();  // the new look shows before any handler of Click runs
  emit Click();
}

void StyleButton::onClick() {
  if (state_.input.lastMouseButton != kLeft || !state_.properties.Enabled) return;
  raiseClick(true);
}

void StyleButton::onDoubleClick(const winport::ui::MouseInput& /*input*/) {
  if (state_.input.lastMouseButton != kLeft) return;
  handleMouseDown(kLeft, 0, 0.0F, 0.0F);
  // So that the coming release reaches the button even off it; it ends at that release.
  setCapture();
  doubleClickCapture_ = true;
}

void StyleButton::onKeyDown(int keyCode, int shift) {
  auto code = static_cast<std::int16_t>(keyCode);
  auto shiftState = static_cast<std::int16_t>(shift);
  emit KeyDown(code, shiftState);
  state_.input.lastKeyCode = toByte(code);
  switch (code) {
    case winport::ui::vk::Space:
      paint(paintstate::Down, false);
      break;
    case winport::ui::vk::Left:
    case winport::ui::vk::Up:
      sendTab(true);
      break;
    case winport::ui::vk::Right:
    case winport::ui::vk::Down:
      sendTab(false);
      break;
    default:
      break;
  }
}

void StyleButton::onKeyPress(int keyAscii) {
  auto key = static_cast<std::int16_t>(keyAscii);
  emit KeyPress(key);
}

void StyleButton::onKeyUp(int keyCode, int shift) {
  auto code = static_cast<std::int16_t>(keyCode);
  auto shiftState = static_cast<std::int16_t>(shift);
  emit KeyUp(code, shiftState);
  // A key pressed since the space went down ends the space's click (and its look stays down).
  if (state_.input.lastKeyCode != winport::ui::vk::Space || code != winport::ui::vk::Space) return;
  raiseClick(false);
}

void StyleButton::onGotFocus() {
  state_.input.focused = true;
  paintInLastState();
}

void StyleButton::onLostFocus() {
  endDoubleClickCapture();
  state_.input.focused = false;
  paintInLastState();
}

void StyleButton::onAccessKeyPress(int /*key*/) {
  state_.input.lastMouseButton = kLeft;
  onClick();
}

void StyleButton::onAmbientChanged(const QString& /*name*/) {
  if (state_.properties.ColorScheme == colorscheme::csCustom) return;
  deriveColors();
  paintInLastState();
}

void StyleButton::onTimer(int id) {
  if (id != kOverTimer || IsPointerOver()) return;
  stopWindowTimer(kOverTimer);
  state_.input.pointerOver = false;
  paint(paintstate::Up, true);
  emit MouseOut();
}

void StyleButton::endDoubleClickCapture() {
  if (!doubleClickCapture_) return;
  doubleClickCapture_ = false;
  releaseCapture();
}

}  // namespace installer::controls
