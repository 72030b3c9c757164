#include <set>

#include <QAbstractItemView>
#include <QFile>
#include <QIcon>
#include <QScreen>
#include <gtest/gtest.h>

#include "LoadedForm.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/SeamLog.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestClock.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/gdi/Font.h"
#include "winport/gdi/SystemColours.h"
#include "winport/machine/Program.h"
#include "winport/ui/FileDialogs.h"
#include "winport/ui/Twips.h"

namespace cutter::test {
namespace {

// What a field of a box or list shows: the colour at its inner top-left corner as background,
// and every other colour found inside as its text (glyphs are drawn without antialiasing).
struct FieldLook {
  QColor background;
  std::set<QRgb> text;
};

FieldLook lookOf(const QImage& picture, const QRect& inside) {
  FieldLook look{picture.pixelColor(inside.topLeft()), {}};
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (picture.pixelColor(x, y) != look.background) look.text.insert(picture.pixel(x, y));
  return look;
}

std::set<QRgb> only(const QColor& colour) { return {colour.rgb()}; }

const QColor kBlue(0, 0, 255);  // &HFF0000
const QColor kWhite(255, 255, 255);

QColor systemQColour(winport::gdi::SystemColour index) {
  return winport::gdi::toQColor(winport::gdi::systemColour(index));
}

TEST(Form1Window, IsABorderless640By480WindowWithTheProgramIcon) {
  LoadedForm form(Engine::Missing);
  form->showModeless();
  EXPECT_EQ(form->size(), QSize(640, 480));
  EXPECT_TRUE(form->windowFlags().testFlag(Qt::FramelessWindowHint));
  EXPECT_EQ(form->windowTitle(), "");
  const QList<QSize> iconSizes = form->windowIcon().availableSizes();
  for (const QSize size : {QSize(16, 16), QSize(32, 32), QSize(48, 48)})
    EXPECT_TRUE(iconSizes.contains(size)) << size.width();
  const QRect screen = form->screen()->availableGeometry();
  EXPECT_EQ(form->geometry().topLeft() - screen.topLeft(),
            QPoint(screen.width() - 640, screen.height() - 480) / 2);
}

TEST(Form1Window, HotspotsLieOverTheSkinsMarksWithTheHandPointer) {
  LoadedForm form(Engine::Missing);
  const struct {
    winport::ui::Label* hotspot;
    QRect place;  // pixels
    const char* toolTip;
  } cases[] = {{&form->Label1, {624, 8, 9, 9}, "Close"},
               {&form->Label4, {605, 8, 9, 9}, ""},
               {&form->Label10, {565, 24, 67, 25}, "Close"},
               {&form->Label11, {488, 24, 67, 25}, "Close"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.place.x()) + "," + std::to_string(c.place.y()));
    EXPECT_EQ(c.hotspot->geometry(), c.place);
    EXPECT_EQ(c.hotspot->toolTip(), c.toolTip);
    EXPECT_EQ(c.hotspot->text(), "");
    EXPECT_EQ(c.hotspot->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(c.hotspot->cursor().hotSpot(), QPoint(12, 1));
    EXPECT_EQ(c.hotspot->cursor().pixmap().size(), QSize(32, 32));
    // The skin draws its white mark or button text there, on the blue title band.
    const QImage& skin = form->definition().picture.image;
    int white = 0;
    for (int y = c.place.top(); y <= c.place.bottom(); ++y)
      for (int x = c.place.left(); x <= c.place.right(); ++x)
        white += qRed(skin.pixel(x, y)) > 230 && qGreen(skin.pixel(x, y)) > 230;
    EXPECT_GE(white, 5);
  }
}

TEST(Form1Window, MinimiseAndHelpHotspots) {
  const tests::support::SeamLog shell("WINPORT_SHELL_LOG");
  LoadedForm form(Engine::Missing);
  form->showModeless();

  emit form->Label11.clicked();
  EXPECT_EQ(shell.lines(),
            std::vector<std::string>{"open\t" + winport::machine::programFolder().string() +
                                     "/help.chm"});

  emit form->Label4.clicked();
  EXPECT_TRUE(form->isMinimized());
}

TEST(Form1Window, EveryFrameCaptionFitsInsideItsFrame) {
  LoadedForm form(Engine::Missing);
  for (const char* name : {"GradientFrame2", "FrameChannels", "FrameFrequency", "FrameBitRate",
                           "FrameBitsPerSample"}) {
    const auto& frame = form->requireControl<controls::GradientFrame>(QString::fromLatin1(name));
    QImage scratch(1, 1, QImage::Format_RGB32);
    winport::gdi::DeviceContext dc(scratch);
    dc.selectObject(winport::gdi::Font(frame.HeaderFont()));
    // A left caption starts one letter's width in; it must end before the right border.
    const int left = dc.textExtent(QStringLiteral("A")).width;
    EXPECT_LT(left + dc.textExtent(frame.Caption()).width, frame.width() - 1) << name;
  }
}

TEST(Form1Window, TheStatusLineBlinksBetweenBlueAndRedEveryHalfSecond) {
  tests::support::TestClock clock;
  winport::ui::ScopedTimerClock useClock(clock);
  LoadedForm form(Engine::Missing);
  EXPECT_EQ(form->Label8.foreColour(), 0xFF0000u);
  clock.advance(std::chrono::milliseconds(499));
  EXPECT_EQ(form->Label8.foreColour(), 0xFF0000u);
  clock.advance(std::chrono::milliseconds(1));
  EXPECT_EQ(form->Label8.foreColour(), 0x0000FFu);
  clock.advance(std::chrono::milliseconds(500));
  EXPECT_EQ(form->Label8.foreColour(), 0xFF0000u);
}

// The time labels' text is drawn without antialiasing; it stays readable only when every
// character stands apart from the next. "00:00:000" is then nine runs of columns that hold text
// pixels, each two separated by a column of background.
TEST(Form1Window, EveryCharacterOfTheTimeLabelsStandsApart) {
  LoadedForm form(Engine::Missing);
  form->showModeless();
  const QImage picture = form->grab().toImage();
  const auto& startCaption = form->requireControl<winport::ui::Label>(QStringLiteral("Label13"));
  const QRect timeLines =
      startCaption.geometry().united(form->l2.geometry()).adjusted(-4, -4, 4, 4);
  EXPECT_TRUE(picture.copy(timeLines)
                  .scaled(timeLines.size() * 4)
                  .save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/time_labels.png")));

  for (const auto& [name, label] : {std::pair{"l1", &form->l1}, std::pair{"l2", &form->l2}}) {
    ASSERT_EQ(label->text(), QStringLiteral("00:00:000")) << name;
    const QRect place = label->geometry();
    int runs = 0;
    bool inRun = false;
    for (int x = place.left(); x <= place.right(); ++x) {
      bool ink = false;
      for (int y = place.top(); y <= place.bottom() && !ink; ++y)
        ink = picture.pixelColor(x, y) == kBlue;
      runs += ink && !inRun;
      inRun = ink;
    }
    EXPECT_EQ(runs, 9) << name;
  }
}

// Drop-down lists show the chosen entry in a field of the list's own colours, and open a list of
// the same colours: white and blue for frequency and bit rate; the bits-per-sample list keeps the
// system's window colours.
TEST(Form1Window, DropDownListsShowTheirEntriesInTheirOwnColours) {
  LoadedForm form(Engine::Missing);
  form->showModeless();
  OutputSettings& settings = form->settings();
  const struct {
    const char* name;
    winport::ui::DropDownList* list;
    QColor background;
    QColor text;
  } cases[] = {{"ComboFreq", &settings.ComboFreq, kWhite, kBlue},
               {"ComboBitRate", &settings.ComboBitRate, kWhite, kBlue},
               {"ComboBitsPerSample", &settings.ComboBitsPerSample,
                systemQColour(winport::gdi::SystemColour::Window),
                systemQColour(winport::gdi::SystemColour::WindowText)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    winport::ui::DropDownList& list = *c.list;
    ASSERT_GE(list.count(), 2);
    // The field: inside the frame, left of the button.
    const FieldLook closed =
        lookOf(list.grab().toImage(), QRect(3, 3, list.width() / 2 - 3, list.height() - 6));
    EXPECT_EQ(closed.background, c.background);
    EXPECT_EQ(closed.text, only(c.text));

    list.showPopup();
    QAbstractItemView& view = *list.view();
    const int other = list.currentIndex() == 0 ? 1 : 0;  // a row that is not highlighted
    const QRect row = view.visualRect(list.model()->index(other, 0));
    const FieldLook opened = lookOf(view.viewport()->grab().toImage(), row.adjusted(1, 1, -1, -1));
    list.hidePopup();
    EXPECT_EQ(opened.background, c.background);
    EXPECT_EQ(opened.text, only(c.text));
  }
}

// The tag boxes are disabled until "Set Audio Information:" is checked. Disabled they show the
// system's disabled colours, button face and grey text; enabled their own, white and blue.
TEST(Form1Window, DisabledTagBoxesShowTheSystemsDisabledColours) {
  LoadedForm form(Engine::Missing);
  form->showModeless();
  OutputSettings& settings = form->settings();
  const std::pair<const char*, winport::ui::TextBox*> boxes[] = {{"Text1", &settings.Text1},
                                                                 {"Text2", &settings.Text2},
                                                                 {"Text3", &settings.Text3},
                                                                 {"Text5", &settings.Text5}};
  const auto lookOfBox = [](winport::ui::TextBox& box) {
    return lookOf(box.grab().toImage(), QRect(3, 3, box.width() - 6, box.height() - 6));
  };
  for (const auto& [name, box] : boxes) {
    SCOPED_TRACE(name);
    box->setText(QStringLiteral("Tag"));
    ASSERT_FALSE(box->isEnabled());
    const FieldLook disabled = lookOfBox(*box);
    EXPECT_EQ(disabled.background, systemQColour(winport::gdi::SystemColour::ButtonFace));
    EXPECT_EQ(disabled.text, only(systemQColour(winport::gdi::SystemColour::GrayText)));
  }

  settings.CheckBoxSetAudioInformation.setValue(1);
  emit settings.CheckBoxSetAudioInformation.Click();
  for (const auto& [name, box] : boxes) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(box->isEnabled());
    box->deselect();
    const FieldLook enabled = lookOfBox(*box);
    EXPECT_EQ(enabled.background, kWhite);
    EXPECT_EQ(enabled.text, only(kBlue));
  }
}

TEST(Form1Window, StartedWindowPictureWithTwoRows) {
  const tests::support::TemporaryFolder folder;
  tests::support::makeSweepWav(folder / "sweep.wav", 44100, 2, 1.5);
  tests::support::encodeWithFfmpeg(folder / "sweep.wav", folder / "sweep.mp3",
                                   "-c:a libmp3lame -b:a 128k");
  LoadedForm form(Engine::Registered);
  form->showModeless();
  {
    const winport::ui::ScopedDialogAnswers chosen({{QString::fromStdString(folder / "sweep.wav"),
                                                    QString::fromStdString(folder / "sweep.mp3")}});
    emit form->Command1.Click();
  }
  ASSERT_EQ(form->ListView1.rowCount(), 2);

  const QImage picture = form->grab().toImage();
  EXPECT_TRUE(picture.save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/Form1.png")));
  // The skin's title band is there, and the list is drawn over the surface in white.
  EXPECT_EQ(picture.size(), QSize(640, 480));
  EXPECT_LT(qBlue(picture.pixel(300, 30)), 240);
  EXPECT_EQ(picture.pixelColor(200, 200), QColor(Qt::white));
}

}  // namespace
}  // namespace cutter::test
