#include "cutter/controls/GradientFrameGradient.h"

#include "cutter/controls/GradientFrameError.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace cutter::controls {

namespace {

std::uint32_t channel(std::uint32_t colour, int shift) { return (colour >> shift) & 0xFFu; }

} // namespace

std::int32_t roundToInt32(double value)
{
    const double rounded = std::nearbyint(value);
    if (!std::isfinite(rounded) || rounded < std::numeric_limits<std::int32_t>::min()
        || rounded > std::numeric_limits<std::int32_t>::max())
        throw GradientFrameError::overflow();
    return static_cast<std::int32_t>(rounded);
}

int normaliseGradientAngle(float zAngle)
{
    int a = roundToInt32(zAngle) % 360;
    if (a < 0)
        a += 360;
    return a;
}

std::vector<std::uint32_t> gradientColourTable(std::uint32_t col1, std::uint32_t col2, int n)
{
    if (n < 0)
        throw GradientFrameError::subscriptOutOfRange();
    std::vector<std::uint32_t> table;
    table.reserve(static_cast<std::size_t>(n) + 1);
    if (n == 0) {
        // A one-pixel extent has nothing to blend towards: its single line takes the first colour.
        table.push_back(col1 & 0xFFFFFFu);
        return table;
    }
    for (int i = 0; i <= n; ++i) {
        const float t = static_cast<float>(static_cast<double>(i) / n);
        const float u = 1.0f - t;
        std::uint32_t entry = 0;
        for (int shift : {0, 8, 16}) {
            const double mixed = channel(col2, shift) * static_cast<double>(t)
                                 + channel(col1, shift) * static_cast<double>(u);
            entry |= static_cast<std::uint32_t>(std::nearbyint(mixed)) << shift;
        }
        table.push_back(entry);
    }
    return table;
}

std::vector<GradientLine> planGradient(std::int32_t width, std::int32_t height, std::uint32_t col1,
                                       std::uint32_t col2, float zAngle)
{
    const int a = normaliseGradientAngle(zAngle);
    const int q = a / 90;
    const bool steep = (a >= 45 && a < 135) || (a >= 225 && a < 315);
    const bool qOdd = q % 2 == 1;
    const double pi = 4.0 * std::atan(1.0);
    const float r = static_cast<float>(a * pi / 180.0);
    const double slope = std::fabs(std::tan(static_cast<double>(r)));

    // Along the gradient there are n + 1 lines; d is how far each line leans across it.
    const std::int32_t d = steep ? roundToInt32(height / slope)
                                 : roundToInt32(slope * width);
    const std::int64_t extent = steep ? width : height;
    const std::int64_t n64 = static_cast<std::int64_t>(d) + extent - 1;
    if (n64 > std::numeric_limits<std::int32_t>::max())
        throw GradientFrameError::overflow();
    const int n = static_cast<int>(n64);
    const std::vector<std::uint32_t> colours = gradientColourTable(col1, col2, n);

    const bool rising = steep ? (q == 0 || q == 1) : (q == 0 || q == 3);
    // Lines start on the far edge when q is even; a one-pixel side has no far edge to start from.
    // The far edge of a side of -2^31 pixels is no 32-bit number: that overflows.
    const std::int32_t across = steep ? height : width;
    const std::int32_t start = qOdd ? 0 : roundToInt32(static_cast<double>(across) - 1);
    const std::int32_t end = start == 0 ? across : -1;

    std::vector<GradientLine> lines;
    lines.reserve(colours.size());
    for (int k = 0; k <= n; ++k) {
        const int along = k - d;
        const std::uint32_t colour = colours[static_cast<std::size_t>(rising ? k : n - k)];
        if (steep)
            lines.push_back({along, start, along + d, end, colour});
        else
            lines.push_back({start, along, end, along + d, colour});
    }
    return lines;
}

} // namespace cutter::controls
