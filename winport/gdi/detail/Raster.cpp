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

// The insets of the top eh / 2 rows of an ew x eh ellipse (both at least 2) whose outline is
// traced by the midpoint algorithm, as rounded corners are cut: the outline runs through the
// centres of the outermost pixels, a row's inset is the column of its leftmost outline pixel.
// Worked in doubled coordinates around the centre (radii a = ew - 1 and b = eh - 1 there) so
// that everything stays integral for even and odd sizes alike; the products of four
// coordinates need 128 bits.
std::vector<int> cornerInsets(int ew, int eh) {
  __extension__ using Wide = __int128;
  const std::int64_t a = ew - 1;
  const std::int64_t b = eh - 1;
  const Wide aa = Wide{a} * a;
  const Wide bb = Wide{b} * b;
  // Positive when (u, v) lies outside the ellipse.
  const auto outside = [&](std::int64_t u, std::int64_t v) {
    return Wide{u} * u * bb + Wide{v} * v * aa - aa * bb;
  };
  std::vector<std::int64_t> reach(static_cast<std::size_t>(eh / 2), -1);
  std::int64_t u = a & 1;
  std::int64_t v = b;
  const auto note = [&] {
    const auto row = static_cast<std::size_t>((b - v) / 2);
    if (row < reach.size()) reach[row] = std::max(reach[row], u);
  };
  note();
  // Where the outline is flatter than 45 degrees it advances a column at a time and drops a
  // row when the midpoint below the next column is outside.
  while (bb * u < aa * v) {
    const bool dropRow = outside(u + 2, v - 1) > 0;
    u += 2;
    if (dropRow) v -= 2;
    note();
  }
  // Steeper: a row at a time, moving out a column when the midpoint beside it is inside.
  while (v > 1) {
    const bool moveOut = outside(u + 1, v - 2) < 0;
    v -= 2;
    if (moveOut) u += 2;
    note();
  }
  std::vector<int> insets;
  for (const std::int64_t farthest : reach)
    insets.push_back(static_cast<int>((a - std::min(farthest, a)) / 2));
  return insets;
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
  const std::vector<int> insets = square ? std::vector<int>{} : cornerInsets(ew, eh);
  const int h = r.height();
  for (int j = 0; j < h; ++j) {
    // Rows of the top corners count from the top, those of the bottom corners from the
    // bottom; the rows in between are full.
    const std::size_t cornerRow = static_cast<std::size_t>(std::min(j, h - 1 - j));
    const int inset = cornerRow < insets.size() ? insets[cornerRow] : 0;
    if (2 * inset < r.width()) spans.push_back({r.top + j, r.left + inset, r.right - inset});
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
