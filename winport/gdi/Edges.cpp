#include "winport/gdi/Edges.h"

#include "winport/gdi/SystemColours.h"

namespace winport::gdi {
namespace {

// One ring of an edge: each side is a full row or column of r. The top and left sides go down
// first in the top-left colour, then the bottom and right sides in the bottom-right colour, so
// where both are drawn the top-right and bottom-left corners show the darker colour, as classic
// buttons do; a top side without a right side keeps its last pixel light.
// Returns the rectangle left inside the sides that were drawn.
Rect drawRing(DeviceContext& dc, const Rect& r, BorderFlags sides, SystemColour topLeft,
              SystemColour bottomRight) {
  const Brush light = Brush::system(topLeft);
  const Brush dark = Brush::system(bottomRight);
  if (sides & BorderFlag::Top) dc.fillRect({r.left, r.top, r.right, r.top + 1}, light);
  if (sides & BorderFlag::Left) dc.fillRect({r.left, r.top, r.left + 1, r.bottom}, light);
  if (sides & BorderFlag::Right) dc.fillRect({r.right - 1, r.top, r.right, r.bottom}, dark);
  if (sides & BorderFlag::Bottom) dc.fillRect({r.left, r.bottom - 1, r.right, r.bottom}, dark);
  Rect inside = r;
  if (sides & BorderFlag::Left) ++inside.left;
  if (sides & BorderFlag::Top) ++inside.top;
  if (sides & BorderFlag::Right) --inside.right;
  if (sides & BorderFlag::Bottom) --inside.bottom;
  return inside;
}

}  // namespace

bool drawEdge(DeviceContext& dc, const Rect& r, EdgeFlags edge, BorderFlags borders) {
  if (r.isEmpty()) return false;
  Rect inside = r;
  if (borders & BorderFlag::Flat) {
    // Flat: the outer ring in the shadow colour, the inner ring in the face colour.
    if (edge & (EdgeFlag::RaisedOuter | EdgeFlag::SunkenOuter)) {
      inside =
          drawRing(dc, inside, borders, SystemColour::ButtonShadow, SystemColour::ButtonShadow);
    }
    if (edge & (EdgeFlag::RaisedInner | EdgeFlag::SunkenInner)) {
      inside = drawRing(dc, inside, borders, SystemColour::ButtonFace, SystemColour::ButtonFace);
    }
  } else {
    if (edge & EdgeFlag::RaisedOuter) {
      inside = drawRing(dc, inside, borders, SystemColour::Light3D, SystemColour::DarkShadow3D);
    } else if (edge & EdgeFlag::SunkenOuter) {
      inside =
          drawRing(dc, inside, borders, SystemColour::ButtonShadow, SystemColour::ButtonHighlight);
    }
    if (edge & EdgeFlag::RaisedInner) {
      inside =
          drawRing(dc, inside, borders, SystemColour::ButtonHighlight, SystemColour::ButtonShadow);
    } else if (edge & EdgeFlag::SunkenInner) {
      inside = drawRing(dc, inside, borders, SystemColour::DarkShadow3D, SystemColour::Light3D);
    }
  }
  if (borders & BorderFlag::Middle) dc.fillRect(inside, Brush::system(SystemColour::ButtonFace));
  return true;
}

}  // namespace winport::gdi
