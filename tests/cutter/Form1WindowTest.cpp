#include <gtest/gtest.h>

#include <QFile>
#include <QIcon>
#include <QScreen>

#include "LoadedForm.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/SeamLog.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestClock.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/gdi/Font.h"
#include "winport/machine/Program.h"
#include "winport/ui/FileDialogs.h"
#include "winport/ui/Twips.h"

namespace cutter::test {
namespace {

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
