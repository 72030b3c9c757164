#include "cutter/controls/GradientFrameGradient.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "cutter/controls/GradientFrameError.h"

namespace cutter::controls {

namespace {

std::uint32_t channel(std::uint32_t colour, int shift) { return (colour >> shift) & 0xFFu; }

}  // namespace

std::int32_t roundToInt32(double value) {
  const double rounded = std::nearbyint(value);
  if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min() ||
      rounded > std::numeric_limits<std::int32_t>::max())
    throw GradientFrameError::overflow();
  return static_cast<std::int32_t>(rounded);
}

int normaliseGradientAngle(float zAngle) {
  int a = roundToInt32(zAngle) % 360;
  if (a < 0) a += 360;
  return a;
}

std::uint32_t gradientColour(std::uint32_t col1, std::uint32_t col2, std::int32_t i,
                             std::int32_t n) {
  // A one-pixel extent has nothing to blend towards: its single line takes the first colour.
  if (n == 0) return col1 & 0xFFFFFFu;
  const float t = static_cast<float>(static_cast<double>(i) / n);
  const float u = 1.0f - t;
  std::uint32_t entry = 0;
  for (int shift : {0, 8, 16}) {
    const double mixed = channel(col2, shift) * static_cast<double>(t) +
                         channel(col1, shift) * static_cast<double>(u);
    entry |= static_cast<std::uint32_t>(std::nearbyint(mixed)) << shift;
  }
  return entry;
}

GradientPlan::GradientPlan(std::int32_t width, std::int32_t height, std::uint32_t col1,
                           std::uint32_t col2, float zAngle)
    : col1_(col1), col2_(col2) {
  const int a = normaliseGradientAngle(zAngle);
  const int q = a / 90;
  steep_ = (a >= 45 && a < 135) || (a >= 225 && a < 315);
  const double pi = 4.0 * std::atan(1.0);
  const float r = static_cast<float>(a * pi / 180.0);
  const double slope = std::fabs(std::tan(static_cast<double>(r)));

  // Along the gradient there are n + 1 lines; d is how far each line leans across it.
  d_ = steep_ ? roundToInt32(height / slope) : roundToInt32(slope * width);
  const std::int64_t extent = steep_ ? width : height;
  const std::int64_t n = static_cast<std::int64_t>(d_) + extent - 1;
  if (n < 0) throw GradientFrameError::subscriptOutOfRange();  // no line at all
  if (n > std::numeric_limits<std::int32_t>::max()) throw GradientFrameError::overflow();
  n_ = static_cast<std::int32_t>(n);

  rising_ = steep_ ? (q == 0 || q == 1) : (q == 0 || q == 3);
  // Lines start on the far edge when q is even; a one-pixel side has no far edge to start from.
  // The far edge of a side of -2^31 pixels is no 32-bit number: that overflows.
  const std::int32_t across = steep_ ? height : width;
  start_ = q % 2 == 1 ? 0 : roundToInt32(static_cast<double>(across) - 1);
  end_ = start_ == 0 ? across : -1;
}

GradientLine GradientPlan::line(std::int32_t k) const {
  // k - d runs from -d to the extent less one, so it fits 32 bits whenever n does.
  const std::int32_t along = k - d_;
  const std::uint32_t colour = gradientColour(col1_, col2_, rising_ ? k : n_ - k, n_);
  if (steep_) return {along, start_, k, end_, colour};
  return {start_, along, end_, k, colour};
}

std::int64_t GradientPlan::linesReaching(int surfaceWidth, int surfaceHeight) const {
  const int alongSize = steep_ ? surfaceWidth : surfaceHeight;
  const int acrossSize = steep_ ? surfaceHeight : surfaceWidth;
  if (std::max(start_, end_) < 0 || std::min(start_, end_) >= acrossSize) return 0;
  // Line k covers k - max(d, 0) to k - min(d, 0) along the gradient. Its far end is never
  // before the surface (k >= 0), and later lines lie further on, so the lines that reach the
  // surface are the first ones, up to the last whose near end k - max(d, 0) is still on it.
  const std::int64_t lastReaching = static_cast<std::int64_t>(alongSize) - 1 + std::max(d_, 0);
  return std::min<std::int64_t>(n_, lastReaching) + 1;
}

}  // namespace cutter::controls
