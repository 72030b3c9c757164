// Hosting of self-drawn controls: life cycle, input order, lost presses, failing handlers, the
// window under a point.

#include <memory>

#include <QCoreApplication>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "RecordingControl.h"
#include "tests/support/SeamLog.h"
#include "winport/ui/MessageBox.h"
#include "winport/ui/Pointer.h"

namespace winport::ui::test {
namespace {

// Sends one mouse event straight to the control, as the window would deliver it; the timestamp
// decides what counts as a double click.
void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons held, quint64 timestamp) {
  // The global position is derived from the target, so the control sees the event as the window
  // would deliver it.
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, held,
                    Qt::NoModifier);
  event.setTimestamp(timestamp);
  QCoreApplication::sendEvent(target, &event);
}

void press(QWidget* w, QPoint at, quint64 t, Qt::MouseButton b = Qt::LeftButton) {
  // A press reports its button as held, and a release reports no button held.
  sendMouse(w, QEvent::MouseButtonPress, at, b, b, t);
}
void release(QWidget* w, QPoint at, quint64 t, Qt::MouseButton b = Qt::LeftButton) {
  sendMouse(w, QEvent::MouseButtonRelease, at, b, Qt::NoButton, t);
}

class HostingTest : public ::testing::Test {
 protected:
  HostingTest() {
    window.resize(200, 100);
    // The control writes its events to log, which is why log is declared before window and
    // outlives it: members are destroyed in reverse order, so log is still there when the window
    // destroys the control.
    control = new RecordingControl(&window, &log);
    control->readProperties(PropertyBag{});
    control->place(QRect(10, 10, 50, 20));
    window.show();
    // The log is cleared after setup, so each test sees only the events it causes.
    log.clear();
  }

  QStringList log;
  QWidget window;
  RecordingControl* control = nullptr;
};

TEST(HostedControlLifeCycle, EventsArriveInTheHostsOrder) {
  QStringList log;
  {
    QWidget window;
    auto* loaded = new RecordingControl(&window, &log);
    PropertyBag bag;
    bag.write(QStringLiteral("count"), std::int32_t{3});
    loaded->readProperties(bag);
    // Placing a control that is not yet shown logs its resize at once, before "show".
    loaded->place(QRect(0, 0, 40, 17));  // hidden still: the resize comes at once
    window.show();
    loaded->hide();
    const PropertyBag saved = loaded->writeProperties();
    // The bag is read with the key "COUNT", and the value written as "count" is found.
    EXPECT_EQ(saved.readInt32(QStringLiteral("COUNT"), 0), 3);
  }
  EXPECT_EQ(log,
            (QStringList{"create", "read", "resize 40x17", "show", "hide", "write", "destroy"}));

  log.clear();
  {
    RecordingControl fresh(nullptr, &log);
    // A control with no bag to read is initialised instead, and logs "init" where a loaded control
    // logs "read".
    fresh.initProperties();
  }
  EXPECT_EQ(log, (QStringList{"create", "init", "destroy"}));
}

// How the second press of a double click reaches a widget: as a plain press (synthetic input),
// as Qt's double-click event in its place (a window system), or as both.
enum class SecondPress { AsPress, AsDoubleClickEvent, AsPressAndDoubleClickEvent };

void secondPress(QWidget* w, QPoint at, quint64 t, SecondPress delivery) {
  if (delivery != SecondPress::AsDoubleClickEvent) press(w, at, t);
  if (delivery != SecondPress::AsPress)
    sendMouse(w, QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton, t);
}

TEST_F(HostingTest, ClickAndDoubleClickComeInWindowsOrderHoweverTheSecondPressArrives) {
  for (const SecondPress delivery : {SecondPress::AsPress, SecondPress::AsDoubleClickEvent,
                                     SecondPress::AsPressAndDoubleClickEvent}) {
    SCOPED_TRACE(static_cast<int>(delivery));
    log.clear();
    const QPoint at(5, 6);
    // The rounds start 10000 apart, so a press in one round never falls within the double-click
    // time of the previous round.
    const quint64 start = 10000 * (static_cast<quint64>(delivery) + 1);
    press(control, at, start);
    release(control, at, start + 10);
    // Within the double-click time: the second press of a double click.
    secondPress(control, at, start + 100, delivery);
    release(control, at, start + 110);
    press(control, at, start + 200);  // a third press is a plain press again
    release(control, at, start + 210);
    // The second press is always logged once, as "dblclick", and its release brings no "click". A
    // press 100 after that starts a new plain click.
    EXPECT_EQ(log,
              (QStringList{"down b1 k1 (5,6)", "up b1 k0 (5,6)", "click", "dblclick b1 k1 (5,6)",
                           "up b1 k0 (5,6)", "down b1 k1 (5,6)", "up b1 k0 (5,6)", "click"}));
  }
}

TEST_F(HostingTest, MovesCarryHeldButtonsAndKeyState) {
  sendMouse(control, QEvent::MouseMove, QPoint(1, 2), Qt::NoButton, Qt::NoButton, 10);
  press(control, QPoint(1, 2), 20, Qt::RightButton);
  sendMouse(control, QEvent::MouseMove, QPoint(-30, 2), Qt::NoButton, Qt::RightButton, 30);
  release(control, QPoint(-30, 2), 40, Qt::RightButton);
  // A move outside the control is still reported while the right button that was pressed on it is
  // held, and releasing that button outside still gives "click".
  EXPECT_EQ(log, (QStringList{"move b0 k0 (1,2)", "down b2 k2 (1,2)", "move b2 k2 (-30,2)",
                              "up b2 k0 (-30,2)", "click"}));
}

