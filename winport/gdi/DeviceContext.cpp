/*
 * Implements drawing by resolving a Surface on every call: the borrowed window image if there is
 * one, else the selected bitmap's store. Every fill goes through fillArea, which clips to the
 * surface and asks a BrushPainter for each pixel's colour. Lines write single pixels or pen-sized
 * squares. Rectangle and ellipse fill the area inside the pen ring with the brush and paint the
 * ring with a solid brush of the pen colour. Setters and selectObject swap state and return the
 * old value.
 */
#include "winport/gdi/DeviceContext.h"

#include <algorithm>
#include <utility>

#include "winport/gdi/detail/BitmapStore.h"
#include "winport/gdi/detail/Raster.h"
#include "winport/gdi/detail/Surface.h"

namespace winport::gdi {
namespace {

using detail::Span;
using detail::Surface;

// What one brush paints at (x, y) of a context with these text and background colours.
struct BrushPainter {
  const Brush& brush;
  Colour text;
  Colour back;

  Colour at(int x, int y) const {
    // Solid and System brushes give one colour for every pixel; a System brush reads the table on
    // each call.
    if (brush.kind() != Brush::Kind::Pattern) return brush.colour();
    // The pattern is aligned to the context's origin.
    return brush.patternBit(x, y) ? back : text;
  }
};

// Spans are half-open [left, right); a row outside the surface is dropped and the span is clamped
// to 0..width, so callers may pass spans that run off the surface.
void fillSpan(const Surface& s, const Span& span, const BrushPainter& paint) {
  if (span.y < 0 || span.y >= s.height) return;
  const int left = std::max(span.left, 0);
  const int right = std::min(span.right, s.width);
  for (int x = left; x < right; ++x) s.setPixel(x, span.y, paint.at(x, span.y));
}

void fillArea(const Surface& s, const Rect& r, const BrushPainter& paint) {
  // A null brush paints nothing, which is how rectangle leaves its interior untouched.
  if (paint.brush.isNull()) return;
  const Rect clipped = r.intersected(s.bounds());
  if (clipped.isEmpty()) return;
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    fillSpan(s, {y, clipped.left, clipped.right}, paint);
  }
}

// The ring between `outer` and `inner` (a rectangle frame of any thickness).
void fillFrame(const Surface& s, const Rect& outer, const Rect& inner, const BrushPainter& paint) {
  // When a wide pen leaves no interior, the whole outer rectangle is ring.
  if (inner.isEmpty()) {
    fillArea(s, outer, paint);
    return;
  }
  // The top and bottom bands take the full outer width; the side bands span only inner.top to
  // inner.bottom, so no pixel is painted twice.
  fillArea(s, {outer.left, outer.top, outer.right, inner.top}, paint);
  fillArea(s, {outer.left, inner.bottom, outer.right, outer.bottom}, paint);
  fillArea(s, {outer.left, inner.top, inner.left, inner.bottom}, paint);
  fillArea(s, {inner.right, inner.top, outer.right, inner.bottom}, paint);
}

// A pen of width w centred on the edge of r covers r grown by w / 2 and shrunk by w from there.
Rect penOuter(const Rect& r, int penWidth) { return r.inflated(penWidth / 2, penWidth / 2); }
// Width 1: the outer rectangle is r and the inner is r shrunk by 1, so the outline lies inside r.
// Width 3: the outer is r grown by 1 and the inner is r shrunk by 2.
Rect penInner(const Rect& r, int penWidth) {
  return penOuter(r, penWidth).inflated(-penWidth, -penWidth);
}

}  // namespace

// The returned surface is discarded; the call prepares the image before any drawing.
DeviceContext::DeviceContext(QImage& surface) : borrowed_(&surface) { detail::surfaceOf(surface); }

DeviceContext::DeviceContext(QImage* borrowed, Bitmap bitmap)
    : borrowed_(borrowed), bitmap_(std::move(bitmap)) {}

DeviceContext DeviceContext::createMemory() {
  return DeviceContext(nullptr, Bitmap::createMonochrome(1, 1));
}

DeviceContext::DeviceContext(DeviceContext&&) noexcept = default;
DeviceContext& DeviceContext::operator=(DeviceContext&&) noexcept = default;
DeviceContext::~DeviceContext() = default;

// Resolved anew each time, so a newly selected bitmap takes effect at once; with neither an image
// nor a store, a default Surface is returned.
detail::Surface DeviceContext::surface() const {
  if (borrowed_ != nullptr) return detail::surfaceOf(*borrowed_);
  if (bitmap_.store_) return bitmap_.store_->surface();
  return {};
}

int DeviceContext::width() const { return surface().width; }
int DeviceContext::height() const { return surface().height; }
bool DeviceContext::isMonochrome() const { return surface().format == detail::PixelFormat::Mono; }

Colour DeviceContext::setTextColour(Colour c) { return std::exchange(textColour_, c); }
Colour DeviceContext::setBackColour(Colour c) { return std::exchange(backColour_, c); }
BackMode DeviceContext::setBackMode(BackMode m) { return std::exchange(backMode_, m); }

