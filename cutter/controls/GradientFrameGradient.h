#pragma once
// The line plan behind GradientFrame::DrawGradient: which lines cover the rectangle, in which
// order, and the colour of each. Kept apart from the drawing so the plan can be checked as numbers.

#include <cstdint>

namespace cutter::controls {

// One solid one-pixel line; its end point is not drawn (the pen rule of LineTo).
struct GradientLine {
  int x1, y1, x2, y2;
  std::uint32_t colour;  // 0x00BBGGRR
};

// A real number as a 32-bit integer, rounded halves to even. Throws GradientFrameError (overflow)
// when it does not fit.
std::int32_t roundToInt32(double value);

// The angle as the gradient uses it: rounded halves to even, then brought into 0..359.
// Throws GradientFrameError (overflow) when the angle is not a finite 32-bit number.
int normaliseGradientAngle(float zAngle);

// Entry i of the n + 1 colours from col1 (entry 0) to col2 (entry n), channel by channel. Only the
// three low bytes of each colour count. With n = 0 the one entry is col1.
std::uint32_t gradientColour(std::uint32_t col1, std::uint32_t col2, std::int32_t i,
                             std::int32_t n);

// The lines, in drawing order, that cover (0, 0)-(width, height) at the given angle. Lines are not
// clipped to the rectangle: they run up to d pixels past two of its edges. Each line is worked
// out when asked for, so an extent of any size costs no memory.
class GradientPlan {
 public:
  // Throws GradientFrameError before anything is drawn: overflow for numbers beyond 32 bits,
  // subscript out of range for an empty extent along the gradient.
  GradientPlan(std::int32_t width, std::int32_t height, std::uint32_t col1, std::uint32_t col2,
               float zAngle);

  // Line k of the plan, counted from 0 in drawing order.
  GradientLine line(std::int32_t k) const;
  // How many of the first lines can put a pixel on a surface of the given size: the lines
  // after them lie wholly beyond it, and so do all lines when their run across misses it.
  std::int64_t linesReaching(int surfaceWidth, int surfaceHeight) const;

 private:
  bool steep_;
  bool rising_;         // colour index rises with the line number
  std::int32_t d_;      // how far each line leans across the gradient
  std::int32_t n_;      // the last line's number
  std::int32_t start_;  // where each line starts across the gradient
  std::int32_t end_;    // and where it ends (not drawn)
  std::uint32_t col1_;
  std::uint32_t col2_;
};

}  // namespace cutter::controls
