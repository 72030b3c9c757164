// Keys reach the focused control with their virtual-key codes, access keys with Alt, and a
// control can move the focus on as Tab and Shift+Tab do.

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "RecordingControl.h"

namespace winport::ui::test {
namespace {

class KeyboardTest : public ::testing::Test {
 protected:
  KeyboardTest() {
    window.resize(200, 100);
    first = new RecordingControl(&window, &firstLog);
    second = new RecordingControl(&window, &secondLog);
    for (RecordingControl* control : {first, second}) control->setFocusPolicy(Qt::StrongFocus);
    second->move(0, 50);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    first->setFocus();
    firstLog.clear();
    secondLog.clear();
  }

  QStringList firstLog, secondLog;  // outlive the window, whose end reports a lost focus
  QWidget window;
  RecordingControl* first = nullptr;
  RecordingControl* second = nullptr;
};

TEST_F(KeyboardTest, KeysComeWithVirtualKeyCodesAndShiftState) {
  QTest::keyClick(first, Qt::Key_Space);
  QTest::keyClick(first, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(first, Qt::Key_A);
  EXPECT_EQ(firstLog, (QStringList{"keydown 32 s0", "keypress 32", "keyup 32 s0",  // space
                                   "keydown 16 s1", "keydown 37 s1", "keyup 37 s1",
                                   "keyup 16 s0",                                     // Shift+Left
                                   "keydown 65 s0", "keypress 97", "keyup 65 s0"}));  // a
}

TEST_F(KeyboardTest, AccessKeyWithAltReachesItsControl) {
  second->setAccessKeys(QStringLiteral("O"));
  EXPECT_EQ(second->accessKeys(), QStringLiteral("o"));
  QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(secondLog, (QStringList{"accesskey o"}));
  second->setAccessKeys(QString());
  QTest::keyClick(&window, Qt::Key_O, Qt::AltModifier);
  EXPECT_EQ(secondLog, (QStringList{"accesskey o"}));
}

TEST_F(KeyboardTest, SentTabMovesTheFocusLater) {
  HostedControl::sendTab(false);
  EXPECT_TRUE(first->hasFocus());  // queued, not handled yet
  QCoreApplication::processEvents();
  EXPECT_TRUE(second->hasFocus());
  HostedControl::sendTab(true);
  QCoreApplication::processEvents();
  EXPECT_TRUE(first->hasFocus());
  EXPECT_EQ(secondLog, (QStringList{"gotfocus", "lostfocus"}));
}

}  // namespace
}  // namespace winport::ui::test