Pen DeviceContext::selectObject(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DeviceContext::selectObject(const Brush& brush) { return std::exchange(brush_, brush); }
Font DeviceContext::selectObject(const Font& font) { return std::exchange(font_, font); }

Bitmap DeviceContext::selectObject(const Bitmap& bitmap) {
  // Window contexts and null bitmaps leave the current selection in place.
  if (borrowed_ != nullptr || bitmap.isNull()) return {};
  return std::exchange(bitmap_, bitmap);
}

Point DeviceContext::moveTo(Point p) { return std::exchange(position_, p); }

void DeviceContext::lineTo(Point p) {
  const Surface s = surface();
  const Colour colour = pen_.colour();
  const int w = pen_.width();
  // One-pixel pens write the colour directly; wider pens go through fillArea with a solid brush,
  // so they are clipped like fills.
  const Brush solid = Brush::solid(colour);
  const BrushPainter paint{solid, textColour_, backColour_};
  detail::forEachLinePixel(position_, p, [&](int x, int y) {
    if (w == 1) {
      if (s.inside(x, y)) s.setPixel(x, y, colour);
    } else {
      // Wide pens stamp a w x w square centred on each pixel of the line.
      fillArea(s, Rect::fromSize(x - w / 2, y - w / 2, w, w), paint);
    }
  });
  // The position moves to the end point, so successive lineTo calls chain.
  position_ = p;
}

void DeviceContext::polyline(std::span<const Point> points) {
  // Each segment sets its own start point, and the saved position is restored afterwards; fewer
  // than two points draw nothing.
  const Point saved = position_;
  for (std::size_t i = 1; i < points.size(); ++i) {
    position_ = points[i - 1];
    lineTo(points[i]);
  }
  position_ = saved;
}

void DeviceContext::fillRect(const Rect& r, const Brush& brush) {
  fillArea(surface(), r, {brush, textColour_, backColour_});
}

void DeviceContext::frameRect(const Rect& r, const Brush& brush) {
  if (r.isEmpty()) return;
  fillFrame(surface(), r, r.inflated(-1, -1), {brush, textColour_, backColour_});
}

void DeviceContext::fillRegion(const Region& region, const Brush& brush) {
  const Surface s = surface();
  const BrushPainter paint{brush, textColour_, backColour_};
  for (const Rect& r : region.rects()) fillArea(s, r, paint);
}

void DeviceContext::rectangle(const Rect& r) {
  if (r.isEmpty()) return;
  const Surface s = surface();
  const Rect inner = penInner(r, pen_.width());
  // The brush fills only inside the ring; the ring always takes the pen colour, whatever brush is
  // selected.
  fillArea(s, inner, {brush_, textColour_, backColour_});
  const Brush penBrush = Brush::solid(pen_.colour());
  fillFrame(s, penOuter(r, pen_.width()), inner, {penBrush, textColour_, backColour_});
}

void DeviceContext::ellipse(const Rect& r) {
  if (r.isEmpty()) return;
  const Surface s = surface();
  const Rect innerRect = penInner(r, pen_.width());
  // Spans of the grown and shrunk ellipses; each outer row is matched with the inner span on the
  // same y by a linear search.
  const std::vector<Span> outer = detail::ellipseSpans(penOuter(r, pen_.width()));
  const std::vector<Span> inner = detail::ellipseSpans(innerRect);
  const BrushPainter fill{brush_, textColour_, backColour_};
  const Brush penBrush = Brush::solid(pen_.colour());
  const BrushPainter outline{penBrush, textColour_, backColour_};
  for (const Span& o : outer) {
    const auto in =
        std::find_if(inner.begin(), inner.end(), [&](const Span& i) { return i.y == o.y; });
    // Rows with no inner span, the top and bottom caps, are outline from end to end.
    if (in == inner.end()) {
      fillSpan(s, o, outline);
      continue;
    }
    if (!brush_.isNull()) fillSpan(s, *in, fill);
    // The outline covers from the outer left to the inner left, and from the inner right to the
    // outer right.
    fillSpan(s, {o.y, o.left, in->left}, outline);
    fillSpan(s, {o.y, in->right, o.right}, outline);
  }
}

Colour DeviceContext::setPixel(Point p, Colour c) {
  const Surface s = surface();
  if (!s.inside(p.x, p.y)) return invalidColour;
  s.setPixel(p.x, p.y, c);
  // Returns what the surface holds after the write, not c itself.
  return s.pixel(p.x, p.y);
}

Colour DeviceContext::getPixel(Point p) const {
  const Surface s = surface();
  if (!s.inside(p.x, p.y)) return invalidColour;
  return s.pixel(p.x, p.y);
}

void DeviceContext::invertRect(const Rect& r) {
  const Surface s = surface();
  const Rect clipped = r.intersected(s.bounds());
  if (clipped.isEmpty()) return;
  for (int y = clipped.top; y < clipped.bottom; ++y) {
    for (int x = clipped.left; x < clipped.right; ++x) {
      // Inverts the three colour bytes and clears the high byte: 0x00123456 becomes 0x00EDCBA9.
      s.setPixel(x, y, ~s.pixel(x, y) & 0x00FFFFFF);
    }
  }
}

void DeviceContext::drawFocusRect(const Rect& r) {
  if (r.isEmpty()) return;
  const Surface s = surface();
  // Every pixel of the border is visited once; the dots are the pixels with x + y even, so
  // the dotting follows the context's origin like a pattern brush.
  const auto invertDot = [&](int x, int y) {
    // Parity uses absolute coordinates: (0, 0) is inverted, (1, 0) is not.
    if (((x + y) & 1) == 0 && s.inside(x, y)) s.setPixel(x, y, ~s.pixel(x, y) & 0x00FFFFFF);
  };
  for (int x = r.left; x < r.right; ++x) {
    invertDot(x, r.top);
    // The bottom row is visited only when it differs from the top row, so a one-row rectangle is
    // not inverted twice and undone; the side loop skips both corner rows for the same reason.
    if (r.bottom - 1 > r.top) invertDot(x, r.bottom - 1);
  }
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    invertDot(r.left, y);
    if (r.right - 1 > r.left) invertDot(r.right - 1, y);
  }
}

}  // namespace winport::gdi
