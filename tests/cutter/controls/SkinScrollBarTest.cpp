// The control as its owner sees it: owner-draw requests for every kind of layout, the events its
// setters raise, its saved properties, design mode and About.
#include <memory>

#include <QFile>

#include "ScrollBarHarness.h"
#include "tests/support/SeamLog.h"
#include "winport/ui/Ambient.h"
#include "winport/ui/ControlRegistry.h"

namespace cutter::controls {
namespace {

using Part = ScrollbarPart;

// Builds a request for a horizontal bar: the part spans the full 17-pixel height, from x1 to x2.
PaintRequest along(Part part, int x1, int x2) { return {part, x1, 0, x2, 17}; }

class SkinScrollBarTest : public ScrollBarHarness {};

TEST_F(SkinScrollBarTest, OwnerDrawRequestsFollowTheLayoutOfEachBarLength) {
  struct Case {
    int length;
    bool buttons;
    std::vector<PaintRequest> expected;
  };
  // With buttons, a track shorter than 8 pixels becomes a single ShortTrack (41 and 35). A track
  // of exactly 8 gives Track2 from 25 to 25. No track at all leaves only the buttons (34). Below
  // 34 pixels, the buttons share the length: 3, 1 and 3 for a length of 7. Without buttons, the
  // buttons are empty rectangles at the ends and the whole length is track. At 193 that gives a
  // 193 div 11 = 17-pixel thumb, and shorter bars get the minimum of 8.
  const std::vector<Case> cases{
      {193,
       true,
       {along(Part::Button1, 0, 17), along(Part::Button2, 176, 193), along(Part::Track1, 17, 17),
        along(Part::Track2, 31, 176), along(Part::Thumb, 17, 31)}},
      {41,
       true,
       {along(Part::Button1, 0, 17), along(Part::Button2, 24, 41),
        along(Part::ShortTrack, 17, 24)}},
      {42,
       true,
       {along(Part::Button1, 0, 17), along(Part::Button2, 25, 42), along(Part::Track1, 17, 17),
        along(Part::Track2, 25, 25), along(Part::Thumb, 17, 25)}},
      {35,
       true,
       {along(Part::Button1, 0, 17), along(Part::Button2, 18, 35),
        along(Part::ShortTrack, 17, 18)}},
      {34, true, {along(Part::Button1, 0, 17), along(Part::Button2, 17, 34)}},
      {7,
       true,
       {along(Part::Button1, 0, 3), along(Part::Button2, 4, 7), along(Part::ShortTrack, 3, 4)}},
      {193,
       false,
       {along(Part::Button1, 0, 0), along(Part::Button2, 193, 193), along(Part::Track1, 0, 0),
        along(Part::Track2, 17, 193), along(Part::Thumb, 0, 17)}},
      {41,
       false,
       {along(Part::Button1, 0, 0), along(Part::Button2, 41, 41), along(Part::Track1, 0, 0),
        along(Part::Track2, 8, 41), along(Part::Thumb, 0, 8)}},
      {42,
       false,
       {along(Part::Button1, 0, 0), along(Part::Button2, 42, 42), along(Part::Track1, 0, 0),
        along(Part::Track2, 8, 42), along(Part::Thumb, 0, 8)}},
      {35,
       false,
       {along(Part::Button1, 0, 0), along(Part::Button2, 35, 35), along(Part::Track1, 0, 0),
        along(Part::Track2, 8, 35), along(Part::Thumb, 0, 8)}},
      {34,
       false,
       {along(Part::Button1, 0, 0), along(Part::Button2, 34, 34), along(Part::Track1, 0, 0),
        along(Part::Track2, 8, 34), along(Part::Thumb, 0, 8)}},
      {7,
       false,
       {along(Part::Button1, 0, 0), along(Part::Button2, 7, 7), along(Part::ShortTrack, 0, 7)}},
  };
  // The bag is loaded once. Each case changes only the buttons setting and the placement, so the
  // requests come from the new layout alone.
  load(sliderBag());
  for (const Case& c : cases) {
    bar.setShowButtons(c.buttons);
    bar.place(QRect(0, 0, c.length, 17));
    EXPECT_EQ(paint(), c.expected) << c.length << (c.buttons ? " with" : " without") << " buttons";
  }
}

TEST_F(SkinScrollBarTest, VerticalBarAndDisabledBarRaiseTheSameKindOfRequests) {
  winport::ui::PropertyBag bag;
  bag.write(QStringLiteral("Style"), std::int32_t{3});
  // A 41-pixel vertical bar gives the same layout as the horizontal one, with x and y swapped.
  load(bag, 17, 41);
  bar.setEnabled(false);  // the owner reads Enabled itself
  EXPECT_EQ(paint(), (std::vector<PaintRequest>{{Part::Button1, 0, 0, 17, 17},
                                                {Part::Button2, 0, 24, 17, 41},
                                                {Part::ShortTrack, 0, 17, 17, 24}}));
}

// Only the explicit setValue(50) counts. The clamps caused by setMax and setMin move Value without
// raising Change, and setValue(-5) is clamped to the current 30, so nothing changes. No setter
// ever raises Scroll.
TEST_F(SkinScrollBarTest, SettersRaiseChangeOnlyWhenValueChanges) {
  load(sliderBag());
  bar.setValue(50);
  EXPECT_EQ(changes, 1);
  bar.setValue(50);
  EXPECT_EQ(changes, 1);
  bar.setMax(30);  // pulls Value down silently
  EXPECT_EQ(bar.Value(), 30);
  bar.setMin(40);  // above Max: becomes Max, Value follows silently
  EXPECT_EQ(bar.Min(), 30);
  bar.setValue(-5);
  EXPECT_EQ(bar.Value(), 30);
  EXPECT_EQ(changes, 1);
  bar.setChangeFrequency(24);
  EXPECT_EQ(bar.ChangeFrequency(), 25);
  EXPECT_EQ(scrolls, 0);
}

TEST_F(SkinScrollBarTest, ChangeHandlerMaySetValueAgain) {
  load(sliderBag());
  // The handler calls setValue again from inside Change. That raises a second Change, and the
  // final value and the repaint both reflect the inner call.
  QObject::connect(&bar, &SkinScrollBar::Change, [this] {
    if (bar.Value() > 60) bar.setValue(0);  // as the cutter refuses a start after the end
  });
  bar.setValue(70);
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(changes, 2);
  // The repaint after the nested change puts the thumb back at the track's start, from 17 to 31.
  EXPECT_EQ(paint()[4], along(Part::Thumb, 17, 31));
}

TEST_F(SkinScrollBarTest, SavedPropertiesStoreOnlyWhatDiffersFromTheDefaults) {
  load(sliderBag());
  EXPECT_EQ(bar.Orientation(), 1);
  EXPECT_EQ(bar.Style(), 3);
  const winport::ui::PropertyBag saved = bar.writeProperties();
  // Only Orientation and Style differ from the defaults, so they are the only entries written.
  ASSERT_EQ(saved.entries().size(), 2u);
  EXPECT_EQ(saved.readInt32(QStringLiteral("Orientation"), 0), 1);
  EXPECT_EQ(saved.readInt32(QStringLiteral("Style"), 0), 3);

  // Each of these three changes adds one entry, giving 2 + 3 = 5.
  bar.setValue(40);
  bar.setShowButtons(false);
  bar.setEnabled(false);
  const winport::ui::PropertyBag changed = bar.writeProperties();
  EXPECT_EQ(changed.readInt32(QStringLiteral("VALUE"), 0), 40);
  EXPECT_FALSE(changed.readBool(QStringLiteral("showbuttons"), true));
  EXPECT_FALSE(changed.readBool(QStringLiteral("Enabled"), true));
  EXPECT_EQ(changed.entries().size(), 5u);
}

TEST_F(SkinScrollBarTest, DesignModeLaysOutAndPaintsButAnswersNoInput) {
  winport::ui::AmbientProperties designTime;
  designTime.userMode = false;
  // The ambient is set before load so the bar starts in design mode. Presses then step nothing,
  // but layout and painting still run.
  bar.setAmbient(designTime);
  load(sliderBag());
  press({185, 8});
  release({185, 8});
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(paint().size(), 5u);
  EXPECT_FALSE(bar.IsXP());
}

TEST(SkinScrollBarTypeTest, WindowDefinitionsCreateItByName) {
  // The type must be registered before createControl can make it by this lowercase name. The
  // unique_ptr owns and deletes the control it returns.
  SkinScrollBar::registerControlType();
  const std::unique_ptr<winport::ui::HostedControl> control(
      winport::ui::createControl(QStringLiteral("skinscrollbar"), nullptr));
  EXPECT_NE(dynamic_cast<SkinScrollBar*>(control.get()), nullptr);
}

TEST_F(SkinScrollBarTest, AboutShowsTheVersion) {
  // The SeamLog sends message boxes to a file instead of the screen. About writes one line there,
  // with tab-separated fields.
  const tests::support::SeamLog boxes("WINPORT_MSGBOX_LOG");
  const QString log = QString::fromStdString(boxes.path().string());
  bar.About();
  QFile file(log);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("About\tSkinScrollBar 1.0.3\t0\n"));
}

}  // namespace
}  // namespace cutter::controls
