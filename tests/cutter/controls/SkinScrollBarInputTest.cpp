// The pointer on a 193 x 17 horizontal bar (buttons 0-17 and 176-193, thumb 14 pixels, Max 100):
// thumb drag and its snap-back area, auto-repeat and paging on the test clock, every way a press
// can be lost, double clicks and hover.
#include <QFile>

#include "ScrollBarHarness.h"
#include "tests/support/SeamLog.h"
#include "winport/ui/MessageBox.h"

namespace cutter::controls {
namespace {

using Part = ScrollbarPart;
using State = ScrollbarState;
constexpr int kDelayTimer = static_cast<int>(ScrollbarTimer::DelayTimer);
constexpr int kRepeatTimer = static_cast<int>(ScrollbarTimer::RepeatTimer);

class SkinScrollBarInputTest : public ScrollBarHarness {
 protected:
  SkinScrollBarInputTest() { load(sliderBag()); }
};

TEST_F(SkinScrollBarInputTest, ThumbDragScrollsThenChangesAtReleaseAndSnapsBackFarOff) {
  press({20, 8});  // on the thumb, 3 pixels into it
  EXPECT_EQ(stateOf(Part::Thumb), State::Pressed);
  moveHeld({103, 8});  // thumb at 100: 83 of 145 pixels
  EXPECT_EQ(bar.Value(), 57);
  EXPECT_EQ(scrolls, 1);
  EXPECT_EQ(changes, 0);
  release({103, 8});
  EXPECT_EQ(changes, 1);

  press({105, 8});  // the thumb sits at 100 to 114
  moveHeld({140, 8});
  EXPECT_EQ(bar.Value(), 81);
  moveHeld({140, 17 + 250});  // beyond the drag area: back to the start of this drag
  EXPECT_EQ(bar.Value(), 57);
  EXPECT_EQ(paint()[4], (PaintRequest{Part::Thumb, 100, 0, 114, 17, State::Pressed}));
  moveHeld({140, 17 + 249});  // inside again: follows the pointer
  EXPECT_EQ(bar.Value(), 81);
  EXPECT_EQ(scrolls, 4);
  moveHeld({-20, 8});  // within 25 pixels of the end: the thumb stops at the track's start
  release({-20, 8});
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(changes, 2);
}

TEST_F(SkinScrollBarInputTest, DragEndingAtItsStartValueRaisesNoChange) {
  press({20, 8});
  moveHeld({60, 8});
  moveHeld({20, 8});
  release({20, 8});
  EXPECT_EQ(scrolls, 2);
  EXPECT_EQ(changes, 0);
}

TEST_F(SkinScrollBarInputTest, MoveAcrossTheBarTakesTheValueOfTheThumbsPixelWithoutScroll) {
  bar.setMax(1000);
  bar.setValue(5);  // thumb at 17.755, drawn from pixel 18, which stands for 6.6
  changes = 0;
  press({20, 8});
  moveHeld({20, 12});
  EXPECT_EQ(bar.Value(), 7);
  EXPECT_EQ(scrolls, 0);
  release({20, 12});
  EXPECT_EQ(changes, 1);
}

TEST_F(SkinScrollBarInputTest, HeldButtonRepeatsAfterTheDelayAndPausesOffTheButton) {
  press({185, 8});
  EXPECT_EQ(bar.Value(), 1);
  advance(499);
  EXPECT_EQ(bar.Value(), 1);
  advance(1 + 50);  // the delay ends, then the first repeat tick
  EXPECT_EQ(bar.Value(), 2);
  advance(100);
  EXPECT_EQ(bar.Value(), 4);
  moveHeld({150, 8});
  EXPECT_EQ(stateOf(Part::Button2), State::Normal);
  advance(200);
  EXPECT_EQ(bar.Value(), 4);
  moveHeld({185, 8});  // back on the button: stepping resumes without a new delay
  EXPECT_EQ(stateOf(Part::Button2), State::Pressed);
  advance(50);
  EXPECT_EQ(bar.Value(), 5);
  release({185, 8});
  advance(1000);
  EXPECT_EQ(bar.Value(), 5);
  EXPECT_EQ(changes, 5);
}

TEST_F(SkinScrollBarInputTest, ButtonAtItsLimitLooksPressedAndStopsRepeatingAtTheFirstTick) {
  press({8, 8});
  EXPECT_EQ(stateOf(Part::Button1), State::Pressed);
  EXPECT_TRUE(bar.isWindowTimerRunning(kDelayTimer));
  advance(550);
  EXPECT_FALSE(bar.isWindowTimerRunning(kRepeatTimer));
  EXPECT_EQ(changes, 0);
}

TEST_F(SkinScrollBarInputTest, PagingStepsUntilTheThumbReachesThePointer) {
  bar.setMax(200);
  press({150, 8});
  EXPECT_EQ(bar.Value(), 10);
  EXPECT_EQ(stateOf(Part::Track2), State::Pressed);
  advance(500 + 50 * 40);
  EXPECT_EQ(bar.Value(), 170);  // its thumb, 145 to 153, covers x 150
  EXPECT_EQ(changes, 17);
  EXPECT_EQ(stateOf(Part::Track2), State::Normal);
  EXPECT_TRUE(bar.isWindowTimerRunning(kRepeatTimer));  // paging resumes if the pointer moves on
  moveHeld({190, 8});
  advance(50);
  EXPECT_EQ(bar.Value(), 180);
  release({190, 8});
}

// Each way a press can be lost ends it as a release does: a drag raises its Change, a held
// button stops repeating.
enum class Loss { CancelMode, Disabled, Deactivated };

class LostPressTest : public SkinScrollBarInputTest, public ::testing::WithParamInterface<Loss> {
 protected:
  void losePress() {
    switch (GetParam()) {
      case Loss::CancelMode:
        winport::ui::HostedControl::cancelActivePress();
        break;
      case Loss::Disabled:
        bar.setEnabled(false);
        break;
      case Loss::Deactivated: {
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(&bar, &deactivate);
        break;
      }
    }
  }
};

TEST_P(LostPressTest, DragEndsWithItsChange) {
  press({20, 8});
  moveHeld({103, 8});
  losePress();
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(stateOf(Part::Thumb), State::Normal);
  release({103, 8});
  EXPECT_EQ(changes, 1);
}

TEST_P(LostPressTest, HeldButtonStopsRepeating) {
  press({185, 8});
  advance(600);
  EXPECT_EQ(bar.Value(), 3);
  losePress();
  advance(500);
  EXPECT_EQ(bar.Value(), 3);
  EXPECT_EQ(stateOf(Part::Button2), State::Normal);

  release({185, 8});  // not heard while disabled
  bar.setEnabled(true);
  press({185, 8});  // the next click is a click again: one step, no repeat after its release
  release({185, 8});
  advance(1000);
  EXPECT_EQ(bar.Value(), 4);
}

INSTANTIATE_TEST_SUITE_P(EveryLoss, LostPressTest,
                         ::testing::Values(Loss::CancelMode, Loss::Disabled, Loss::Deactivated),
                         [](const ::testing::TestParamInfo<Loss>& loss) {
                           switch (loss.param) {
                             case Loss::CancelMode:
                               return "CancelMode";
                             case Loss::Disabled:
                               return "Disabled";
                             case Loss::Deactivated:
                               break;
                           }
                           return "Deactivated";
                         });

TEST_F(SkinScrollBarInputTest, MessageBoxFromChangeDuringTheFirstStepStartsNoRepeat) {
  const tests::support::SeamLog seam("WINPORT_MSGBOX_LOG");
  QObject::connect(&bar, &SkinScrollBar::Change, [] {
    winport::ui::messageBox(QStringLiteral("End time must be larger than start time"),
                            winport::ui::mbstyle::IconInformation, QStringLiteral(" "));
  });
  press({185, 8});
  EXPECT_FALSE(bar.isWindowTimerRunning(kDelayTimer));
  advance(2000);
  release({185, 8});
  EXPECT_EQ(bar.Value(), 1);
  EXPECT_EQ(changes, 1);
}

// The cutter refuses a start after the end: a message box from the Change of the drag's end,
// then the value back to 0. The box ends nothing twice, whether the drag ends by release or loss.
TEST_F(SkinScrollBarInputTest, RefusalBoxAtTheEndOfADragShowsOnceAndResets) {
  const tests::support::SeamLog seam("WINPORT_MSGBOX_LOG");
  const QString log = QString::fromStdString(seam.path().string());
  QObject::connect(&bar, &SkinScrollBar::Change, [this] {
    if (bar.Value() > 50) {
      winport::ui::messageBox(QStringLiteral("End time must be larger than start time"),
                              winport::ui::mbstyle::IconInformation, QStringLiteral(" "));
      bar.setValue(0);
    }
  });
  press({20, 8});
  moveHeld({103, 8});
  release({103, 8});
  press({20, 8});
  moveHeld({103, 8});
  QEvent deactivate(QEvent::WindowDeactivate);
  QApplication::sendEvent(&bar, &deactivate);
  release({103, 8});
  EXPECT_EQ(bar.Value(), 0);
  EXPECT_EQ(changes, 4);
  QFile boxes(log);
  ASSERT_TRUE(boxes.open(QIODevice::ReadOnly));
  EXPECT_EQ(boxes.readAll().count('\n'), 2);
}

TEST_F(SkinScrollBarInputTest, DoubleClickActsAsTwoPresses) {
  doubleClick({185, 8});
  EXPECT_EQ(bar.Value(), 2);
  EXPECT_EQ(changes, 2);
}

TEST_F(SkinScrollBarInputTest, FourQuickClicksFromAWindowSystemStepFourTimes) {
  quickClicks({185, 8}, 4);
  EXPECT_EQ(bar.Value(), 4);
  EXPECT_EQ(changes, 4);
}

TEST_F(SkinScrollBarInputTest, HoverMakesButtonsAndThumbHotUntilThePointerLeaves) {
  hover({8, 8});
  EXPECT_EQ(stateOf(Part::Button1), State::Hot);
  hover({100, 8});  // tracks are never hot; the button stays hot until the hover check
  EXPECT_EQ(stateOf(Part::Button1), State::Hot);
  advance(25);
  EXPECT_EQ(stateOf(Part::Button1), State::Normal);

  hover({8, 8});
  hover({20, 8});  // straight onto the thumb
  EXPECT_EQ(stateOf(Part::Thumb), State::Hot);
  EXPECT_EQ(stateOf(Part::Button1), State::Normal);
  hover({8, 8}, Qt::ShiftModifier);  // a key held: no hover change
  EXPECT_EQ(stateOf(Part::Thumb), State::Hot);
  EXPECT_EQ(stateOf(Part::Button1), State::Normal);
  advance(25);
  EXPECT_EQ(stateOf(Part::Thumb), State::Normal);
}

TEST_F(SkinScrollBarInputTest, ReleaseClearsAHotPartThePointerHasLeftAndWatchesTheOneItIsOn) {
  hover({8, 8});
  press({100, 8});  // before the hover check runs
  release({100, 8});
  EXPECT_EQ(stateOf(Part::Button1), State::Normal);

  hover({8, 8});
  press({100, 8});
  moveHeld({8, 8});
  release({8, 8});
  EXPECT_EQ(stateOf(Part::Button1), State::Hot);
  hover({100, 8});
  advance(25);
  EXPECT_EQ(stateOf(Part::Button1), State::Normal);
}

}  // namespace
}  // namespace cutter::controls
