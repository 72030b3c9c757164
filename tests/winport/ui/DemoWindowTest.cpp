// A window built from its definition: controls placed from twips, self-drawn ones loaded from
// their bags, the design-time round trip, and an offscreen picture saved for review.

#include <functional>
#include <stdexcept>
#include <utility>

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "RecordingControl.h"
#include "winport/ui/Pointer.h"
#include "winport/ui/StandardControls.h"
#include "winport/ui/Window.h"

namespace winport::ui::test {
namespace {

class DemoWindowTest : public ::testing::Test {
 protected:
  // The recording control's type is registered before each test, so the RecordingControl entries
  // in the loaded definition can be created.
  void SetUp() override { RecordingControl::registerType(); }
};

TEST_F(DemoWindowTest, LoadsControlsFromTheDefinitionAndRendersOffscreen) {
  Window window(loadWindowDefinition(QStringLiteral(":/windows/demo.json")));
  // Twips become pixels at 15 to 1: 3000 / 15 = 200 and 1500 / 15 = 100.
  EXPECT_EQ(window.size(), QSize(200, 100));  // 3000 x 1500 twips

  // Control names are matched without regard to case. This test asks for "slider", and other tests
  // ask for "Slider", "opt" and "Opt".
  auto* slider = window.control<RecordingControl>(QStringLiteral("slider"));
  ASSERT_NE(slider, nullptr);
  EXPECT_EQ(slider->caption, QStringLiteral("Start"));
  EXPECT_EQ(slider->count, 2);
  // The placement is {120, 1050, 1500, 300} in twips, as the save test reads it back. Divided by
  // 15, that gives 8, 70, 100 and 20.
  EXPECT_EQ(slider->geometry(), QRect(8, 70, 100, 20));
  EXPECT_EQ(slider->ambient().displayName, QStringLiteral("Slider"));
  // A control that the definition nests inside another is made a child of that control.
  auto* inner = window.control<Label>(QStringLiteral("Inner"));  // placed inside its container
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->parentWidget(), slider);
  // The position is measured from the container, so it can be negative.
  EXPECT_EQ(inner->pos(), QPoint(80, -4));

  auto* picture = window.control<PictureBox>(QStringLiteral("picBack"));
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->geometry(), QRect(8, 40, 140, 17));
  // The drawing surface is smaller than the control by the border on each side: 140 − 4 = 136 and
  // 17 − 4 = 13.
  EXPECT_EQ(picture->surface().size(), QSize(136, 13));  // inside the 3-D border
  // Several controls sharing the name "Opt" form an array, and an index picks one of its members.
  EXPECT_EQ(window.controlArray(QStringLiteral("Opt")).size(), 2u);
  EXPECT_TRUE(window.control<OptionButton>(QStringLiteral("Opt"), 1)->isChecked());
  EXPECT_NE(window.control<Timer>(QStringLiteral("Timer1")), nullptr);
  EXPECT_EQ(window.control<Label>(QStringLiteral("Label1"))->caption(),
            QStringLiteral("Check Files"));

  // The window has to be shown before it is grabbed, so that it lays out and paints its controls.
  window.showModeless();
  const QImage shot = window.grab().toImage();
  // The picture is saved in the test build folder for a person to look at. ASSERT stops the test
  // if the file cannot be written.
  ASSERT_TRUE(shot.save(
      QDir(QStringLiteral(BRENLOW_TEST_BINARY_DIR)).filePath(QStringLiteral("demo-window.png"))));
  // The point (50, 80) lies inside the slider's rectangle from (8, 70) to (108, 90), so it shows
  // the red that the control paints on its own surface.
  EXPECT_EQ(shot.pixelColor(50, 80), QColor(Qt::red));           // the control's own surface
  // The stored colour &HF1EEF9 keeps red in its lowest byte, so it reads back as red F9, green EE
  // and blue F1.
  EXPECT_EQ(shot.pixelColor(190, 5), QColor(0xF9, 0xEE, 0xF1));  // &HF1EEF9 background
  // Which pixels the label text covers depends on the font, so the test only asks that some
  // strongly blue pixel appears in the label's area.
  bool labelDrawn = false;                                       // some blue text pixel
  for (int x = 8; x < 60; ++x)
    for (int y = 8; y < 22; ++y)
      labelDrawn |= shot.pixelColor(x, y).blue() > 200 && shot.pixelColor(x, y).red() < 80;
  EXPECT_TRUE(labelDrawn);
}

