// The About window in-process on the off-screen platform: its composite picture, the places of
// its controls, the one-window rule and what its links and buttons ask of the shell.

#include <chrono>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "cutter/CutterForms.h"
#include "cutter/Form1.h"
#include "cutter/how.h"
#include "tests/support/SeamLog.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/gdi/Font.h"
#include "winport/machine/Program.h"

namespace cutter::test {
namespace {

// Closes a window the test left open and lets the closed ones be deleted.
class HowWindow : public ::testing::Test {
 protected:
  ~HowWindow() override {
    if (how* window = how::openWindow()) window->close();
    deleteClosedWindows();
  }

  static void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  static int aboutWindowCount() {
    int count = 0;
    for (QWidget* widget : QApplication::topLevelWidgets())
      if (dynamic_cast<how*>(widget) != nullptr) ++count;
    return count;
  }

  // The saved keys of the named control among these and their children (empty when none).
  static winport::ui::PropertyBag bagOf(const std::vector<winport::ui::ControlDefinition>& controls,
                                        const QString& name) {
    for (const winport::ui::ControlDefinition& control : controls) {
      if (control.name == name) return control.bag;
      if (winport::ui::PropertyBag inner = bagOf(control.controls, name); !inner.isEmpty())
        return inner;
    }
    return {};
  }

  static QPoint centredPosition(const QWidget& window) {
    const QRect screen = window.screen()->availableGeometry();
    return screen.topLeft() +
           QPoint((screen.width() - window.width()) / 2, (screen.height() - window.height()) / 2);
  }

