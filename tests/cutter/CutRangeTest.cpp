// Cut-range editing over a real list view, two real sliders (193 x 17, horizontal, owner-drawn)
// and two labels, offscreen: loading a clicked row, writing moves back into it, the order check
// with its message and jump, the binding to the row itself across deletions, and presses that
// the message ends.
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

#include "cutter/CutRange.h"
#include "cutter/job/TextFormats.h"
#include "tests/cutter/controls/ScrollBarHarness.h"
#include "tests/support/SeamLog.h"
#include "tests/support/TestClock.h"

namespace cutter {
namespace {

using controls::SkinScrollBar;

const std::string kRefusal = " \tEnd time must be larger than start time\t64";

class CutRangeTest : public ::testing::Test {
 protected:
  CutRangeTest() {
    std::vector<winport::ui::ReportList::Column> columns(kJobColumnCount, {QString(), 60});
    ListView1.setColumns(columns);
    ListView1.resize(600, 200);
    ListView1.show();
    for (SkinScrollBar* bar : {&s1, &s2}) {
      bar->readProperties(controls::sliderBag());
      bar->place(QRect(0, 0, 193, 17));
      bar->show();
    }
    l1.setCaption(QStringLiteral("00:00:000"));
    l2.setCaption(QStringLiteral("00:00:000"));
  }

  // A row as the job list adds it: the whole file as the cut, the start text not yet rewritten.
  int addRow(const QString& durationMs, const QString& startMs, const QString& endMs) {
    return ListView1.addRow({QStringLiteral("a.wav"), QStringLiteral("/in/a.wav"),
                             QStringLiteral("1 KB"), durationMs, startMs, endMs,
                             QStringLiteral("00:00:000"), QStringLiteral("x")});
  }
  void load(int row) {
    ListView1.selectRow(row);
    range.ListView1_Click();
  }
  QString cell(int row, JobColumn column) const { return ListView1.text(row, columnIndex(column)); }

  void mouse(SkinScrollBar& bar, QEvent::Type type, QPoint at, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(bar.mapToGlobal(at)), Qt::LeftButton, held,
                      Qt::NoModifier);
    event.setTimestamp(timestamp_ += 1000);  // never a double click
    QApplication::sendEvent(&bar, &event);
  }
  void press(SkinScrollBar& bar, QPoint at) {
    mouse(bar, QEvent::MouseButtonPress, at, Qt::LeftButton);
  }
  void moveHeld(SkinScrollBar& bar, QPoint to) {
    mouse(bar, QEvent::MouseMove, to, Qt::LeftButton);
  }
  void release(SkinScrollBar& bar, QPoint at) {
    mouse(bar, QEvent::MouseButtonRelease, at, Qt::NoButton);
  }

  tests::support::SeamLog boxes{"WINPORT_MSGBOX_LOG"};
  tests::support::TestClock clock;
  winport::ui::ScopedTimerClock clockInUse{clock};
  winport::ui::ReportList ListView1;
  SkinScrollBar s1;
  SkinScrollBar s2;
  winport::ui::Label l1;
  winport::ui::Label l2;
  CutRange range{ListView1, s1, s2, l1, l2};

