// The scroll bar's numbers without a window: thumb length and position, value from a thumb place,
// the clamps of the setters and of saved properties, and extreme 32-bit ranges.
#include <climits>

#include <gtest/gtest.h>

#include "cutter/controls/ScrollbarModel.h"

namespace cutter::controls {
namespace {

// ScrollbarProperties keeps Orientation as a plain int32, so tests write and compare this cast
// value rather than the enum itself.
constexpr auto kHorizontal = static_cast<std::int32_t>(ScrollbarOrientation::Horizontal);

// A horizontal bar 193 x 17: 17-pixel buttons and a 159-pixel track from x 17 to 176.
ScrollbarModel horizontalBar(ScrollbarProperties properties = {}, int length = 193) {
  // Orientation is set in the properties before load, so the bar is laid out horizontally from the
  // start; setClientSize(length, 17) then makes 17-pixel buttons, leaving 193 - 2 x 17 = 159
  // pixels of track.
  properties.Orientation = kHorizontal;
  ScrollbarModel model;
  model.load(properties);
  model.setClientSize(length, 17);
  return model;
}

// The track is split into one share per page plus one: for 0 to 100 with LargeChange 10, 100 / 10
// + 1 = 11 shares and 159 div 11 = 14 pixels. A share below 8 pixels is raised to 8.
TEST(ScrollbarModelTest, ThumbLengthSharesTheTrackByPagesWithAMinimumOfEight) {
  struct Case {
    std::int32_t min, max, largeChange;
    std::int32_t expectedLength;
  };
  for (const Case& c : {Case{0, 100, 10, 14},    // 159 div 11
                        Case{0, 1000, 10, 8},    // 159 div 101 = 1, raised to 8
                        Case{0, 5, 10, 159},     // less than a page: fills the track
                        Case{7, 7, 10, 159}}) {  // no range at all
    ScrollbarProperties p;
    p.Min = c.min;
    p.Max = c.max;
    p.LargeChange = c.largeChange;
    const ScrollbarModel model = horizontalBar(p);
    EXPECT_EQ(model.ThumbLength(), c.expectedLength) << c.max << " " << c.largeChange;
    // Value starts at Min, so the thumb always sits at the start of the track, x 17, and only its
    // right edge moves with the length.
    EXPECT_EQ(model.ThumbRect(), (winport::gdi::Rect{17, 0, 17 + c.expectedLength, 17}));
  }
}

TEST(ScrollbarModelTest, ThumbPositionFollowsValueRoundedToNearest) {
  ScrollbarModel model = horizontalBar();  // thumb 14, so 145 pixels of travel for 100 units
  struct Case {
    std::int32_t value, thumbPos;
  };
  // The travel is 159 - 14 = 145 pixels, and the position is 17 plus value x 145 / 100 rounded.
  // For 33 that is 47.85, rounded to 48, giving 65. For 57 it is 82.65, rounded to 83, giving 100.
  for (const Case& c : {Case{0, 17}, Case{1, 18}, Case{33, 65}, Case{57, 100}, Case{100, 162}}) {
    model.setValue(c.value);
    EXPECT_EQ(model.ThumbPos(), c.thumbPos) << c.value;
    // Track1 runs from the track start to the thumb, and Track2 from the thumb's far edge to the
    // track end at 176, so the two tracks and the thumb together always cover all 159 pixels.
    EXPECT_EQ(model.Track1Rect(), (winport::gdi::Rect{17, 0, c.thumbPos, 17}));
    EXPECT_EQ(model.Track2Rect(), (winport::gdi::Rect{c.thumbPos + 14, 0, 176, 17}));
  }
}

TEST(ScrollbarModelTest, DraggedThumbGivesTheValueOfItsPlaceWithinTheTrack) {
  ScrollbarModel model = horizontalBar();
  model.dragThumbTo(100);
  EXPECT_EQ(model.Value(), 57);  // 83 / 145 x 100 = 57.2
  // A place outside the track is clamped to the thumb's first or last position, 17 or 176 - 14 =
  // 162, and the value is taken from that clamped place.
  model.dragThumbTo(-40);
  EXPECT_EQ(model.ThumbPos(), 17);
  EXPECT_EQ(model.Value(), 0);
  model.dragThumbTo(400);
  EXPECT_EQ(model.ThumbPos(), 162);
  EXPECT_EQ(model.Value(), 100);
}

// With Min equal to Max there are no travel pixels, so a drag cannot move the thumb and the value
// cannot leave 40.
TEST(ScrollbarModelTest, ThumbFillingTheTrackKeepsTheValueWhenDragged) {
  ScrollbarProperties p;
  p.Min = 40;
  p.Max = 40;
  p.Value = 40;
  ScrollbarModel model = horizontalBar(p);
  model.dragThumbTo(90);
  EXPECT_EQ(model.ThumbPos(), 17);
  EXPECT_EQ(model.Value(), 40);
}

// Range is 64-bit: INT32_MAX - INT32_MIN = 4294967295, which does not fit in int32. 159 divided
// among so many pages gives 0, which is raised to 8.
TEST(ScrollbarModelTest, ExtremeRangesNeitherOverflowNorLeaveTheTrack) {
  ScrollbarProperties p;
  p.Min = INT32_MIN;
  p.Max = INT32_MAX;
  p.Value = INT32_MAX;
  p.LargeChange = 1;
  ScrollbarModel model = horizontalBar(p);
  EXPECT_EQ(model.Range(), 4294967295LL);
  EXPECT_EQ(model.ThumbLength(), 8);
  EXPECT_EQ(model.ThumbPos(), 176 - 8);
  // Value is already at Max, so this step changes nothing and returns false. The next step, larger
  // than the whole range, is clamped to Min and returns true.
  EXPECT_FALSE(model.stepBy(INT32_MAX));
  EXPECT_TRUE(model.stepBy(-4294967295LL - 10));
  EXPECT_EQ(model.Value(), INT32_MIN);
  EXPECT_EQ(model.ThumbPos(), 17);
  model.dragThumbTo(176);
  EXPECT_EQ(model.Value(), INT32_MAX);
  // Max is still INT32_MAX, so Min becomes equal to it. With no range left, the thumb fills the
  // whole track.
  model.setMin(INT32_MAX);
  EXPECT_EQ(model.Range(), 0);
  EXPECT_EQ(model.ThumbLength(), 159);
}

// ChangeFrequency has a floor of 25, ChangeDelay a floor of 0, and both change sizes a floor of 1.
// Style and Orientation are clamped to the nearest end of their enums rather than rejected.
TEST(ScrollbarModelTest, SettersClampToTheirRanges) {
  ScrollbarModel model = horizontalBar();
  model.setChangeFrequency(24);
  EXPECT_EQ(model.ChangeFrequency(), 25);
  model.setChangeFrequency(25);
  EXPECT_EQ(model.ChangeFrequency(), 25);
  model.setChangeDelay(-5);
  EXPECT_EQ(model.ChangeDelay(), 0);
  model.setSmallChange(0);
  EXPECT_EQ(model.SmallChange(), 1);
  model.setLargeChange(-3);
  EXPECT_EQ(model.LargeChange(), 1);
  model.setStyle(7);
  EXPECT_EQ(model.Style(), ScrollbarStyle::OwnerDraw);
  model.setStyle(-2);
  EXPECT_EQ(model.Style(), ScrollbarStyle::Classic);
  model.setOrientation(5);
  EXPECT_EQ(model.Orientation(), ScrollbarOrientation::Horizontal);
  model.setOrientation(-1);
  EXPECT_EQ(model.Orientation(), ScrollbarOrientation::Vertical);
}

// setValue returns true only when the value really changes. Bounds that cross are not refused: the
// setter moves its own bound onto the other one.
TEST(ScrollbarModelTest, MinAndMaxPullValueIntoTheRangeAndNeverCross) {
  ScrollbarModel model = horizontalBar();
  EXPECT_TRUE(model.setValue(80));
  EXPECT_FALSE(model.setValue(80));
  model.setMax(50);
  EXPECT_EQ(model.Value(), 50);
  // The clamps keep Min <= Value <= Max.
  model.setMin(70);  // above Max: becomes Max, and the thumb fills the track
  EXPECT_EQ(model.Min(), 50);
  EXPECT_EQ(model.ThumbLength(), 159);
  model.setMax(-10);  // below Min: becomes Min
  EXPECT_EQ(model.Max(), 50);
  EXPECT_FALSE(model.setValue(0));
  EXPECT_EQ(model.Value(), 50);
}

// Unlike setMin, which lowers an inverted Min to Max, load keeps Min at 20 and raises Max to it.
// Value 150 is then clamped into the empty range 20 to 20.
TEST(ScrollbarModelTest, SavedPropertiesGetTheSettersClamps) {
  ScrollbarProperties stored;
  stored.Min = 20;
  stored.Max = 10;
  stored.Value = 150;
  stored.SmallChange = -1;
  stored.LargeChange = 0;
  stored.ChangeDelay = -7;
  stored.ChangeFrequency = 3;
  stored.Orientation = 2;
  stored.Style = 9;
  ScrollbarModel model;
  model.load(stored);
  ScrollbarProperties expected = stored;
  expected.Max = 20;
  expected.Value = 20;
  expected.SmallChange = 1;
  expected.LargeChange = 1;
  expected.ChangeDelay = 0;
  expected.ChangeFrequency = 25;
  expected.Orientation = kHorizontal;
  expected.Style = static_cast<std::int32_t>(ScrollbarStyle::OwnerDraw);
  EXPECT_EQ(model.properties(), expected);
}

// Loading empty properties gives a vertical bar, so here the buttons and the track run along y.
TEST(ScrollbarModelTest, VerticalBarRunsAlongYAndHitsByRectangle) {
  ScrollbarModel model;
  model.load({});
  model.setClientSize(17, 193);
  EXPECT_EQ(model.Button1Rect(), (winport::gdi::Rect{0, 0, 17, 17}));
  EXPECT_EQ(model.Button2Rect(), (winport::gdi::Rect{0, 176, 17, 193}));
  // The drag area extends 250 pixels across the bar on each side (x from -250 to 17 + 250) and 25
  // pixels past each end (y from -25 to 193 + 25).
  EXPECT_EQ(model.DragRect(), (winport::gdi::Rect{-250, -25, 267, 218}));
  struct Case {
    winport::gdi::Point point;
    ScrollbarHit hit;
  };
  // Right and bottom edges are exclusive: x 17 and y 193 fall outside the 17 x 193 bar and hit
  // nothing. y 20 is on the thumb, which spans 17 to 31.
  for (const Case& c : {Case{{5, 3}, ScrollbarHit::Button1}, Case{{5, 180}, ScrollbarHit::Button2},
                        Case{{5, 20}, ScrollbarHit::Thumb}, Case{{5, 100}, ScrollbarHit::Track2},
                        Case{{17, 100}, ScrollbarHit::None}, Case{{5, 193}, ScrollbarHit::None}})
    EXPECT_EQ(model.HitTest(c.point), c.hit) << c.point.x << "," << c.point.y;
}

}  // namespace
}  // namespace cutter::controls
