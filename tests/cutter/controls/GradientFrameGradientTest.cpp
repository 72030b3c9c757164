// DrawGradient: the lines it draws, their colours, and the angle as it is used.
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <QImage>
#include <gtest/gtest.h>

#include "cutter/controls/GradientFrame.h"
#include "cutter/controls/GradientFrameError.h"
#include "cutter/controls/GradientFrameGradient.h"

namespace cutter::controls {
namespace {

using winport::gdi::Colour;

constexpr Colour kMarker = 0x00FF00;  // green: no gradient below uses it
constexpr Colour kBlack = 0x000000;
constexpr Colour kRed = 0x0000FF;

// The colour of entry i of n from black to red: red = round(255 x t), t held as a float.
Colour blackToRed(int i, int n) {
  const float t = static_cast<float>(static_cast<double>(i) / n);
  return static_cast<Colour>(std::nearbyint(255.0 * static_cast<double>(t)));
}

// A 6 x 4 surface with its own frame to call DrawGradient on.
struct GradientCanvas {
  GradientCanvas(int width = 6, int height = 4) : image(width, height, QImage::Format_RGB32) {
    image.fill(winport::gdi::toQColor(kMarker));
  }
  void draw(int width, int height, float angle, Colour col1 = kBlack, Colour col2 = kRed) {
    winport::gdi::DeviceContext dc(image);
    frame.DrawGradient(dc, width, height, col1, col2, angle);
  }
  std::vector<std::vector<Colour>> pixels() const {
    std::vector<std::vector<Colour>> rows(static_cast<std::size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        rows[static_cast<std::size_t>(y)].push_back(
            winport::gdi::fromQColor(QColor(image.pixel(x, y))));
    return rows;
  }
  GradientFrame frame;
  QImage image;
};

struct AngleCase {
  float angle;
  int n;
  std::vector<std::vector<int>> index;  // colour index per pixel of the 6 x 4 surface; -1 untouched
};

class GradientAngles : public ::testing::TestWithParam<AngleCase> {};

// A 4 x 3 gradient on a 6 x 4 surface: which colour entry lands on each pixel, and where lines
// run past the rectangle.
TEST_P(GradientAngles, ColourIndexPerPixel) {
  const AngleCase& c = GetParam();
  GradientCanvas canvas;
  canvas.draw(4, 3, c.angle);
  std::vector<std::vector<Colour>> expected;
  for (const auto& row : c.index) {
    expected.emplace_back();
    for (int i : row) expected.back().push_back(i < 0 ? kMarker : blackToRed(i, c.n));
  }
  EXPECT_EQ(canvas.pixels(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    SmallRectangle, GradientAngles,
    ::testing::Values(
        // 0: top to bottom.
        AngleCase{0,
                  2,
                  {{0, 0, 0, 0, -1, -1},
                   {1, 1, 1, 1, -1, -1},
                   {2, 2, 2, 2, -1, -1},
                   {-1, -1, -1, -1, -1, -1}}},
        // 90: left to right.
        AngleCase{90,
                  3,
                  {{0, 1, 2, 3, -1, -1},
                   {0, 1, 2, 3, -1, -1},
                   {0, 1, 2, 3, -1, -1},
                   {-1, -1, -1, -1, -1, -1}}},
        // 180: bottom to top, so the second colour is on top.
        AngleCase{180,
                  2,
                  {{2, 2, 2, 2, -1, -1},
                   {1, 1, 1, 1, -1, -1},
                   {0, 0, 0, 0, -1, -1},
                   {-1, -1, -1, -1, -1, -1}}},
        // 270: right to left.
        AngleCase{270,
                  3,
                  {{3, 2, 1, 0, -1, -1},
                   {3, 2, 1, 0, -1, -1},
                   {3, 2, 1, 0, -1, -1},
                   {-1, -1, -1, -1, -1, -1}}},
        // 45: diagonal lines leaning d = 3 pixels; the last ones run past the right edge.
        AngleCase{45,
                  6,
                  {{1, 2, 3, 4, 5, 6},
                   {2, 3, 4, 5, 6, -1},
                   {3, 4, 5, 6, -1, -1},
                   {-1, -1, -1, -1, -1, -1}}}),
    [](const ::testing::TestParamInfo<AngleCase>& angleCase) {
      return "Degrees" + std::to_string(static_cast<int>(angleCase.param.angle));
    });

TEST(GradientAngle, NormalisedRoundingHalvesToEven) {
  const std::vector<std::pair<float, int>> cases = {
      {0.0f, 0},   {360.0f, 0}, {-360.0f, 0},  {720.0f, 0}, {44.5f, 44},
      {45.5f, 46}, {0.5f, 0},   {-90.0f, 270}, {359.5f, 0}, {-0.6f, 359}};
  for (const auto& [angle, expected] : cases)
    EXPECT_EQ(normaliseGradientAngle(angle), expected) << angle;
  EXPECT_THROW(normaliseGradientAngle(3e9f), GradientFrameError);
}

TEST(GradientAngle, FullTurnsDrawAsZeroAndHalfDegreesAsTheirEvenNeighbour) {
  const auto drawn = [](float angle) {
    GradientCanvas canvas;
    canvas.draw(4, 3, angle);
    return canvas.pixels();
  };
  for (float turn : {360.0f, -360.0f, 720.0f}) EXPECT_EQ(drawn(turn), drawn(0)) << turn;
  EXPECT_EQ(drawn(44.5f), drawn(44));
  EXPECT_NE(drawn(44.5f), drawn(45));
}

// Lines that cannot reach the surface are left out: a small surface shows exactly what the same
// corner of a large one shows, at every kind of angle.
TEST(GradientExtent, SmallSurfaceShowsTheCornerOfTheWholeGradient) {
  for (float angle : {0.0f, 30.0f, 45.0f, 100.0f, 160.0f, 200.0f, 250.0f, 300.0f, 340.0f}) {
    GradientCanvas small(6, 4);
    small.draw(12, 9, angle);
    GradientCanvas large(60, 60);
    large.draw(12, 9, angle);
    large.image = large.image.copy(0, 0, 6, 4);
    EXPECT_EQ(small.pixels(), large.pixels()) << angle;
  }
}

TEST(GradientColours, TableEndsAtBothColoursAndRoundsHalvesToEven) {
  // 127.5 rounds to the even 128; only the three low bytes of a colour count.
  const auto table = [](Colour col1, Colour col2, int n) {
    std::vector<Colour> entries;
    for (int i = 0; i <= n; ++i) entries.push_back(gradientColour(col1, col2, i, n));
    return entries;
  };
  EXPECT_EQ(table(kBlack, kRed, 2), (std::vector<Colour>{0x000000, 0x000080, 0x0000FF}));
  EXPECT_EQ(table(0xFFFFFFFF, 0x12000000, 2), (std::vector<Colour>{0xFFFFFF, 0x808080, 0x000000}));
  EXPECT_EQ(table(0x123456, 0xABCDEF, 0), (std::vector<Colour>{0x123456}));
}

TEST(GradientColours, ThreeRowsFromBlackToRed) {
  GradientCanvas canvas(100, 3);
  canvas.draw(100, 3, 0);
  const auto rows = canvas.pixels();
  EXPECT_EQ(rows[0], std::vector<Colour>(100, 0x000000));
  EXPECT_EQ(rows[1], std::vector<Colour>(100, 0x000080));
  EXPECT_EQ(rows[2], std::vector<Colour>(100, 0x0000FF));
}

TEST(GradientExtent, OnePixelDrawsTheFirstColourAndEmptyFailsBeforeDrawing) {
  GradientCanvas onePixel(2, 3);
  onePixel.draw(1, 3, 90, 0x345678, kRed);
  EXPECT_EQ(onePixel.pixels(), (std::vector<std::vector<Colour>>(3, {0x345678, kMarker})));

  GradientCanvas empty(2, 3);
  try {
    empty.draw(0, 3, 90);
    FAIL() << "an empty extent must fail";
  } catch (const GradientFrameError& error) {
    EXPECT_EQ(error.number(), 9);
  }
  EXPECT_EQ(empty.pixels(), (std::vector<std::vector<Colour>>(3, {kMarker, kMarker})));
}

TEST(GradientExtent, FarEdgeBeyondThirtyTwoBitsOverflowsBeforeDrawing) {
  // At 0 degrees the lines start on the right edge, x = width - 1, which -2^31 cannot give.
  GradientCanvas canvas(2, 3);
  try {
    canvas.draw(INT32_MIN, 3, 0);
    FAIL() << "the far edge must overflow";
  } catch (const GradientFrameError& error) {
    EXPECT_EQ(error.number(), 6);
  }
  EXPECT_EQ(canvas.pixels(), (std::vector<std::vector<Colour>>(3, {kMarker, kMarker})));
}

}  // namespace
}  // namespace cutter::controls
