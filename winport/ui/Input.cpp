/*
 * Translates Qt's mouse buttons, modifiers and key codes into the window-message flags, Button and
 * Shift codes and virtual keys that hosted controls receive.
 */
#include "winport/ui/Input.h"

namespace winport::ui {

std::uint32_t keyStateFrom(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  // Alt has no key-state flag; it appears only in shiftFrom's codes. Buttons beyond the three are
  // ignored.
  std::uint32_t flags = 0;
  if (buttons & Qt::LeftButton) flags |= keystate::LeftButton;
  if (buttons & Qt::RightButton) flags |= keystate::RightButton;
  if (buttons & Qt::MiddleButton) flags |= keystate::MiddleButton;
  if (modifiers & Qt::ShiftModifier) flags |= keystate::Shift;
  if (modifiers & Qt::ControlModifier) flags |= keystate::Control;
  return flags;
}

int shiftFrom(Qt::KeyboardModifiers modifiers) {
  int shift = 0;
  if (modifiers & Qt::ShiftModifier) shift |= shiftstate::Shift;
  if (modifiers & Qt::ControlModifier) shift |= shiftstate::Control;
  if (modifiers & Qt::AltModifier) shift |= shiftstate::Alt;
  return shift;
}

int buttonCodeFrom(Qt::MouseButton button) {
  switch (button) {
    case Qt::LeftButton:
      return mousebutton::Left;
    case Qt::RightButton:
      return mousebutton::Right;
    case Qt::MiddleButton:
      return mousebutton::Middle;
    default:
      // Back, forward and other extra buttons give 0.
      return 0;
  }
}

int buttonCodesFrom(Qt::MouseButtons buttons) {
  // Left and middle held give 1 | 4 = 5.
  int codes = 0;
  for (Qt::MouseButton b : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
    if (buttons & b) codes |= buttonCodeFrom(b);
  return codes;
}

int virtualKeyFrom(int qtKey) {
  if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
    return qtKey;  // the same codes as the upper-case characters
  // Qt numbers F1 to F24 consecutively, so F5 gives 0x70 + 4 = 0x74.
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return 0x70 + (qtKey - Qt::Key_F1);
  switch (qtKey) {
    case Qt::Key_Backspace:
      return 0x08;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab; it maps to Tab, the Shift showing only in the modifiers.
    case Qt::Key_Backtab:
      return vk::Tab;
    case Qt::Key_Return:
    // The keypad Enter and the main Return share one code.
    case Qt::Key_Enter:
      return vk::Return;
    case Qt::Key_Shift:
      return 0x10;
    case Qt::Key_Control:
      return 0x11;
    case Qt::Key_Alt:
      return 0x12;
    case Qt::Key_Pause:
      return 0x13;
    case Qt::Key_CapsLock:
      return 0x14;
    case Qt::Key_Escape:
      return vk::Escape;
    case Qt::Key_Space:
      return vk::Space;
    case Qt::Key_PageUp:
      return 0x21;
    case Qt::Key_PageDown:
      return 0x22;
    case Qt::Key_End:
      return 0x23;
    case Qt::Key_Home:
      return 0x24;
    case Qt::Key_Left:
      return vk::Left;
    case Qt::Key_Up:
      return vk::Up;
    case Qt::Key_Right:
      return vk::Right;
    case Qt::Key_Down:
      return vk::Down;
    case Qt::Key_Insert:
      return 0x2D;
    case Qt::Key_Delete:
      return 0x2E;
    default:
      // Unlisted keys, punctuation included, give 0, and the key handlers then send no onKeyDown
      // or onKeyUp.
      return 0;
  }
}

}  // namespace winport::ui
