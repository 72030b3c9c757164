#pragma once
// How SkinScrollBar answers the pointer: presses on the buttons, the track and the thumb, the thumb
// drag with its snap-back area, auto-repeat after a delay, and hover tracking. It works on the
// model and reaches its window only through ScrollbarInputHost, so every event it raises and every
// timer it starts goes through one narrow seam.

#include <cstdint>

#include "cutter/controls/ScrollbarCodes.h"
#include "cutter/controls/ScrollbarModel.h"
#include "winport/gdi/Geometry.h"

namespace cutter::controls {

// Window timers of the control's own window; the ids are fixed.
enum class ScrollbarTimer : int {
  DelayTimer = 1,   // waits ChangeDelay before auto-repeat begins
  RepeatTimer = 2,  // one auto-repeat step every ChangeFrequency
  HoverTimer = 3,   // checks every kHoverPeriod whether the pointer left the hot part
};
inline constexpr std::int32_t kHoverPeriod = 25;

// What the input handling needs from the window it runs in.
class ScrollbarInputHost {
 public:
  virtual void requestRepaint() = 0;  // the whole client area, painted later
  virtual void raiseChange() = 0;
  virtual void raiseScroll() = 0;
  // Starting a running timer restarts it; stopping a stopped one is harmless.
  virtual void startTimer(ScrollbarTimer timer, std::int32_t milliseconds) = 0;
  virtual void stopTimer(ScrollbarTimer timer) = 0;
  // The pointer in client coordinates.
  virtual winport::gdi::Point cursorPosition() const = 0;

 protected:
  ~ScrollbarInputHost() = default;
};

// The looks that painting reads: pressed while held (or paging, or dragging), hot while hovered.
struct ScrollbarPartFlags {
  bool Button1Pressed = false;  // held down with the pointer on it
  bool Button2Pressed = false;
  bool Track1Pressed = false;  // paging through it
  bool Track2Pressed = false;
  bool ThumbPressed = false;  // being dragged
  bool Button1Hot = false;    // at most one of the three is set
  bool Button2Hot = false;
  bool ThumbHot = false;
};

class ScrollbarInput {
 public:
  using Point = winport::gdi::Point;

  ScrollbarInput(ScrollbarModel& model, ScrollbarInputHost& host) : model_(model), host_(host) {}

  const ScrollbarPartFlags& flags() const { return flags_; }

  // keyState holds the button and modifier flags of the message; all clear means none held.
  void HandleLButtonDown(std::uint32_t keyState, Point position);
  void HandleMouseMove(std::uint32_t keyState, Point position);
  // Release and every loss of the press (cancel) end it the same way.
  void HandleLButtonUp();
  void HandleTimer(ScrollbarTimer timer);

 private:
  // Value moved by amount toward Min (StepDown) or Max (StepUp). On a change: repaint, then
  // Change. force repaints even when nothing changed, so a button held at a limit looks pressed.
  bool StepDown(std::int32_t amount, bool force);
  bool StepUp(std::int32_t amount, bool force);
  bool step(std::int64_t delta, bool force);

  void dragThumb(Point position);
  void hover(Point position);
  void repeatStep();
  void checkHover();
  // Hot flags whose part is no longer under the pointer are cleared; the hover check keeps
  // watching one that is.
  void settleHotFlags();
  bool* hotFlagOf(ScrollbarHit part);

  ScrollbarModel& model_;
  ScrollbarInputHost& host_;
  ScrollbarPartFlags flags_;
  ScrollbarHit PressedPart_ = ScrollbarHit::None;
  Point Last_;                       // LastX, LastY: pointer at the last press or move
  std::int32_t DragOffset_ = 0;      // thumb start minus press point, along the bar
  std::int32_t DragStartValue_ = 0;  // Value when the thumb press began
};

}  // namespace cutter::controls
