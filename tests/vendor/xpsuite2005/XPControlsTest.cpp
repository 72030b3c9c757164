// XPButton and XPCheckBox: clicks as users make them, the check box's value in its handler, the
// saved keys the windows store, and a picture of both for review.
#include <functional>
#include <vector>

#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "vendor/xpsuite2005/XPButton.h"
#include "vendor/xpsuite2005/XPCheckBox.h"

namespace xpsuite2005 {
namespace {

using winport::gdi::Colour;
using winport::ui::PropertyBag;

// One gesture step sent straight to the control as the window delivers it; timestamps decide
// what counts as a double click.
struct Step {
  // Press, release, move, or a key press or release; perform picks the kind of event from it.
  QEvent::Type type;
  // For mouse steps, the position in the control's coordinates; for key steps x carries the key
  // code.
  QPoint at;
  Qt::MouseButton button = Qt::LeftButton;
  // Timestamp in milliseconds, set only on mouse events.
  quint64 time = 0;
};

// Sends each step at once with sendEvent, so the control's handlers and any Click have run before
// perform returns.
void perform(QWidget* target, const std::vector<Step>& steps) {
  for (const Step& s : steps) {
    if (s.type == QEvent::KeyPress || s.type == QEvent::KeyRelease) {
      // The key code comes back out of at.x(), where keyDown and keyUp put it.
      QKeyEvent key(s.type, s.at.x(), Qt::NoModifier);
      QCoreApplication::sendEvent(target, &key);
      continue;
    }
    // A press or move reports its button as held; a release reports none, as the button is already
    // up.
    const Qt::MouseButtons held =
        s.type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(s.button);
    // The global position is mapped from the control, so both coordinates agree.
    QMouseEvent mouse(s.type, QPointF(s.at), QPointF(target->mapToGlobal(s.at)), s.button, held,
                      Qt::NoModifier);
    mouse.setTimestamp(s.time);
    QCoreApplication::sendEvent(target, &mouse);
  }
}

Step down(QPoint at, quint64 time, Qt::MouseButton button = Qt::LeftButton) {
  return {QEvent::MouseButtonPress, at, button, time};
}
Step up(QPoint at, quint64 time, Qt::MouseButton button = Qt::LeftButton) {
  return {QEvent::MouseButtonRelease, at, button, time};
}
Step move(QPoint at, quint64 time) { return {QEvent::MouseMove, at, Qt::LeftButton, time}; }
// keyDown(Qt::Key_Space) gives a step at (Key_Space, 0) with time 0.
Step keyDown(int key) { return {QEvent::KeyPress, QPoint(key, 0)}; }
Step keyUp(int key) { return {QEvent::KeyRelease, QPoint(key, 0)}; }

// kInside lies within every control the tests place at the origin; kOutside, at x 200, lies
// outside a 75-wide button and a 120-wide box.
const QPoint kInside(20, 10);
const QPoint kOutside(200, 10);

// The saved keys as the windows store them.
PropertyBag buttonBag(const QString& caption) {
  winport::gdi::FontDescription font;
  // Charset 178 is read back through CaptionFont in ReadsCaptionFontAndGradientFromItsSavedKeys.
  font.charset = 178;
  PropertyBag bag;
  bag.write(QStringLiteral("caption"), caption);
  bag.write(QStringLiteral("font"), font);
  bag.write(QStringLiteral("mcol"), std::int32_t{16711935});
  bag.write(QStringLiteral("mptr"), std::int32_t{0});
  bag.write(QStringLiteral("umcol"), true);
  bag.write(QStringLiteral("xpblendpicture"), true);
  bag.write(QStringLiteral("gradientcolor"), true);
  // The two gradient colours are the face's top and bottom, which the pixel checks read back as
  // 16777215 and 14854529.
  bag.write(QStringLiteral("gradientcolor1"), std::int32_t{16777215});
  bag.write(QStringLiteral("gradientcolor2"), std::int32_t{14854529});
  return bag;
}

PropertyBag checkBoxBag(const QString& caption) {
  // Only the font comes from the button's keys; the check box gets its own caption, fore colour
  // and back style.
  PropertyBag bag = buttonBag(caption);
  PropertyBag box;
  box.write(QStringLiteral("caption"), caption);
  box.write(QStringLiteral("font"), *bag.find(QStringLiteral("font")));
  // 16711680 equals 0xFF0000, the value the caption test searches the box's pixels for.
  box.write(QStringLiteral("forecolor"), std::int32_t{16711680});
  // With backstyle 0 the caption test expects the container's colour to show beside the caption.
  box.write(QStringLiteral("backstyle"), std::int32_t{0});
  return box;
}

Colour pixel(const winport::ui::HostedControl& control, int x, int y) {
  // Reads the control's own drawn surface, so the host window need not be shown.
  return winport::gdi::fromQColor(QColor(control.surface().pixel(x, y)));
}

// A container with the controls on it, as a window hosts them.
struct Host {
  Host() {
    window.resize(280, 60);
    window.setAutoFillBackground(true);
    // A fixed background, so a test can recognise the container showing through as rgb(220, 232,
    // 250).
    window.setPalette(QPalette(QColor(220, 232, 250)));
  }
  template <class Control>
  Control* add(const PropertyBag& bag, QRect place) {
    // The control is a child of window and is deleted with it when the Host goes out of scope.
    auto* control = new Control(&window);
    // Properties are read before place sets the control's geometry.
    control->readProperties(bag);
    control->place(place);
    return control;
  }
  QWidget window;
};

TEST(XPButton, OneClickPerClick) {
  struct Case {
    const char* gesture;
    std::vector<Step> steps;
    int clicks;
  };
  // Two presses 20 ms apart must give two clicks; releasing outside cancels, coming back before
  // the release restores the click, and the right button never clicks.
  const std::vector<Case> cases = {
      {"click", {down(kInside, 100), up(kInside, 150)}, 1},
      {"two quick clicks",
       {down(kInside, 100), up(kInside, 120), down(kInside, 140), up(kInside, 160)},
       2},
      {"dragged off and released outside",
       {down(kInside, 100), move(kOutside, 120), up(kOutside, 150)},
       0},
      {"dragged off and back",
       {down(kInside, 100), move(kOutside, 120), move(kInside, 130), up(kInside, 150)},
       1},
      {"right button", {down(kInside, 100, Qt::RightButton), up(kInside, 150, Qt::RightButton)}, 0},
      {"space", {keyDown(Qt::Key_Space), keyUp(Qt::Key_Space)}, 1},
      {"enter", {keyDown(Qt::Key_Return), keyUp(Qt::Key_Return)}, 1}};
  // A fresh host and button for each case, so no press or double-click timing carries from one
  // gesture to the next.
  for (const Case& c : cases) {
    Host host;
    auto* button = host.add<XPButton>(buttonBag(QStringLiteral("Cut")), QRect(0, 0, 75, 25));
    int clicks = 0;
    QObject::connect(button, &XPButton::Click, [&] { ++clicks; });
    perform(button, c.steps);
    EXPECT_EQ(clicks, c.clicks) << c.gesture;
  }
}

TEST(XPButton, DisabledButtonDoesNotClick) {
  Host host;
  auto* button = host.add<XPButton>(buttonBag(QStringLiteral("Delete")), QRect(0, 0, 75, 25));
  int clicks = 0;
  QObject::connect(button, &XPButton::Click, [&] { ++clicks; });
  // Both mouse and Space are ignored while disabled.
  button->setEnabled(false);
  perform(button,
          {down(kInside, 100), up(kInside, 150), keyDown(Qt::Key_Space), keyUp(Qt::Key_Space)});
  EXPECT_EQ(clicks, 0);
}

TEST(XPButton, SpacePressEndsWithTheFocus) {
  Host host;
  auto* button = host.add<XPButton>(buttonBag(QStringLiteral("Cut")), QRect(0, 0, 75, 25));
  int clicks = 0;
  QObject::connect(button, &XPButton::Click, [&] { ++clicks; });
  // Space pressed but not released: the top row takes gradientcolor2 while held.
  perform(button, {keyDown(Qt::Key_Space)});
  EXPECT_EQ(pixel(*button, 4, 1), 14854529u);  // held down: the light turns round
  // Losing focus with Space still down ends the press without a click and puts gradientcolor1 back
  // at the top.
  QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
  QCoreApplication::sendEvent(button, &focusOut);
  EXPECT_EQ(pixel(*button, 4, 1), 16777215u);
  EXPECT_EQ(clicks, 0);
}

TEST(XPButton, ReadsCaptionFontAndGradientFromItsSavedKeys) {
  Host host;
  auto* button = host.add<XPButton>(buttonBag(QStringLiteral("Browse...")), QRect(0, 0, 75, 25));
  EXPECT_EQ(button->Caption(), QStringLiteral("Browse..."));
  EXPECT_EQ(button->CaptionFont().charset, 178);
  // The face runs from gradientcolor1 at the top to gradientcolor2 at the bottom.
  EXPECT_EQ(pixel(*button, 4, 1), 16777215u);
  // Row 23 is the bottom face row of the 25-high button.
  EXPECT_EQ(pixel(*button, 4, 23), 14854529u);
}

TEST(XPCheckBox, ClickTogglesValueBeforeTheHandlerRuns) {
  Host host;
  auto* box = host.add<XPCheckBox>(checkBoxBag(QStringLiteral("VBR")), QRect(0, 0, 120, 17));
  std::vector<int> seen;
  // The handler reads Value, so each entry shows whether the toggle came before Click was emitted.
  QObject::connect(box, &XPCheckBox::Click, [&] { seen.push_back(box->Value()); });
  perform(box, {down(kInside, 100), up(kInside, 150)});
  // Released outside: no Click, so Value stays and nothing is recorded.
  perform(box, {down(kInside, 1000), move(kOutside, 1010), up(kOutside, 1020)});  // no click
  perform(box, {keyDown(Qt::Key_Space), keyUp(Qt::Key_Space)});
  // Two quick clicks toggle twice, so the four gestures give 1, 0, 1, 0 and leave Value at 0.
  perform(box, {down(kInside, 2000), up(kInside, 2010), down(kInside, 2020), up(kInside, 2030)});
  EXPECT_EQ(seen, (std::vector<int>{1, 0, 1, 0}));
  EXPECT_EQ(box->Value(), 0);
}

TEST(XPCheckBox, CaptionInItsColourOverTheContainer) {
  Host host;
  auto* box = host.add<XPCheckBox>(checkBoxBag(QStringLiteral("Set Audio Information:")),
                                   QRect(0, 0, 200, 17));
  EXPECT_EQ(box->Caption(), QStringLiteral("Set Audio Information:"));
  bool blueText = false;
  // Columns before 18 are skipped; one pixel of exactly the fore colour anywhere in the rest is
  // enough.
  for (int x = 18; x < 200; ++x)
    for (int y = 0; y < 17; ++y) blueText = blueText || pixel(*box, x, y) == 0xFF0000u;
  EXPECT_TRUE(blueText);
  // Transparent: the container's colour shows beside the caption.
  EXPECT_EQ(pixel(*box, 199, 0), winport::gdi::rgb(220, 232, 250));
}

TEST(XPControls, PictureForReview) {
  Host host;
  host.add<XPButton>(buttonBag(QStringLiteral("Add Files ...")), QRect(8, 8, 90, 25));
  auto* disabled = host.add<XPButton>(buttonBag(QStringLiteral("Delete")), QRect(104, 8, 75, 25));
  disabled->setEnabled(false);
  auto* vbr = host.add<XPCheckBox>(checkBoxBag(QStringLiteral("VBR")), QRect(188, 12, 60, 17));
  // One check box is checked, so the picture shows both states of the box.
  vbr->setValue(1);
  host.add<XPCheckBox>(checkBoxBag(QStringLiteral("Set Audio Information:")),
                       QRect(8, 38, 200, 17));
  host.window.show();
  const QImage picture = host.window.grab().toImage();
  // The PNG goes to the test build folder for a person to look at; the test checks only that
  // saving worked.
  EXPECT_TRUE(picture.save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/xpsuite2005_controls.png")));
}

}  // namespace
}  // namespace xpsuite2005
