#pragma once
// SkinScrollBar's properties and the layout of its parts. The setters clamp out-of-range values
// and keep the layout in step; they raise no events and request no painting: SkinScrollBar does
// that around them. Saved properties go through the same clamps, so a bag
// written by hand cannot give an inverted range, an invisible control or a thumb beyond the track.

#include <cstdint>
#include <optional>

#include "cutter/controls/ScrollbarCodes.h"
#include "cutter/controls/ScrollbarGeometry.h"
#include "winport/gdi/Geometry.h"

namespace cutter::controls {

// The stored properties, raw as they come from (and go to) the saved properties.
struct ScrollbarProperties {
  std::int32_t Min = 0;
  std::int32_t Max = 100;
  std::int32_t Value = 0;
  std::int32_t SmallChange = 1;
  std::int32_t LargeChange = 10;
  std::int32_t ChangeDelay = 500;     // ms before auto-repeat begins
  std::int32_t ChangeFrequency = 50;  // ms between auto-repeat steps
  std::int32_t Orientation = static_cast<std::int32_t>(ScrollbarOrientation::Vertical);
  std::int32_t Style = static_cast<std::int32_t>(ScrollbarStyle::Classic);
  bool ShowButtons = true;

  friend bool operator==(const ScrollbarProperties&, const ScrollbarProperties&) = default;
};

inline constexpr std::int32_t kMinimumChangeFrequency = 25;

class ScrollbarModel {
 public:
  using Rect = winport::gdi::Rect;
  using Point = winport::gdi::Point;

  // Defaults and an empty layout (client size 0 x 0).
  ScrollbarModel();

  // --- Properties -------------------------------------------------------------------------
  std::int32_t Min() const { return props_.Min; }
  std::int32_t Max() const { return props_.Max; }
  std::int32_t Value() const { return props_.Value; }
  std::int32_t SmallChange() const { return props_.SmallChange; }
  std::int32_t LargeChange() const { return props_.LargeChange; }
  std::int32_t ChangeDelay() const { return props_.ChangeDelay; }
  std::int32_t ChangeFrequency() const { return props_.ChangeFrequency; }
  ScrollbarOrientation Orientation() const {
    return static_cast<ScrollbarOrientation>(props_.Orientation);
  }
  ScrollbarStyle Style() const { return static_cast<ScrollbarStyle>(props_.Style); }
  bool ShowButtons() const { return props_.ShowButtons; }
  // Max - Min, never negative, 64 bits wide.
  std::int64_t Range() const { return static_cast<std::int64_t>(props_.Max) - props_.Min; }
  const ScrollbarProperties& properties() const { return props_; }

  // Min and Max pull Value inside the new range (the caller raises no Change for that).
  void setMin(std::int32_t min);
  void setMax(std::int32_t max);
  // Returns whether Value differs from before.
  bool setValue(std::int32_t value);
  void setSmallChange(std::int32_t smallChange);
  void setLargeChange(std::int32_t largeChange);
  void setChangeDelay(std::int32_t milliseconds);
  void setChangeFrequency(std::int32_t milliseconds);
  void setOrientation(std::int32_t orientation);
  void setStyle(std::int32_t style);
  void setShowButtons(bool showButtons);
  // Every property at once, each clamped as its setter clamps, then a full layout.
  void load(const ScrollbarProperties& stored);

  // --- Layout -----------------------------------------------------------------------------
  // A new client size, then Relayout.
  void setClientSize(int width, int height);
  // Buttons, thumb length, thumb position, track pieces.
  void Relayout();

  Rect Button1Rect() const { return clientRect(buttons_.button1); }
  Rect Button2Rect() const { return clientRect(buttons_.button2); }
  Rect Track1Rect() const { return trackRect(track_.track1); }
  Rect Track2Rect() const { return trackRect(track_.track2); }
  Rect ThumbRect() const { return trackRect(track_.thumb); }
  Rect ShortTrackRect() const {
    return buttons_.hasShortTrack ? clientRect(buttons_.shortTrack) : Rect{};
  }
  bool HasTrack() const { return buttons_.hasTrack; }
  bool HasShortTrack() const { return buttons_.hasShortTrack; }
  std::int32_t ThumbPos() const { return thumbPos_; }
  std::int32_t ThumbLength() const { return thumbLength_; }
  // The client area enlarged by 25 pixels at each end along the bar and 250 at each side across.
  Rect DragRect() const;

  // The part under a client point; the short track is never hit.
  ScrollbarHit HitTest(Point point) const;
  // The rectangle of a part that can be hit (empty for None).
  Rect rectOf(ScrollbarHit part) const;
  // A point's coordinate along the bar.
  int along(Point point) const;

  // --- Moves made by the input handling -----------------------------------------------------
  // Value moved by delta and kept within [Min, Max]; the thumb follows. Returns whether it changed.
  bool stepBy(std::int64_t delta);
  // Places the thumb at thumbPos kept within the track and sets Value to what that place stands
  // for. When the thumb fills the whole track no place stands for a value and Value stays.
  void dragThumbTo(std::int32_t thumbPos);
  // Puts the thumb exactly where Value belongs.
  void placeThumbAtValue();

 private:
  void CalcButtonRects();
  void CalcThumbLength();
  void ThumbPosFromValue();
  void CalcTrackRects();
  // Thumb length, position and track pieces after a change of the range or the steps.
  void recalcThumb();

  Rect clientRect(BarSpan span) const;
  Rect trackRect(BarSpan span) const { return buttons_.hasTrack ? clientRect(span) : Rect{}; }
  bool horizontal() const { return Orientation() == ScrollbarOrientation::Horizontal; }
  int barLength() const { return horizontal() ? width_ : height_; }
  int barThickness() const { return horizontal() ? height_ : width_; }

  ScrollbarProperties props_;
  int width_ = 0;
  int height_ = 0;
  ButtonLayout buttons_;
  TrackLayout track_;
  std::int32_t thumbLength_ = 0;
  std::int32_t thumbPos_ = 0;
};

}  // namespace cutter::controls
