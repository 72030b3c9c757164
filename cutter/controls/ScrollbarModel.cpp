/*
 * Holds the stored properties and the layout derived from them: client size, button spans, thumb
 * length and position, and track pieces. Each setter clamps its input, then recomputes only what
 * depends on it: Relayout for size, orientation or buttons, recalcThumb for range and steps,
 * placeThumbAtValue for Value. Relayout's order matters because each step reads the one before.
 * The room between the buttons sizes the thumb, the thumb's length places it, and its position
 * cuts the track.
 */
#include "cutter/controls/ScrollbarModel.h"

#include <algorithm>

#include "winport/gdi/SystemColours.h"

namespace cutter::controls {

namespace {

constexpr int kDragSlackAlong = 25;
constexpr int kDragSlackAcross = 250;

// stepBy's target is already within [Min, Max], so this only narrows the type.
std::int32_t clampToInt32(std::int64_t value) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// Keeps SmallChange and LargeChange at least 1, so a step always moves Value unless it is at a
// limit.
std::int32_t atLeastOne(std::int32_t value) { return std::max<std::int32_t>(value, 1); }

// Codes out of range go to the nearest end: orientation 7 becomes Horizontal and -3 becomes
// Vertical.
std::int32_t withinCodes(std::int32_t value, auto lastCode) {
  return std::clamp<std::int32_t>(value, 0, static_cast<std::int32_t>(lastCode));
}

}  // namespace

ScrollbarModel::ScrollbarModel() = default;

void ScrollbarModel::setMin(std::int32_t min) {
  // Min never passes Max: setMin(200) with Max 100 gives Min 100 and pulls Value up to 100.
  props_.Min = std::min(min, props_.Max);
  props_.Value = std::max(props_.Value, props_.Min);
  // The buttons do not depend on the range, so only the thumb is recomputed.
  recalcThumb();
}

void ScrollbarModel::setMax(std::int32_t max) {
  props_.Max = std::max(max, props_.Min);
  props_.Value = std::min(props_.Value, props_.Max);
  recalcThumb();
}

bool ScrollbarModel::setValue(std::int32_t value) {
  const std::int32_t before = props_.Value;
  props_.Value = std::clamp(value, props_.Min, props_.Max);
  placeThumbAtValue();
  return props_.Value != before;
}

void ScrollbarModel::setSmallChange(std::int32_t smallChange) {
  props_.SmallChange = atLeastOne(smallChange);
  recalcThumb();
}

void ScrollbarModel::setLargeChange(std::int32_t largeChange) {
  props_.LargeChange = atLeastOne(largeChange);
  recalcThumb();
}

void ScrollbarModel::setChangeDelay(std::int32_t milliseconds) {
  props_.ChangeDelay = std::max(milliseconds, 0);
}

void ScrollbarModel::setChangeFrequency(std::int32_t milliseconds) {
  props_.ChangeFrequency = std::max(milliseconds, kMinimumChangeFrequency);
}

void ScrollbarModel::setOrientation(std::int32_t orientation) {
  props_.Orientation = withinCodes(orientation, ScrollbarOrientation::Horizontal);
  // Orientation changes which client side is the bar's length, so everything is laid out again.
  Relayout();
}

void ScrollbarModel::setStyle(std::int32_t style) {
  // Style takes part in no layout.
  props_.Style = withinCodes(style, ScrollbarStyle::OwnerDraw);
}

void ScrollbarModel::setShowButtons(bool showButtons) {
  props_.ShowButtons = showButtons;
  Relayout();
}

void ScrollbarModel::load(const ScrollbarProperties& stored) {
  props_.Min = stored.Min;
  // Unlike setMax, which clamps to the current Min, this raises a stored Max that is below the
  // stored Min. Example: Min 50 and Max 10 load as 50..50 with Value 50.
  props_.Max = std::max(stored.Max, stored.Min);
  props_.Value = std::clamp(stored.Value, props_.Min, props_.Max);
  props_.SmallChange = atLeastOne(stored.SmallChange);
  props_.LargeChange = atLeastOne(stored.LargeChange);
  props_.ChangeDelay = std::max(stored.ChangeDelay, 0);
  props_.ChangeFrequency = std::max(stored.ChangeFrequency, kMinimumChangeFrequency);
  props_.Orientation = withinCodes(stored.Orientation, ScrollbarOrientation::Horizontal);
  props_.Style = withinCodes(stored.Style, ScrollbarStyle::OwnerDraw);
  props_.ShowButtons = stored.ShowButtons;
  Relayout();
}

void ScrollbarModel::setClientSize(int width, int height) {
  width_ = std::max(width, 0);
  height_ = std::max(height, 0);
  Relayout();
}

void ScrollbarModel::Relayout() {
  CalcButtonRects();
  CalcThumbLength();
  ThumbPosFromValue();
  CalcTrackRects();
}

void ScrollbarModel::CalcButtonRects() {
  int arrowLength = 0;
  if (props_.ShowButtons) {
    using winport::gdi::SystemMetric;
    // Hidden buttons get arrow length 0, so the whole bar becomes track once it is at least 8
    // long.
    arrowLength =
        winport::gdi::systemMetric(horizontal() ? SystemMetric::HorizontalScrollArrowWidth
                                                : SystemMetric::VerticalScrollArrowHeight);
  }
  buttons_ = layoutButtons(barLength(), arrowLength);
  if (!buttons_.hasTrack) track_ = {};
}

void ScrollbarModel::CalcThumbLength() {
  // The room between the buttons serves as the track, whether or not hasTrack is set.
  thumbLength_ = thumbLengthFor(buttons_.between().length(), Range(), props_.LargeChange);
}

void ScrollbarModel::ThumbPosFromValue() {
  thumbPos_ =
      thumbPosFromValue(buttons_.between(), thumbLength_, props_.Value, props_.Min, props_.Max);
}

void ScrollbarModel::CalcTrackRects() {
  // Without a track the pieces stay as CalcButtonRects emptied them.
  if (buttons_.hasTrack) track_ = splitTrack(buttons_.between(), thumbPos_, thumbLength_);
}

void ScrollbarModel::recalcThumb() {
  CalcThumbLength();
  placeThumbAtValue();
}

void ScrollbarModel::placeThumbAtValue() {
  ThumbPosFromValue();
  CalcTrackRects();
}

bool ScrollbarModel::stepBy(std::int64_t delta) {
  // Value + delta is summed in 64 bits. Example: Value 95, Max 100 and delta 10 give 100; the next
  // step gives 100 again and returns false, which ends a button's auto-repeat.
  const std::int64_t target =
      std::clamp<std::int64_t>(props_.Value + delta, props_.Min, props_.Max);
  if (target == props_.Value) return false;
  props_.Value = clampToInt32(target);
  placeThumbAtValue();
  return true;
}

void ScrollbarModel::dragThumbTo(std::int32_t thumbPos) {
  const BarSpan track = buttons_.between();
  // The thumb is kept within [track.start, track.end - thumbLength]. Example: track {16,116},
  // thumb 9 and thumbPos 200 give 107.
  thumbPos_ = std::max(thumbPos, track.start);
  if (thumbPos_ + thumbLength_ > track.end) thumbPos_ = track.end - thumbLength_;
  if (const auto value = valueFromThumbPos(track, thumbLength_, thumbPos_, props_.Min, props_.Max))
    props_.Value = *value;
  // The thumb keeps its pixel place rather than Value's; release snaps it back through
  // placeThumbAtValue.
  CalcTrackRects();
}

ScrollbarModel::Rect ScrollbarModel::DragRect() const {
  const Rect client{0, 0, width_, height_};
  return horizontal() ? client.inflated(kDragSlackAlong, kDragSlackAcross)
                      : client.inflated(kDragSlackAcross, kDragSlackAlong);
}

ScrollbarHit ScrollbarModel::HitTest(Point point) const {
  for (const ScrollbarHit part :
       {ScrollbarHit::Button1, ScrollbarHit::Button2, ScrollbarHit::Track1, ScrollbarHit::Track2,
        ScrollbarHit::Thumb}) {
    if (rectOf(part).contains(point)) return part;
  }
  return ScrollbarHit::None;
}

ScrollbarModel::Rect ScrollbarModel::rectOf(ScrollbarHit part) const {
  switch (part) {
    case ScrollbarHit::Button1:
      return Button1Rect();
    case ScrollbarHit::Button2:
      return Button2Rect();
    case ScrollbarHit::Track1:
      return Track1Rect();
    case ScrollbarHit::Track2:
      return Track2Rect();
    case ScrollbarHit::Thumb:
      return ThumbRect();
    case ScrollbarHit::None:
      break;
  }
  return {};
}

int ScrollbarModel::along(Point point) const { return horizontal() ? point.x : point.y; }

ScrollbarModel::Rect ScrollbarModel::clientRect(BarSpan span) const {
  const int across = barThickness();
  return horizontal() ? Rect{span.start, 0, span.end, across}
                      : Rect{0, span.start, across, span.end};
}

}  // namespace cutter::controls
