/*
 * Builds Region values from Raster's per-row spans, or from one QRect for a plain rectangle, and
 * maps each combine mode onto the matching QRegion operation. Queries read back QRegion's bounding
 * rectangle and rectangle list as Rect values.
 */
#include "winport/gdi/Region.h"

#include "winport/gdi/detail/Raster.h"

namespace winport::gdi {
namespace {

// Each span becomes a QRect one pixel high, e.g. y 5, columns [2, 7) gives QRect(2, 5, 5, 1).
QRegion fromSpans(const std::vector<detail::Span>& spans) {
  QRegion region;
  for (const auto& span : spans) region += QRect(span.left, span.y, span.right - span.left, 1);
  return region;
}

}  // namespace

Region Region::rectangle(const Rect& r) {
  // An empty or inverted rectangle gives the empty region.
  if (r.isEmpty()) return {};
  return Region(QRegion(r.toQRect()));
}

Region Region::roundRectangle(const Rect& r, int ellipseWidth, int ellipseHeight) {
  // {0, 0, 10, 10} becomes {0, 0, 9, 9}, so the shape covers 9 x 9 pixels.
  const Rect shrunk{r.left, r.top, r.right - 1, r.bottom - 1};
  return Region(fromSpans(detail::roundRectSpans(shrunk, ellipseWidth, ellipseHeight)));
}

Region Region::ellipse(const Rect& r) { return Region(fromSpans(detail::ellipseSpans(r))); }

Region Region::combined(const Region& other, RegionCombine how) const {
  switch (how) {
    case RegionCombine::And:
      return Region(region_.intersected(other.region_));
    case RegionCombine::Or:
      return Region(region_.united(other.region_));
    case RegionCombine::Xor:
      return Region(region_.xored(other.region_));
    case RegionCombine::Diff:
      return Region(region_.subtracted(other.region_));
  }
  // Reached only for a value outside the four enumerators.
  return {};
}

Rect Region::boundingBox() const {
  const QRect box = region_.boundingRect();
  // An empty region maps to the all-zero Rect.
  if (box.isEmpty()) return {};
  return Rect::fromSize(box.x(), box.y(), box.width(), box.height());
}

std::vector<Rect> Region::rects() const {
  std::vector<Rect> out;
  for (const QRect& r : region_) out.push_back(Rect::fromSize(r.x(), r.y(), r.width(), r.height()));
  return out;
}

}  // namespace winport::gdi