TEST_F(HostingTest, LostPressIsCancelledAndItsReleaseIsNotReported) {
  // With the log switched on, messageBox returns Ok at once, so the box interrupts the press
  // without blocking the test.
  const tests::support::SeamLog boxes("WINPORT_MSGBOX_LOG");

  press(control, QPoint(5, 5), 100);
  // Pressing on the control gives it the pointer capture, and showing the box takes it away.
  EXPECT_TRUE(control->hasCapture());
  EXPECT_EQ(messageBox(QStringLiteral("Done"), mbstyle::Ok, QStringLiteral(" ")), mbresult::Ok);
  EXPECT_FALSE(control->hasCapture());
  sendMouse(control, QEvent::MouseMove, QPoint(300, 5), Qt::NoButton, Qt::LeftButton,
            110);  // outside
  // After the press is cancelled, neither the later move nor the release is logged.
  release(control, QPoint(5, 5), 120);

  press(control, QPoint(5, 5), 1000);
  // Disabling and re-enabling the control cancels the pending press.
  control->setEnabled(false);
  control->setEnabled(true);
  release(control, QPoint(5, 5), 1010);

  press(control, QPoint(5, 5), 2000);
  // This second control is given no log, so its own events are not recorded.
  RecordingControl other(&window);
  other.setCapture();  // another window takes the pointer
  release(control, QPoint(5, 5), 2010);

  press(control, QPoint(5, 5), 3000);
  QEvent deactivate(QEvent::WindowDeactivate);
  // Deactivating the window cancels the press as well.
  QCoreApplication::sendEvent(&window, &deactivate);  // reaches the window's children too
  release(control, QPoint(5, 5), 3010);

  EXPECT_EQ(log, (QStringList{"down b1 k1 (5,5)", "cancel", "down b1 k1 (5,5)", "cancel",
                              "down b1 k1 (5,5)", "cancel", "down b1 k1 (5,5)", "cancel"}));
}

// The exception thrown in the press handler stays inside that one event. The release and the click
// still arrive.
TEST_F(HostingTest, FailingHandlerEndsOnlyThatEvent) {
  control->throwOnMouseDown = true;
  press(control, QPoint(1, 1), 100);
  release(control, QPoint(1, 1), 110);
  EXPECT_EQ(log, (QStringList{"down b1 k1 (1,1)", "up b1 k0 (1,1)", "click"}));
}

TEST_F(HostingTest, AmbientChangesAreNoticedByName) {
  AmbientProperties ambient = control->ambient();
  ambient.userMode = false;
  ambient.displayAsDefault = true;
  control->setAmbient(ambient);
  // setAmbient reports each changed property by name, in order, and stays silent when nothing
  // differs.
  control->setAmbient(ambient);  // nothing changed: no notice
  EXPECT_EQ(log, (QStringList{"ambient UserMode", "ambient DisplayAsDefault"}));
}

TEST_F(HostingTest, WindowFromPointSkipsHiddenDisabledAndShapedAway) {
  const auto at = [this](int x, int y) { return window.mapToGlobal(QPoint(x, y)); };
  // The control is placed at (10, 10), so the window point (15, 15) is the control's (5, 5).
  EXPECT_EQ(windowFromPoint(at(15, 15)), control);
  EXPECT_EQ(windowHandleFromPoint(at(15, 15)), control->hWnd());
  EXPECT_EQ(windowFromPoint(at(100, 50)), &window);

  control->setWindowShape(gdi::Region::rectangle({2, 2, 50, 20}));
  // The window point (10, 10) is the control's (0, 0), which lies outside the region. The window
  // point (12, 12) is the control's (2, 2), which lies inside it.
  EXPECT_EQ(windowFromPoint(at(10, 10)), &window);  // the control's (0, 0) is cut away
  EXPECT_EQ(windowFromPoint(at(12, 12)), control);

  control->setEnabled(false);
  // A disabled control is skipped, and a hidden one is skipped too, so the point finds the window.
  EXPECT_EQ(windowFromPoint(at(15, 15)), &window);
  control->setEnabled(true);
  control->hide();
  EXPECT_EQ(windowFromPoint(at(15, 15)), &window);
}

TEST_F(HostingTest, InjectedPressArrivesLaterAtThePointer) {
  setCursorPosition(control->mapToGlobal(QPoint(3, 4)));
  // The press is queued at the cursor position rather than delivered at once, and it is logged
  // only once events are processed, at the control's (3, 4).
  control->injectLeftButtonDown();
  EXPECT_TRUE(log.isEmpty());  // queued as system input is
  QCoreApplication::processEvents();
  EXPECT_EQ(log, (QStringList{"down b1 k1 (3,4)"}));
}

TEST_F(HostingTest, CursorPositionFollowsDeliveredMouseEventsAndTests) {
  sendMouse(control, QEvent::MouseMove, QPoint(7, 8), Qt::NoButton, Qt::NoButton, 10);
  // The cursor position follows the last delivered mouse event, and also setCursorPosition, even
  // when that puts it outside the control at negative coordinates.
  EXPECT_EQ(control->cursorInClient(), QPoint(7, 8));
  setCursorPosition(control->mapToGlobal(QPoint(-4, 30)));
  EXPECT_EQ(control->cursorInClient(), QPoint(-4, 30));
}

}  // namespace
}  // namespace winport::ui::test
