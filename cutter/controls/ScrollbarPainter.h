#pragma once
// SkinScrollBar's paint routine: every part drawn anew, in a fixed order, in the classic, flat or
// themed look, or handed to the owner one part at a time. Nothing is erased first and no state is
// kept between paints except the track brush the control owns.

#include <functional>

#include "cutter/controls/ScrollbarCodes.h"
#include "cutter/controls/ScrollbarInput.h"
#include "cutter/controls/ScrollbarModel.h"
#include "winport/gdi/Brush.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/gdi/Edges.h"
#include "winport/ui/WindowHandle.h"

namespace cutter::controls {

// What a paint reads of the control.
struct ScrollbarPaintSource {
  const ScrollbarModel& model;
  const ScrollbarPartFlags& flags;
  bool enabled;
  bool isThemed;                          // the Luna style is active (themed style honoured)
  const winport::gdi::Brush& trackBrush;  // the checkerboard of the classic and flat tracks
  winport::ui::WindowHandle window;       // whose theme data themed parts use
};

// One owner-draw request: the part's rectangle (right and bottom excluded), part and state.
using OwnerDrawRequest =
    std::function<void(winport::gdi::DeviceContext& dc, const winport::gdi::Rect& rect,
                       ScrollbarPart part, ScrollbarState state)>;

// Buttons first, then (with a track) the two track pieces and the thumb, then the short track.
void PaintParts(winport::gdi::DeviceContext& dc, const ScrollbarPaintSource& source,
                const OwnerDrawRequest& ownerDraw);

// One flat arrow button: plain, inverted when pressed, or with the arrow in the highlight colour
// on the shadow colour when hot.
void DrawFlatButton(winport::gdi::DeviceContext& dc, const winport::gdi::Rect& rect,
                    winport::gdi::ScrollArrow arrow, ScrollbarState state);

// The 50 % checkerboard: pattern bit 1 takes the context's background colour, bit 0 its text
// colour, so a fresh context gives white where x + y is even and black where it is odd.
winport::gdi::Brush CreateTrackBrush();

}  // namespace cutter::controls