 private:
  quint64 timestamp_ = 100000;
};

TEST_F(CutRangeTest, ClickedRowFillsTheSlidersAndRewritesBothTimeTexts) {
  addRow("5000", "0", "5000");
  addRow("8000", "1000", "3000");
  EXPECT_EQ(range.SelectedRow(), 0);
  EXPECT_FALSE(range.SlidersReady());

  QTreeWidgetItem* second = ListView1.topLevelItem(1);
  QTest::mouseClick(ListView1.viewport(), Qt::LeftButton, {},
                    ListView1.visualItemRect(second).center());
  EXPECT_EQ(range.SelectedRow(), 2);
  EXPECT_TRUE(range.SlidersReady());
  EXPECT_EQ(s1.Max(), 8000);
  EXPECT_EQ(s2.Max(), 8000);
  EXPECT_EQ(s1.Value(), 1000);
  EXPECT_EQ(s2.Value(), 3000);
  EXPECT_EQ(l1.caption(), TimeText(1000));
  EXPECT_EQ(l2.caption(), TimeText(3000));
  EXPECT_EQ(cell(1, JobColumn::StartTime), TimeText(1000));
  EXPECT_EQ(cell(1, JobColumn::EndTime), TimeText(3000));

  load(0);  // its start lies beyond the end loaded before: no check while loading
  EXPECT_EQ(s1.Value(), 0);
  EXPECT_EQ(s2.Value(), 5000);
  EXPECT_EQ(cell(0, JobColumn::StartTime), TimeText(0));
  EXPECT_EQ(cell(0, JobColumn::StartMs), "0");
  EXPECT_EQ(cell(1, JobColumn::StartMs), "1000");
  EXPECT_TRUE(boxes.lines().empty());
}

// A click while no row is selected loads the row loaded before once more, from its columns.
TEST_F(CutRangeTest, ClickWithNoRowSelectedReloadsTheLoadedRow) {
  addRow("5000", "0", "5000");
  addRow("8000", "1000", "3000");
  load(1);
  ListView1.setText(1, columnIndex(JobColumn::StartMs), QStringLiteral("1500"));
  ListView1.clearSelection();
  range.ListView1_Click();
  EXPECT_EQ(range.SelectedRow(), 2);
  EXPECT_TRUE(range.SlidersReady());
  EXPECT_EQ(s1.Value(), 1500);
  EXPECT_EQ(cell(1, JobColumn::StartTime), TimeText(1500));
  EXPECT_EQ(cell(0, JobColumn::StartTime), "00:00:000");
}

TEST_F(CutRangeTest, EachMoveWritesItsTimeIntoTheLoadedRowOnly) {
  addRow("5000", "0", "5000");
  addRow("8000", "1000", "3000");
  load(1);
  s1.setValue(2500);
  s2.setValue(7001);
  EXPECT_EQ(l1.caption(), TimeText(2500));
  EXPECT_EQ(l2.caption(), TimeText(7001));
  EXPECT_EQ(cell(1, JobColumn::StartMs), "2500");
  EXPECT_EQ(cell(1, JobColumn::StartTime), TimeText(2500));
  EXPECT_EQ(cell(1, JobColumn::EndMs), "7001");
  EXPECT_EQ(cell(1, JobColumn::EndTime), TimeText(7001));
  EXPECT_EQ(cell(0, JobColumn::StartTime), "00:00:000");
  EXPECT_TRUE(boxes.lines().empty());
}

// A start that is not before the end is refused with one message; the start jumps to 0, the end
// to the maximum, and the row takes the value jumped to.
struct RefusedMove {
  const char* name;
  const char* startMs;  // of the row loaded; its end is 3000 of 8000
  bool movesStart;
  std::int32_t to;
  std::int32_t startAfter;
  std::int32_t endAfter;
};

class OrderCheckTest : public CutRangeTest, public ::testing::WithParamInterface<RefusedMove> {};

TEST_P(OrderCheckTest, RefusesWithOneMessageAndJumps) {
  const RefusedMove& move = GetParam();
  addRow("8000", move.startMs, "3000");
  load(0);
  (move.movesStart ? s1 : s2).setValue(move.to);
  EXPECT_EQ(boxes.lines(), std::vector<std::string>{kRefusal});
  EXPECT_EQ(s1.Value(), move.startAfter);
  EXPECT_EQ(s2.Value(), move.endAfter);
  EXPECT_EQ(cell(0, JobColumn::StartMs), QString::number(move.startAfter));
  EXPECT_EQ(cell(0, JobColumn::StartTime), TimeText(move.startAfter));
  EXPECT_EQ(cell(0, JobColumn::EndMs), QString::number(move.endAfter));
  EXPECT_EQ(cell(0, JobColumn::EndTime), TimeText(move.endAfter));
  EXPECT_EQ(l1.caption(), TimeText(move.startAfter));
  EXPECT_EQ(l2.caption(), TimeText(move.endAfter));
}

INSTANTIATE_TEST_SUITE_P(
    BothSliders, OrderCheckTest,
    ::testing::Values(RefusedMove{"StartOntoEnd", "1000", true, 3000, 0, 3000},
                      RefusedMove{"StartPastEnd", "1000", true, 7000, 0, 3000},
                      RefusedMove{"EndOntoStart", "1000", false, 1000, 1000, 8000},
                      RefusedMove{"EndBeforeStart", "1000", false, 10, 1000, 8000},
                      RefusedMove{"EndToZeroWithStartAtZero", "0", false, 0, 0, 8000}),
    [](const ::testing::TestParamInfo<RefusedMove>& refused) { return refused.param.name; });

TEST_F(CutRangeTest, BeforeAnyLoadTheSlidersMoveFreelyAndWriteNothing) {
  addRow("5000", "0", "5000");
  s1.setValue(60);
  EXPECT_EQ(l1.caption(), TimeText(60));
  EXPECT_EQ(cell(0, JobColumn::StartMs), "0");
  EXPECT_EQ(cell(0, JobColumn::StartTime), "00:00:000");
  EXPECT_TRUE(boxes.lines().empty());
}

TEST_F(CutRangeTest, RowWithoutDurationKeepsTheMaximaAndTakesTheEndSlidersPlace) {
  addRow("8000", "1000", "3000");
  addRow("", "0", "");  // the engine could not read this input
  load(0);
  load(1);
  EXPECT_EQ(s1.Max(), 8000);
  EXPECT_EQ(s2.Max(), 8000);
  EXPECT_EQ(s1.Value(), 0);
  EXPECT_EQ(s2.Value(), 3000);
  EXPECT_EQ(cell(1, JobColumn::EndMs), "3000");
  EXPECT_EQ(cell(1, JobColumn::EndTime), TimeText(3000));
}

TEST_F(CutRangeTest, DeletingAnEarlierRowKeepsTheSlidersOnTheirRow) {
  addRow("5000", "0", "5000");
  addRow("6000", "0", "6000");
  addRow("8000", "1000", "3000");
  load(2);
  ListView1.removeRow(0);
  EXPECT_EQ(range.SelectedRow(), 2);
  s1.setValue(2000);
  EXPECT_EQ(cell(1, JobColumn::StartMs), "2000");
  EXPECT_EQ(cell(0, JobColumn::StartMs), "0");
  EXPECT_EQ(s2.Max(), 8000);
}

// Removing the loaded row, alone or with every row, gives the sliders of a fresh window: a move
// then changes only its label and no check runs.
TEST_F(CutRangeTest, DeletingTheLoadedRowUnbindsTheSliders) {
  const std::function<void(winport::ui::ReportList&)> deletions[] = {
      [](winport::ui::ReportList& list) { list.removeRow(1); },
      [](winport::ui::ReportList& list) { list.clear(); },
  };
  for (const auto& deleteLoadedRow : deletions) {
    ListView1.clear();
    addRow("5000", "0", "5000");
    addRow("8000", "1000", "3000");
    load(1);
    deleteLoadedRow(ListView1);
    EXPECT_EQ(range.SelectedRow(), 0);
    EXPECT_FALSE(range.SlidersReady());
    EXPECT_EQ(s1.Max(), 100);
    EXPECT_EQ(s2.Max(), 100);
    EXPECT_EQ(s1.Value(), 0);
    EXPECT_EQ(s2.Value(), 0);
    EXPECT_EQ(l1.caption(), "00:00:000");
    EXPECT_EQ(l2.caption(), "00:00:000");

    s1.setValue(70);
    EXPECT_EQ(l1.caption(), TimeText(70));
    if (ListView1.rowCount() > 0) {
      EXPECT_EQ(cell(0, JobColumn::StartMs), "0");
      EXPECT_EQ(cell(0, JobColumn::StartTime), "00:00:000");
    }
    EXPECT_TRUE(boxes.lines().empty());
  }
}

// A refusal that comes while the slider is pressed ends the press before the message: a held
// arrow button does not go on repeating behind it, and a thumb let go past the end gives one
// message. Only Change is handled, so a dragged thumb's label waits for the release.
TEST_F(CutRangeTest, RefusalDuringAPressEndsItAndShowsOneMessage) {
  addRow("100", "40", "41");
  load(0);
  press(s2, {8, 8});  // the end's left button: 41 to 40
  EXPECT_EQ(boxes.lines(), std::vector<std::string>{kRefusal});
  EXPECT_EQ(s2.Value(), 100);
  clock.advance(std::chrono::milliseconds(2000));
  release(s2, {8, 8});
  EXPECT_EQ(s2.Value(), 100);
  EXPECT_EQ(boxes.lines().size(), 1u);

  const winport::gdi::Rect thumb = s1.layout().ThumbRect();
  const QPoint onThumb(thumb.left + 2, 8);
  press(s1, onThumb);
  moveHeld(s1, onThumb + QPoint(60, 0));
  EXPECT_GT(s1.Value(), 40);
  EXPECT_EQ(l1.caption(), TimeText(40));
  moveHeld(s1, {170, 8});
  release(s1, {170, 8});
  EXPECT_EQ(boxes.lines(), (std::vector<std::string>{kRefusal, kRefusal}));
  EXPECT_EQ(s1.Value(), 0);
  EXPECT_EQ(l1.caption(), TimeText(0));
  EXPECT_EQ(cell(0, JobColumn::StartMs), "0");
}

}  // namespace
}  // namespace cutter