// requireControl returns a reference to the control, or throws WindowDefinitionError with a
// message that names what is wrong. Only part of the message is compared.
TEST_F(DemoWindowTest, RequireControlGivesTheControlOrNamesWhatIsWrong) {
  Window window(loadWindowDefinition(QStringLiteral(":/windows/demo.json")));
  EXPECT_EQ(&window.requireControl<OptionButton>(QStringLiteral("opt"), 1),
            window.control<OptionButton>(QStringLiteral("Opt"), 1));
  // The three faults are a name that no control has, an index missing from an array, and a control
  // of another type. The last message uses the fully qualified class name.
  const std::pair<std::function<void()>, const char*> faults[] = {
      {[&] { window.requireControl<Label>(QStringLiteral("lblNone")); }, "no control lblNone"},
      {[&] { window.requireControl<Label>(QStringLiteral("Opt"), 7); }, "no control Opt(7)"},
      {[&] { window.requireControl<Label>(QStringLiteral("picBack")); },
       "control picBack is a winport::ui::PictureBox"}};
  for (const auto& [fetch, reason] : faults) {
    try {
      fetch();
      // The call is expected to throw. Any exception other than WindowDefinitionError leaves the
      // loop and fails the test.
      ADD_FAILURE() << reason;
    } catch (const WindowDefinitionError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
}

TEST_F(DemoWindowTest, SavingWritesTheControlsBagsBack) {
  Window window(loadWindowDefinition(QStringLiteral(":/windows/demo.json")));
  auto* control = window.control<RecordingControl>(QStringLiteral("Slider"));
  // Only the field is changed here. The window learns of it only through propertyChanged.
  control->count = 9;
  control->propertyChanged(
      QStringLiteral("Count"));  // the window hears that a saved property changed
  // The window lists the names of the saved properties that were reported as changed.
  EXPECT_EQ(window.changedProperties(), (std::vector<QString>{QStringLiteral("Count")}));
  // Serialising the saved definition, parsing it and serialising it again must give the same
  // bytes. This shows that one round trip loses nothing and that the JSON form stays stable.
  const WindowDefinition saved = window.save();
  const QByteArray json = serialiseWindowDefinition(saved);
  const WindowDefinition reloaded = parseWindowDefinition(json);
  EXPECT_EQ(serialiseWindowDefinition(reloaded), json);

  // Index 2 depends on the order of the controls in demo.json, and at() throws if there are fewer
  // than three controls.
  const ControlDefinition& slider = reloaded.controls.at(2);
  // The bag is read with lower-case keys, even though the change was reported as "Count".
  EXPECT_EQ(slider.bag.readInt32(QStringLiteral("count"), 0), 9);
  EXPECT_EQ(slider.bag.readText(QStringLiteral("caption"), {}), QStringLiteral("Start"));
  // Placement is kept in twips: 15 times the pixel rectangle (8, 70, 100, 20).
  EXPECT_EQ(slider.place, QRect(120, 1050, 1500, 300));
  EXPECT_EQ(reloaded.menus.at(0).items.at(0).caption, QStringLiteral("WAV Folder..."));
}

// The demo window with handlers of its own events.
class DemoWindow final : public Window {
 public:
  DemoWindow() : Window(loadWindowDefinition(QStringLiteral(":/windows/demo.json"))) {}
  QStringList heard;
  bool movesOnPress = false;

 protected:
  void onMouseDown(const MouseInput& input) override {
    heard << QStringLiteral("down %1,%2").arg(input.position.x()).arg(input.position.y());
    // beginSystemMove is called from within the press handler. From then on the window follows the
    // pointer, as the moving test below checks.
    if (movesOnPress) beginSystemMove();
  }
  void onMenuItem(const QString& itemName) override { heard << itemName; }
};

TEST_F(DemoWindowTest, BackgroundPressesAndMenuChoicesReachTheWindow) {
  DemoWindow window;
  window.showModeless();
  // The press goes to the child under the point if there is one, otherwise to the window, and its
  // position is given in the target's own coordinates.
  const auto pressAt = [&window](QPoint at) {
    QWidget* target = window.childAt(at) != nullptr ? window.childAt(at) : &window;
    QMouseEvent event(QEvent::MouseButtonPress, QPointF(target->mapFrom(&window, at)),
                      QPointF(window.mapToGlobal(at)), Qt::RightButton, Qt::RightButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
  };
  pressAt(QPoint(190, 30));  // background
  pressAt(QPoint(12, 12));   // on Label1, which lets the press pass to its parent
  {
    // The queued answers are used one per popup in turn: "mn" is chosen from the first menu, and
    // the empty answer dismisses the second, so it reaches no handler.
    ScopedMenuChoices choices({QStringLiteral("mn"), QString()});
    window.popupMenu(QStringLiteral("KKK"));
    window.popupMenu(QStringLiteral("kkk"));  // dismissed
    EXPECT_EQ(choices.remaining(), 0u);
  }
  // Only the background press and the chosen item are heard. The press on Label1 adds nothing.
  EXPECT_EQ(window.heard, (QStringList{"down 190,30", "mn"}));
}

// The pointer on the screen, as the window system reports it to the window under it.
void sendPointer(QWidget& window, QEvent::Type type, QPoint screen, Qt::MouseButton button,
                 Qt::MouseButtons held) {
  // Only a press is given to the child under the point. Moves and releases always go to the window
  // itself.
  QWidget* target = &window;
  const QPoint local = window.mapFromGlobal(screen);
  if (type == QEvent::MouseButtonPress && window.childAt(local) != nullptr)
    target = window.childAt(local);
  QMouseEvent event(type, QPointF(target->mapFromGlobal(screen)), QPointF(screen), button, held,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(target, &event);
}

TEST_F(DemoWindowTest, WindowFollowsThePointerOnlyWhileTheButtonPressedOnItsBackgroundIsHeld) {
  DemoWindow window;
  window.movesOnPress = true;
  window.showModeless();
  for (const Qt::MouseButton button : {Qt::RightButton, Qt::MiddleButton, Qt::LeftButton}) {
    SCOPED_TRACE(button);
    window.move(100, 100);
    // The window is at (100, 100), so the screen point (290, 130) is the background point (190,
    // 30).
    const QPoint grip(290, 130);  // the background at (190, 30)
    sendPointer(window, QEvent::MouseButtonPress, grip, button, button);
    sendPointer(window, QEvent::MouseMove, grip + QPoint(40, 25), Qt::NoButton, button);
    // The window moves by the pointer's offset from the grip: (100 + 40, 100 + 25) = (140, 125).
    EXPECT_EQ(window.pos(), QPoint(140, 125));
    sendPointer(window, QEvent::MouseMove, grip + QPoint(-10, 5), Qt::NoButton, button);
    // Each offset is measured from the original grip, not from the previous move: (100 − 10, 100 +
    // 5) = (90, 105).
    EXPECT_EQ(window.pos(), QPoint(90, 105));
    sendPointer(window, QEvent::MouseButtonRelease, grip + QPoint(-10, 5), button, Qt::NoButton);
    // The move is over: not even a move that showed the button held again moves the window.
    sendPointer(window, QEvent::MouseMove, grip + QPoint(60, 60), Qt::NoButton, button);
    EXPECT_EQ(window.pos(), QPoint(90, 105));
  }

  // Another button's release leaves the move going.
  window.move(100, 100);
  sendPointer(window, QEvent::MouseButtonPress, {290, 130}, Qt::RightButton, Qt::RightButton);
  // A left release, while the right button started the move and is still held, does not end the
  // move. The next move shifts the window by (10, 10) to (110, 110).
  sendPointer(window, QEvent::MouseButtonRelease, {290, 130}, Qt::LeftButton, Qt::RightButton);
  sendPointer(window, QEvent::MouseMove, {300, 140}, Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(window.pos(), QPoint(110, 110));
  // Releasing the right button ends this move before the next check.
  sendPointer(window, QEvent::MouseButtonRelease, {300, 140}, Qt::RightButton, Qt::NoButton);

  // A press on a control does not move the window.
  sendPointer(window, QEvent::MouseButtonPress, {122, 122}, Qt::RightButton, Qt::RightButton);
  sendPointer(window, QEvent::MouseMove, {162, 162}, Qt::NoButton, Qt::RightButton);
  EXPECT_EQ(window.pos(), QPoint(110, 110));
}

// clicked is emitted only for a left-button release inside the label. The first handler call
// throws, and the exception is kept inside the label, so later releases still emit.
TEST(LabelClick, ComesOnALeftReleaseInsideAndAFailingHandlerStaysThere) {
  Label label;
  label.resize(40, 15);
  int clicks = 0;
  QObject::connect(&label, &Label::clicked, [&clicks] {
    if (++clicks == 1) throw std::runtime_error("the program's handler failed");
  });
  const auto releaseAt = [&label](QPoint at, Qt::MouseButton button) {
    QMouseEvent event(QEvent::MouseButtonRelease, QPointF(at), QPointF(label.mapToGlobal(at)),
                      button, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &event);
  };
  releaseAt(QPoint(5, 5), Qt::LeftButton);  // throws inside: logged, never passed to Qt
  releaseAt(QPoint(5, 5), Qt::LeftButton);
  // The label is 40 pixels wide, so x = 60 is outside it.
  releaseAt(QPoint(60, 5), Qt::LeftButton);  // outside
  releaseAt(QPoint(5, 5), Qt::RightButton);
  // Two clicks: the first one, whose handler threw, and the second one. The release outside and
  // the right-button release emit nothing.
  EXPECT_EQ(clicks, 2);
}

TEST_F(DemoWindowTest, BorderlessWindowShowsItsPictureAndHonoursItsShape) {
  WindowDefinition skinned;
  skinned.name = QStringLiteral("frmSkin");
  skinned.border = BorderStyle::None;
  skinned.rightToLeft = true;
  // At 15 twips to the pixel, 600 × 300 twips is 40 × 20 pixels, the size of the picture.
  skinned.clientSize = QSize(600, 300);  // 40 x 20 pixels
  skinned.picture.image = QImage(40, 20, QImage::Format_RGB32);
  skinned.picture.image.fill(QColor(10, 200, 30));
  // Through the JSON form, as a compiled-in definition would come.
  Window window(parseWindowDefinition(serialiseWindowDefinition(skinned)));
  EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(window.layoutDirection(), Qt::RightToLeft);
  // Applying the shape lets windowFromPoint skip the cut-away parts.
  window.setShape(gdi::Region::roundRectangle({0, 0, 40, 20}, 10, 10));
  window.showModeless();
  // The client size is reported in the twips it was defined with.
  EXPECT_EQ(window.clientSizeTwips(), QSize(600, 300));
  // The centre pixel (20, 10) shows the green picture.
  EXPECT_EQ(window.grab().toImage().pixelColor(20, 10), QColor(10, 200, 30));
  EXPECT_EQ(windowFromPoint(window.mapToGlobal(QPoint(20, 10))), &window);
  // The point (0, 0) lies outside the rounded corner of radius 10, so it is not in the window's
  // shape.
  EXPECT_NE(windowFromPoint(window.mapToGlobal(QPoint(0, 0))), &window);  // the corner is cut away
}

TEST_F(DemoWindowTest, MalformedDefinitionsAreRefusedWithTheirReason) {
  // Each case breaks one rule: the JSON itself is invalid, the window has no name, the border is
  // unknown, a control has no type, or a bag entry has no type.
  const std::pair<const char*, const char*> cases[] = {
      {"{", "window definition"},
      {R"({"controls": []})", "missing \"name\""},
      {R"({"name": "F", "border": "round"})", "unknown border"},
      {R"({"name": "F", "controls": [{"name": "x"}]})", "missing \"type\""},
      {R"({"name": "F", "controls": [{"name": "x", "type": "Label", "bag": [{"key": "k"}]}]})",
       "needs a type"}};
  for (const auto& [json, reason] : cases) {
    try {
      parseWindowDefinition(QByteArray(json));
      ADD_FAILURE() << json;
    } catch (const WindowDefinitionError& e) {
      EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
    }
  }
  // "Nope" is not a registered type. Parsing and building the window together must refuse it with
  // WindowDefinitionError.
  EXPECT_THROW(Window(parseWindowDefinition(
                   R"({"name": "F", "controls": [{"name": "x", "type": "Nope"}]})")),
               WindowDefinitionError);
}

}  // namespace
}  // namespace winport::ui::test