  const tests::support::SeamLog shell_{"WINPORT_SHELL_LOG"};
  const tests::support::SeamLog messageBoxes_{"WINPORT_MSGBOX_LOG"};
};

TEST_F(HowWindow, IsAFixedCentredAboutBoxWithTheCloseBoxOnly) {
  how& window = how::Show();
  EXPECT_EQ(window.windowTitle(), "About");
  EXPECT_EQ(window.size(), QSize(489, 201));
  EXPECT_EQ(window.minimumSize(), window.maximumSize());
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
  EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
  EXPECT_EQ(window.pos(), centredPosition(window));
  EXPECT_TRUE(window.windowIcon().availableSizes().contains(QSize(32, 32)));
  // Without an owner the program goes on while the window is open, even after the main window
  // has closed.
  EXPECT_EQ(window.parentWidget(), nullptr);
}

// The frame's header lies above the client area but for its lowest row; its rounded lower
// corners leave the window's own background showing; its border runs along three edges.
TEST_F(HowWindow, CompositePicture) {
  how& window = how::Show();
  // Taken as a user sees it: the window active, its first button holding the focus.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  EXPECT_TRUE(window.XPButton1.hasFocus());
  const QImage picture = window.grab().toImage();
  EXPECT_TRUE(picture.save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/how.png")));
  ASSERT_EQ(picture.size(), QSize(489, 201));

  const QColor headerLowestRow(211, 224, 247);
  const QColor windowBackground(184, 211, 217);
  const QColor border(173, 193, 220);
  const struct {
    QPoint at;
    QColor colour;
  } cases[] = {
      {{1, 0}, headerLowestRow},      {{487, 0}, headerLowestRow}, {{0, 200}, windowBackground},
      {{488, 200}, windowBackground}, {{0, 100}, border},          {{488, 100}, border},
      {{244, 200}, border},           {{3, 200}, border},          {{485, 200}, border}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.at.x() << "," << c.at.y());
    EXPECT_EQ(picture.pixelColor(c.at), c.colour);
  }
  // The body gradient, darker at the top, lies between.
  EXPECT_LT(picture.pixelColor(244, 20).blue() + picture.pixelColor(244, 20).red(),
            picture.pixelColor(244, 190).blue() + picture.pixelColor(244, 190).red());
}

// Places in the window's client pixels: the frame's are 24 pixels higher than its own.
TEST_F(HowWindow, ControlsSitWhereTheWindowPlacesThem) {
  how& window = how::Show();
  const struct {
    QWidget* control;
    QRect place;  // an empty size: the label sizes itself to its text
  } cases[] = {{&window.GradientFrame1, {0, -24, 489, 225}},
               {&window.Image1, {8, 8, 32, 32}},
               {&window.Label10, {64, 8, 0, 0}},
               {&window.Label6, {64, 80, 0, 0}},
               {&window.Label9, {128, 80, 0, 0}},
               {&window.Label8, {64, 104, 0, 0}},
               {&window.Label7, {128, 104, 0, 0}},
               {&window.XPButton1, {8, 160, 97, 30}},
               {&window.XPButton9, {392, 160, 81, 30}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString() + " at " + std::to_string(c.place.x()) +
                 "," + std::to_string(c.place.y()));
    const QRect place(c.control->mapTo(&window, QPoint(0, 0)), c.control->size());
    EXPECT_EQ(place.topLeft(), c.place.topLeft());
    if (!c.place.isEmpty()) {
      EXPECT_EQ(place.size(), c.place.size());
    }
    EXPECT_TRUE(c.control->isVisible());
  }
  // The links' hand pointer with its fingertip as hot spot, and their reading order.
  for (winport::ui::Label* link : {&window.Label9, &window.Label7}) {
    EXPECT_EQ(link->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(link->cursor().hotSpot(), QPoint(12, 1));
    EXPECT_EQ(link->layoutDirection(), Qt::RightToLeft);
    EXPECT_GT(link->width(), 100);
  }
}

// Each label's text and font; the links are blue on the frame, the others black.
TEST_F(HowWindow, LabelsShowTheirTextsInTheirFontsAndColours) {
  how& window = how::Show();
  const struct {
    const winport::ui::Label* label;
    const char* text;
    double points;
    bool bold;
    winport::gdi::OleColour colour;
  } cases[] = {{&window.Label10, "Brenlow Snipwell 1.0", 12, true, 0},
               {&window.Label6, "Website:", 9.75, false, 0},
               {&window.Label9, "http://www.example.com", 9.75, false, 0xFF0000},
               {&window.Label8, "Email:", 9.75, false, 0},
               {&window.Label7, "support@example.com", 9.75, false, 0xFF0000}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(c.label->text(), QString::fromUtf8(c.text));
    EXPECT_EQ(c.label->font().family(),
              winport::gdi::installedFamilyFor(QStringLiteral("Verdana")));
    EXPECT_EQ(c.label->font().pixelSize(), winport::gdi::pointsToPixels(c.points));
    EXPECT_EQ(c.label->font().bold(), c.bold);
    EXPECT_EQ(c.label->foreColour(), c.colour);
  }
}

// The two buttons carry their captions and otherwise the very saved keys of the main window's
// buttons, so they look and behave alike.
TEST_F(HowWindow, ButtonsAreSetLikeTheMainWindowsButtons) {
  how& window = how::Show();
  winport::ui::PropertyBag mainWindowButton =
      bagOf(loadCutterForm(QStringLiteral("Form1")).controls, QStringLiteral("Command1"));
  mainWindowButton.remove(QStringLiteral("caption"));
  const struct {
    const xpsuite2005::XPButton* button;
    const char* name;
    const char* caption;
  } cases[] = {{&window.XPButton1, "XPButton1", "Help File..."},
               {&window.XPButton9, "XPButton9", "Close"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_EQ(c.button->Caption(), QString::fromUtf8(c.caption));
    winport::ui::PropertyBag bag = bagOf(window.definition().controls, QString::fromUtf8(c.name));
    bag.remove(QStringLiteral("caption"));
    EXPECT_EQ(bag, mainWindowButton);
  }
}

// One window at a time; closing destroys it, and the next opening creates a new, centred one.
TEST_F(HowWindow, OpensOnceAndAnewAfterClosing) {
  how& first = how::Show();
  first.move(first.pos() + QPoint(40, 30));
  EXPECT_EQ(&how::Show(), &first);
  EXPECT_EQ(aboutWindowCount(), 1);

  QTest::mouseClick(&first.XPButton9, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(how::openWindow(), nullptr);
  // Opening again before the closed window is gone still gives a new window.
  how& second = how::Show();
  deleteClosedWindows();
  EXPECT_EQ(aboutWindowCount(), 1);
  EXPECT_EQ(how::openWindow(), &second);
  EXPECT_EQ(second.pos(), centredPosition(second));
  EXPECT_TRUE(messageBoxes_.lines().empty());
}

TEST_F(HowWindow, HelpFileOpensTheHelpFileAndClosesEvenWhenItIsMissing) {
  const auto helpFile = winport::machine::programFolder() / "help.chm";
  ASSERT_FALSE(std::filesystem::exists(helpFile));
  how& window = how::Show();
  QTest::mouseClick(&window.XPButton1, Qt::LeftButton, {}, QPoint(10, 10));
  EXPECT_EQ(shell_.lines(), std::vector<std::string>{"open\t" + helpFile.string()});
  EXPECT_EQ(how::openWindow(), nullptr);
  EXPECT_TRUE(messageBoxes_.lines().empty());
}

TEST_F(HowWindow, EachLinkOpensItsAddress) {
  how& window = how::Show();
  QTest::mouseClick(&window.Label9, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(&window.Label7, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(shell_.lines(), (std::vector<std::string>{"open\thttp://www.example.com",
                                                      "open\tmailto:support@example.com"}));
  EXPECT_EQ(how::openWindow(), &window);
}

// The main window's About hotspot opens the window modeless: the main window stays usable, and a
// second click leaves one About window.
TEST_F(HowWindow, TheMainWindowsAboutHotspotOpensItModeless) {
  const tests::support::TemporaryWindowsFolder windows;
  Form1 form;
  form.showModeless();
  QTest::mouseClick(&form.Label10, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseClick(&form.Label10, Qt::LeftButton, {}, QPoint(5, 5));
  ASSERT_NE(how::openWindow(), nullptr);
  EXPECT_TRUE(how::openWindow()->isVisible());
  EXPECT_EQ(aboutWindowCount(), 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  EXPECT_FALSE(how::openWindow()->isModal());
}

// Closing the main window through the system leaves the program running while the About window is
// open; closing that one too ends the event loop.
TEST_F(HowWindow, KeepsTheProgramRunningAfterTheMainWindowCloses) {
  const tests::support::TemporaryWindowsFolder windows;
  Form1 form;
  form.showModeless();
  how::Show();
  bool aboutOpenAtTheEnd = false;
  QObject::connect(qApp, &QGuiApplication::lastWindowClosed, &form,
                   [&] { aboutOpenAtTheEnd = how::openWindow() != nullptr; });
  QTimer::singleShot(0, &form, [&] {
    form.close();
    QTimer::singleShot(0, &form, [] {
      if (how* window = how::openWindow()) window->close();
    });
  });
  // Only a fault makes the loop outlive its two steps; this ends it then instead of hanging.
  QTimer::singleShot(std::chrono::seconds(20), qApp, &QCoreApplication::quit);
  QApplication::exec();
  EXPECT_FALSE(aboutOpenAtTheEnd);
  EXPECT_EQ(how::openWindow(), nullptr);
}

}  // namespace
}  // namespace cutter::test
