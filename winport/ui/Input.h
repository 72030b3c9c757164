#pragma once
// Pointer and key input in the shape window controls expect: the button and key-state flags of
// the window messages, the host's Button/Shift codes of the control events, client positions in
// pixels, and virtual-key codes.

#include <cstdint>

#include <QPoint>
#include <Qt>

namespace winport::ui {

// Key-state flags of a mouse message (which buttons and modifier keys are down).
namespace keystate {
inline constexpr std::uint32_t LeftButton = 0x0001;
inline constexpr std::uint32_t RightButton = 0x0002;
inline constexpr std::uint32_t Shift = 0x0004;
inline constexpr std::uint32_t Control = 0x0008;
inline constexpr std::uint32_t MiddleButton = 0x0010;
}  // namespace keystate

// The host's Button codes (one button for a press or release, the held buttons for a move).
namespace mousebutton {
inline constexpr int Left = 1;
inline constexpr int Right = 2;
inline constexpr int Middle = 4;
}  // namespace mousebutton

// The host's Shift codes.
namespace shiftstate {
inline constexpr int Shift = 1;
inline constexpr int Control = 2;
inline constexpr int Alt = 4;
}  // namespace shiftstate

// Virtual-key codes the controls test.
namespace vk {
inline constexpr int Tab = 0x09;
inline constexpr int Return = 0x0D;
inline constexpr int Escape = 0x1B;
inline constexpr int Space = 0x20;
inline constexpr int Left = 0x25;
inline constexpr int Up = 0x26;
inline constexpr int Right = 0x27;
inline constexpr int Down = 0x28;
}  // namespace vk

struct MouseInput {
  int button = 0;              // host Button code: the button pressed/released, or held (moves)
  int shift = 0;               // host Shift code
  std::uint32_t keyState = 0;  // message key-state flags (buttons held after the event, modifiers)
  QPoint position;             // client pixels; may lie outside the client area under capture
};

std::uint32_t keyStateFrom(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers);
int shiftFrom(Qt::KeyboardModifiers modifiers);
int buttonCodeFrom(Qt::MouseButton button);  // 0 for buttons the controls do not know
int buttonCodesFrom(Qt::MouseButtons buttons);
// The virtual-key code of a Qt key (letters and digits as their upper-case characters); 0 when
// there is none.
int virtualKeyFrom(int qtKey);

}  // namespace winport::ui
