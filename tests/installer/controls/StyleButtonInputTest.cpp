// What the button raises, in which order, and which look it leaves, for each way of using it:
// clicks of every mouse button, a drag off and back, a double click, the space key and a key in
// between, hover on the test clock, and a pointer whose window is covered, cut away or disabled.
#include <functional>

#include <QTest>

#include "ButtonHarness.h"
#include "winport/gdi/SystemColours.h"

namespace installer::controls {
namespace {

const QPoint kInside{5, 5};
const QPoint kOutside{40, 5};  // over the parent window, right of the button

struct InputCase {
  const char* name;
  std::function<void(ButtonHarness&)> act;
  QStringList events;
  std::uint8_t paintedState;
  bool hovering;  // pointerOver at the end
  friend void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }
};

// The pointer enters and rests on the button (MouseMove, MouseOver).
void enter(ButtonHarness& t) {
  t.move(kInside);
  t.advance(9);  // the hover poll finds it still there
}

const InputCase kInputCases[] = {
    {"LeftClick",
     [](ButtonHarness& t) {
       t.press(kInside);
       t.release(kInside);
     },
     {"MouseDown(1,0,5,5)", "MouseUp(1,0,5,5)", "Click"},
     0,
     false},
    {"ClickWithMovementOffAndBack",
     [](ButtonHarness& t) {
       t.press(kInside);
       t.move(kOutside);  // up look while off the button
       t.move({6, 5});    // down look again
       t.release({6, 5});
     },
     {"MouseDown(1,0,5,5)", "MouseMove(1,0,40,5)", "MouseMove(1,0,6,5)", "MouseUp(1,0,6,5)",
      "Click"},
     0,
     false},
    {"DoubleClick",
     [](ButtonHarness& t) { t.doubleClick(kInside); },
     {"MouseDown(1,0,5,5)", "MouseUp(1,0,5,5)", "Click", "MouseDown(1,0,0,0)", "MouseUp(1,0,5,5)"},
     0,
     false},
    {"RightClick",
     [](ButtonHarness& t) {
       t.press(kInside, Qt::RightButton);
       t.release(kInside, Qt::RightButton);
     },
     {"MouseDown(2,0,5,5)", "MouseUp(2,0,5,5)"},
     0,
     false},
    {"MiddleClickIsHeldDownButNeverClicks",
     [](ButtonHarness& t) {
       t.press(kInside, Qt::MiddleButton);
       EXPECT_EQ(t.button->state().paintedState, paintstate::Down);
       t.release(kInside, Qt::MiddleButton);
     },
     {"MouseDown(4,0,5,5)", "MouseUp(4,0,5,5)"},
     0,
     false},
    {"SpaceHeldWithOneRepeat",
     [](ButtonHarness& t) {
       t.keyDown(Qt::Key_Space, QStringLiteral(" "));
       t.keyDown(Qt::Key_Space, QStringLiteral(" "), true);
       EXPECT_EQ(t.button->state().paintedState, paintstate::Down);
       t.keyUp(Qt::Key_Space);
     },
     {"KeyDown(32,0)", "KeyPress(32)", "KeyDown(32,0)", "KeyPress(32)", "KeyUp(32,0)", "Click"},
     0,
     false},
    {"AnotherKeyDuringSpaceCancelsTheClickAndLeavesItDown",
     [](ButtonHarness& t) {
       t.keyDown(Qt::Key_Space, QStringLiteral(" "));
       t.keyDown(Qt::Key_A, QStringLiteral("a"));
       t.keyUp(Qt::Key_A);
       t.keyUp(Qt::Key_Space);
     },
     {"KeyDown(32,0)", "KeyPress(32)", "KeyDown(65,0)", "KeyPress(97)", "KeyUp(65,0)",
      "KeyUp(32,0)"},
     2,
     false},
    {"HoverEnterAndLeave",
     [](ButtonHarness& t) {
       enter(t);
       t.move({6, 5});  // still over: nothing new
       t.pointerAt(kOutside);
       EXPECT_EQ(t.takeEvents().size(), 3);
       t.advance(3);  // the next tick of the poll
     },
     {"MouseOut"},
     0,
     false},
    {"MoveOffWhileHoveringPaintsUpButOnlyThePollEndsTheHover",
     [](ButtonHarness& t) {
       enter(t);
       t.press(kInside);
       t.move(kOutside);
       t.release(kOutside);
       t.takeEvents();
     },
     {},
     0,
     true},
    {"DragInsideThenHoverAgainRaisesMouseOverTwice",
     [](ButtonHarness& t) {
       enter(t);
       t.press(kInside);
       t.move({6, 5});
       t.release({6, 5});
       t.move({7, 5});
     },
     {"MouseMove(0,0,5,5)", "MouseOver", "MouseDown(1,0,5,5)", "MouseMove(1,0,6,5)",
      "MouseUp(1,0,6,5)", "Click", "MouseMove(0,0,7,5)", "MouseOver"},
     0,
     true},
    {"CoveringSiblingEndsTheHover",
     [](ButtonHarness& t) {
       enter(t);
       auto* cover = new QWidget(&t.window);
       cover->setGeometry(ButtonHarness::kLeft + 8, ButtonHarness::kTop, 20, 20);
       cover->show();
       t.pointerAt({10, 5});  // over the button's pixels, under the sibling
       t.takeEvents();
       t.advance(3);
     },
     {"MouseOut"},
     0,
     false},
    {"DisabledButtonUnderThePointerEndsTheHover",
     [](ButtonHarness& t) {
       enter(t);
       t.button->setEnabled(false);
       t.takeEvents();
       t.advance(3);
     },
     {"MouseOut"},
     0,
     false},
    {"CutAwayCornerEndsTheHover",
     [](ButtonHarness& t) {
       t.button->setButtonType(buttontype::btGradientRounded);
       enter(t);
       t.pointerAt({0, 0});
       t.takeEvents();
       t.advance(3);
     },
     {"MouseOut"},
     0,
     false},
};

class InputOrderTest : public ButtonHarness, public ::testing::WithParamInterface<InputCase> {};

TEST_P(InputOrderTest, RaisesItsEventsInOrderAndLeavesItsLook) {
  const InputCase& c = GetParam();
  c.act(*this);
  EXPECT_EQ(takeEvents(), c.events);
  EXPECT_EQ(button->state().paintedState, c.paintedState);
  EXPECT_EQ(button->state().input.pointerOver, c.hovering);
  // The poll runs exactly while the hover lasts.
  EXPECT_EQ(button->isWindowTimerRunning(StyleButton::kOverTimer), c.hovering);
}

INSTANTIATE_TEST_SUITE_P(EveryUse, InputOrderTest, ::testing::ValuesIn(kInputCases),
                         [](const ::testing::TestParamInfo<InputCase>& use) {
                           return std::string(use.param.name);
                         });

using StyleButtonInputTest = ButtonHarness;

TEST_F(StyleButtonInputTest, HandlersGoOnWithArgumentsAsAnEventHandlerLeftThem) {
  // A MouseDown handler that makes the press a right-button one: no down look and no click.
  QObject::connect(button, &StyleButton::MouseDown,
                   [](std::int16_t& b, std::int16_t&, float&, float&) { b = 2; });
  press(kInside);
  EXPECT_EQ(button->state().paintedState, paintstate::Up);
  release(kInside);
  EXPECT_FALSE(takeEvents().contains(QStringLiteral("Click")));

  // A KeyDown handler that sets the code to 0 cancels the space's look and its click.
  QObject::connect(button, &StyleButton::KeyDown, [](std::int16_t& k, std::int16_t&) {
    if (k == 32) k = 0;
  });
  keyDown(Qt::Key_Space, QStringLiteral(" "));
  EXPECT_EQ(button->state().paintedState, paintstate::Up);
  keyUp(Qt::Key_Space);
  EXPECT_FALSE(takeEvents().contains(QStringLiteral("Click")));
}

TEST_F(StyleButtonInputTest, CodeThatNoLongerFitsAByteEndsTheHandlerAtThatStep) {
  QObject::connect(button, &StyleButton::MouseDown,
                   [](std::int16_t& b, std::int16_t&, float&, float&) { b = 300; });
  press(kInside);  // the failure stays inside the handler: no down look
  EXPECT_EQ(button->state().paintedState, paintstate::Up);
  EXPECT_EQ(takeEvents(), QStringList{"MouseDown(1,0,5,5)"});
  release(kInside);
}

TEST_F(StyleButtonInputTest, CheckBoxBehaviourTogglesAndStaysDownBetweenClicks) {
  button->setCheckBoxBehaviour(true);
  press(kInside);
  release(kInside);
  EXPECT_TRUE(button->Value());
  EXPECT_EQ(button->state().paintedState, paintstate::Down);
  press(kInside);
  release(kInside);
  EXPECT_FALSE(button->Value());
  EXPECT_EQ(button->state().paintedState, paintstate::Up);
}

TEST_F(StyleButtonInputTest, AccessKeyClicksWithoutThePressedLookUnlessDisabled) {
  button->setCaption(QStringLiteral("&Go"));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  press(kInside, Qt::RightButton);  // the access key counts as a left click all the same
  release(kInside, Qt::RightButton);
  takeEvents();
  QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(takeEvents(), QStringList{"Click"});
  EXPECT_EQ(button->state().paintedState, paintstate::Up);

  button->setEnabled(false);
  QTest::keyClick(&window, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(takeEvents(), QStringList{});
}

TEST_F(StyleButtonInputTest, ArrowsMoveTheFocusAsTabAndShiftTabDo) {
  auto* next = new StyleButton(&window);
  next->readProperties(winport::ui::PropertyBag{});
  next->place(QRect(kLeft, 50, 16, 12));
  next->show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  for (const auto& [forward, backward] :
       {std::pair{Qt::Key_Right, Qt::Key_Left}, std::pair{Qt::Key_Down, Qt::Key_Up}}) {
    button->setFocus();
    EXPECT_TRUE(button->state().input.focused);
    QTest::keyClick(button, forward);
    QCoreApplication::processEvents();  // the Tab is queued, as typed keys are
    EXPECT_TRUE(next->hasFocus());
    EXPECT_FALSE(button->state().input.focused);
    QTest::keyClick(next, backward);
    QCoreApplication::processEvents();
    EXPECT_TRUE(button->hasFocus());
  }
}

// The capture a double click takes lets its release reach the button even off it; it must not
// outlive that release, the focus or the button's visibility.
TEST_F(StyleButtonInputTest, DoubleClickCaptureEndsAtItsReleaseOrWhenTheFocusOrTheButtonGoes) {
  const std::function<void()> endings[] = {
      [this] { release(kOutside); },
      [this] {
        QFocusEvent focusOut(QEvent::FocusOut);
        QApplication::sendEvent(button, &focusOut);
      },
      [this] { button->hide(); },
  };
  for (const auto& end : endings) {
    button->show();
    secondPressOfDoubleClick(kInside);
    EXPECT_EQ(QWidget::mouseGrabber(), button);
    end();
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
    release(kOutside);
  }
}

// A change of the container's ambient values takes the system's colours of the moment, except
// in the custom scheme, whose colours are the button's own.
TEST_F(StyleButtonInputTest, AmbientChangeRederivesAndRepaintsUnlessTheColoursAreCustom) {
  const auto changeAmbient = [this] {
    winport::ui::AmbientProperties ambient = button->ambient();
    ambient.displayName += QStringLiteral("x");
    button->setAmbient(ambient);
  };
  button->setColorScheme(colorscheme::csSystem);
  winport::gdi::setSystemColourForTest(winport::gdi::SystemColour::ButtonFace,
                                       winport::gdi::rgb(10, 20, 30));
  changeAmbient();
  EXPECT_EQ(pixel(8, 6), winport::gdi::rgb(10, 20, 30));

  button->setColorScheme(colorscheme::csCustom);
  const winport::gdi::Colour custom = pixel(8, 6);
  winport::gdi::setSystemColourForTest(winport::gdi::SystemColour::ButtonFace,
                                       winport::gdi::rgb(40, 50, 60));
  changeAmbient();
  EXPECT_EQ(pixel(8, 6), custom);
  winport::gdi::resetSystemColoursForTest();
}

}  // namespace
}  // namespace installer::controls
