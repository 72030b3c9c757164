/*
 * Turns pointer and timer messages into model changes and into the part flags that painting reads.
 * A press records its part in PressedPart_ and steps at once. Held buttons and tracks then repeat,
 * first through DelayTimer and then through RepeatTimer, while a thumb press drags until release.
 * Moves with no button held mark one part hot and start HoverTimer, which clears that look once
 * the pointer leaves. Release stops every timer, raises the drag's Change and puts the thumb back
 * on Value.
 */
#include "cutter/controls/ScrollbarInput.h"

namespace cutter::controls {

namespace {

// These are the only parts with a hot look, and checkHover relies on at most one of their flags
// being set.
constexpr ScrollbarHit kHotParts[] = {ScrollbarHit::Button1, ScrollbarHit::Button2,
                                      ScrollbarHit::Thumb};

}  // namespace

void ScrollbarInput::HandleLButtonDown(std::uint32_t keyState, Point position) {
  // A press with no button held is ignored.
  if (keyState == 0) return;
  Last_ = position;
  const ScrollbarHit part = model_.HitTest(position);
  // This is set before stepping because the step raises Change, and a handler may end the press,
  // which resets this to None.
  PressedPart_ = part;
  switch (part) {
    case ScrollbarHit::Button1:
      flags_.Button1Pressed = true;
      flags_.Button1Hot = false;
      StepDown(model_.SmallChange(), true);
      break;
    case ScrollbarHit::Button2:
      flags_.Button2Pressed = true;
      flags_.Button2Hot = false;
      StepUp(model_.SmallChange(), true);
      break;
    case ScrollbarHit::Track1:
      flags_.Track1Pressed = true;
      StepDown(model_.LargeChange(), false);
      break;
    case ScrollbarHit::Track2:
      flags_.Track2Pressed = true;
      StepUp(model_.LargeChange(), false);
      break;
    case ScrollbarHit::Thumb:
      // The offset keeps the grab point under the pointer. Example: thumb at 40 and press at 45
      // give -5, so a move to 60 puts the thumb at 55.
      DragOffset_ = model_.ThumbPos() - model_.along(position);
      DragStartValue_ = model_.Value();
      flags_.ThumbPressed = true;
      flags_.ThumbHot = false;
      host_.requestRepaint();
      return;
    case ScrollbarHit::None:
      return;
  }
  // A Change handler that lost the press (by opening a message box, say) has ended it already;
  // auto-repeat must not start for a button nobody holds.
  if (PressedPart_ != part) return;
  host_.startTimer(ScrollbarTimer::DelayTimer, model_.ChangeDelay());
}

void ScrollbarInput::HandleMouseMove(std::uint32_t keyState, Point position) {
  Last_ = position;
  if (keyState == 0) {
    hover(position);
    return;
  }
  switch (PressedPart_) {
    case ScrollbarHit::Button1:
    case ScrollbarHit::Button2: {
      bool& pressed =
          PressedPart_ == ScrollbarHit::Button1 ? flags_.Button1Pressed : flags_.Button2Pressed;
      // The pressed look follows the pointer on and off the held button, with a repaint only when
      // it flips.
      const bool onButton = model_.rectOf(PressedPart_).contains(position);
      if (pressed != onButton) {
        pressed = onButton;
        host_.requestRepaint();
      }
      break;
    }
    case ScrollbarHit::Thumb:
      dragThumb(position);
      break;
    default:  // paging follows the stored position at its next tick
      break;
  }
}

void ScrollbarInput::dragThumb(Point position) {
  const std::int32_t oldValue = model_.Value();
  const std::int32_t oldPos = model_.ThumbPos();
  // Inside DragRect the thumb follows the pointer, and dragThumbTo keeps it within the track.
  if (model_.DragRect().contains(position))
    model_.dragThumbTo(DragOffset_ + model_.along(position));
  else
    model_.setValue(DragStartValue_);  // snaps back while the pointer is far off the bar
  // Scroll comes only when Value changes, since several pixels can stand for one value. Change
  // waits for the release.
  if (model_.ThumbPos() == oldPos) return;
  host_.requestRepaint();
  if (model_.Value() != oldValue) host_.raiseScroll();
}

void ScrollbarInput::hover(Point position) {
  bool* hot = hotFlagOf(model_.HitTest(position));
  if (hot == nullptr || *hot)
    return;  // tracks are never hot; a part left for one stays hot until the hover check
  // All three flags are cleared first so that at most one part is hot.
  flags_.Button1Hot = flags_.Button2Hot = flags_.ThumbHot = false;
  *hot = true;
  host_.requestRepaint();
  host_.startTimer(ScrollbarTimer::HoverTimer, kHoverPeriod);
}

void ScrollbarInput::HandleLButtonUp() {
  // HoverTimer is stopped too; settleHotFlags restarts it if a part is still hot.
  host_.stopTimer(ScrollbarTimer::HoverTimer);
  host_.stopTimer(ScrollbarTimer::DelayTimer);
  host_.stopTimer(ScrollbarTimer::RepeatTimer);
  // A drag raises Scroll while it moves and one Change at the end, and only if Value ends up
  // different from the start.
  if (PressedPart_ == ScrollbarHit::Thumb && model_.Value() != DragStartValue_) host_.raiseChange();
  PressedPart_ = ScrollbarHit::None;
  flags_.Button1Pressed = flags_.Button2Pressed = flags_.ThumbPressed = false;
  flags_.Track1Pressed = flags_.Track2Pressed = false;
  // A dragged thumb may sit between value positions; this snaps it onto Value.
  model_.placeThumbAtValue();
  settleHotFlags();
  host_.requestRepaint();
}

void ScrollbarInput::settleHotFlags() {
  // The pointer is read from the host rather than from Last_, which holds only the last press or
  // move.
  const Point pointer = host_.cursorPosition();
  bool stillHot = false;
  for (const ScrollbarHit part : kHotParts) {
    bool* hot = hotFlagOf(part);
    if (*hot && !model_.rectOf(part).contains(pointer)) *hot = false;
    stillHot = stillHot || *hot;
  }
  if (stillHot) host_.startTimer(ScrollbarTimer::HoverTimer, kHoverPeriod);
}

void ScrollbarInput::HandleTimer(ScrollbarTimer timer) {
  switch (timer) {
    case ScrollbarTimer::DelayTimer:
      // The delay fires once: it is stopped and handed over to RepeatTimer.
      host_.stopTimer(ScrollbarTimer::DelayTimer);
      host_.startTimer(ScrollbarTimer::RepeatTimer, model_.ChangeFrequency());
      break;
    case ScrollbarTimer::RepeatTimer:
      repeatStep();
      break;
    case ScrollbarTimer::HoverTimer:
      checkHover();
      break;
  }
}

void ScrollbarInput::repeatStep() {
  const int pointerAlong = model_.along(Last_);
  switch (PressedPart_) {
    case ScrollbarHit::Button1:
    case ScrollbarHit::Button2: {
      // Off the button the tick does nothing and the timer runs on: stepping resumes on return.
      if (!model_.rectOf(PressedPart_).contains(Last_)) break;
      const bool changed = PressedPart_ == ScrollbarHit::Button1
                               ? StepDown(model_.SmallChange(), false)
                               : StepUp(model_.SmallChange(), false);
      // A button's repeat stops at Min or Max, and only a new press starts it again.
      if (!changed) host_.stopTimer(ScrollbarTimer::RepeatTimer);  // the limit is reached
      break;
    }
    case ScrollbarHit::Track1:
    case ScrollbarHit::Track2: {
      // Paging runs until the release: it pauses while the thumb covers the pointer's position
      // along the bar and resumes when the pointer moves beyond the thumb again.
      const bool down = PressedPart_ == ScrollbarHit::Track1;
      bool& paging = down ? flags_.Track1Pressed : flags_.Track2Pressed;
      // Example: thumb 40..49 and pointer at 30 on Track1. Paging goes on while ThumbPos > 30 and
      // pauses once the thumb reaches 30, while the timer keeps running.
      paging = down ? model_.ThumbPos() > pointerAlong
                    : model_.ThumbPos() + model_.ThumbLength() < pointerAlong;
      if (!paging)
        host_.requestRepaint();
      else if (down)
        StepDown(model_.LargeChange(), false);
      else
        StepUp(model_.LargeChange(), false);
      break;
    }
    default:
      break;
  }
}

void ScrollbarInput::checkHover() {
  const Point pointer = host_.cursorPosition();
  for (const ScrollbarHit part : kHotParts) {
    bool* hot = hotFlagOf(part);
    if (!*hot) continue;
    // Only the first hot flag is checked, since at most one is set; the timer stops once the
    // pointer leaves that part.
    if (!model_.rectOf(part).contains(pointer)) {
      *hot = false;
      host_.stopTimer(ScrollbarTimer::HoverTimer);
      host_.requestRepaint();
    }
    return;
  }
}

bool ScrollbarInput::StepDown(std::int32_t amount, bool force) {
  // The amount is negated in 64 bits so that stepBy's sum with Value cannot overflow.
  return step(-static_cast<std::int64_t>(amount), force);
}

bool ScrollbarInput::StepUp(std::int32_t amount, bool force) { return step(amount, force); }

bool ScrollbarInput::step(std::int64_t delta, bool force) {
  if (model_.stepBy(delta)) {
    host_.requestRepaint();
    host_.raiseChange();
    return true;
  }
  if (force) host_.requestRepaint();
  return false;
}

bool* ScrollbarInput::hotFlagOf(ScrollbarHit part) {
  switch (part) {
    case ScrollbarHit::Button1:
      return &flags_.Button1Hot;
    case ScrollbarHit::Button2:
      return &flags_.Button2Hot;
    case ScrollbarHit::Thumb:
      return &flags_.ThumbHot;
    default:
      // Tracks and None have no hot look, and callers check for null.
      return nullptr;
  }
}

}  // namespace cutter::controls
