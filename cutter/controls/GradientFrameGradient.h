#pragma once
// The line plan behind GradientFrame::DrawGradient: which lines cover the rectangle, in which order,
// and the colour of each. Kept apart from the drawing so the plan can be checked as numbers.

#include <cstdint>
#include <vector>

namespace cutter::controls {

// One solid one-pixel line; its end point is not drawn (the pen rule of LineTo).
struct GradientLine {
    int x1, y1, x2, y2;
    std::uint32_t colour; // 0x00BBGGRR
};

// A real number as a 32-bit integer, rounded halves to even. Throws GradientFrameError (overflow)
// when it does not fit.
std::int32_t roundToInt32(double value);

// The angle as the gradient uses it: rounded halves to even, then brought into 0..359.
// Throws GradientFrameError (overflow) when the angle is not a finite 32-bit number.
int normaliseGradientAngle(float zAngle);

// The n + 1 colours from col1 (entry 0) to col2 (entry n), channel by channel. Only the three low
// bytes of each colour count. A one-entry table (n = 0) holds col1 alone; n < 0 throws GradientFrameError.
std::vector<std::uint32_t> gradientColourTable(std::uint32_t col1, std::uint32_t col2, int n);

// The lines, in drawing order, that cover (0, 0)-(width, height) at the given angle. Lines are not
// clipped to the rectangle: they run up to d pixels past two of its edges.
std::vector<GradientLine> planGradient(std::int32_t width, std::int32_t height, std::uint32_t col1,
                                       std::uint32_t col2, float zAngle);

} // namespace cutter::controls
