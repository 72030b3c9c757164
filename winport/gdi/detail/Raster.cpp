#include "winport/gdi/detail/Raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace winport::gdi::detail {
namespace {

// Leftmost offset from the left edge of an ellipse w wide and h high that is inside on row j
// (0-based from the top), or -1 when the row holds no pixel. Worked in doubled coordinates
// around the centre so that everything stays integral.
int ellipseInset(int w, int h, int j) {
  const std::int64_t W = w;
  const std::int64_t H = h;
  const std::int64_t py = 2 * static_cast<std::int64_t>(j) + 1 - H;
  const std::int64_t room = W * W * H * H - py * py * W * W;
  if (room < 0) return -1;
  // Largest |px| (px has the parity of w - 1) with px^2 * H^2 <= room.
  for (int x = 0; 2 * x < w; ++x) {
    const std::int64_t px = 2 * static_cast<std::int64_t>(x) + 1 - W;
    if (px * px * H * H <= room) return x;
  }
  return -1;
}

}  // namespace

std::vector<Span> ellipseSpans(const Rect& r) {
  std::vector<Span> spans;
  if (r.isEmpty()) return spans;
  const int w = r.width();
  const int h = r.height();
  for (int j = 0; j < h; ++j) {
    const int inset = ellipseInset(w, h, j);
    if (inset >= 0) spans.push_back({r.top + j, r.left + inset, r.right - inset});
  }
  return spans;
}

std::vector<Span> roundRectSpans(const Rect& r, int ellipseWidth, int ellipseHeight) {
  std::vector<Span> spans;
  if (r.isEmpty()) return spans;
  const int ew = std::min(std::abs(ellipseWidth), r.width());
  const int eh = std::min(std::abs(ellipseHeight), r.height());
  const bool square = ew < 2 || eh < 2;
  const int h = r.height();
  for (int j = 0; j < h; ++j) {
    int inset = 0;
    if (!square) {
      // Rows of the top corners count from the top, those of the bottom corners from the
      // bottom; the rows in between are full.
      const int fromTop = j;
      const int fromBottom = h - 1 - j;
      const int cornerRow = std::min(fromTop, fromBottom);
      if (cornerRow < eh / 2) {
        const int row = fromTop <= fromBottom ? fromTop : eh - 1 - fromBottom;
        inset = ellipseInset(ew, eh, row);
      }
    }
    if (inset >= 0 && 2 * inset < r.width()) {
      spans.push_back({r.top + j, r.left + inset, r.right - inset});
    }
  }
  return spans;
}

void forEachLinePixel(Point from, Point to, const std::function<void(int, int)>& plot) {
  const int dx = to.x - from.x;
  const int dy = to.y - from.y;
  const int adx = std::abs(dx);
  const int ady = std::abs(dy);
  const int sx = dx < 0 ? -1 : 1;
  const int sy = dy < 0 ? -1 : 1;
  const int major = std::max(adx, ady);
  for (int i = 0; i < major; ++i) {
    // The minor offset of step i is i * minor / major rounded, ties towards the start.
    if (adx >= ady) {
      const std::int64_t off = (2 * static_cast<std::int64_t>(i) * ady + adx - 1) / (2 * adx);
      plot(from.x + sx * i, from.y + sy * static_cast<int>(off));
    } else {
      const std::int64_t off = (2 * static_cast<std::int64_t>(i) * adx + ady - 1) / (2 * ady);
      plot(from.x + sx * static_cast<int>(off), from.y + sy * i);
    }
  }
}

}  // namespace winport::gdi::detail
