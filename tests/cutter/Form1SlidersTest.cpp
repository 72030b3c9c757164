// The main window's time sliders as a user meets them: files added through "Add Files ..." load
// row 1 into the sliders, a click on another row loads that one, and both sliders are painted
// in the palette of the window's base colour.

#include <QTest>
#include <gtest/gtest.h>

#include "LoadedForm.h"
#include "cutter/SliderLook.h"
#include "cutter/job/TextFormats.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/TemporaryFolder.h"
#include "winport/ui/FileDialogs.h"

namespace cutter::test {
namespace {

winport::gdi::Colour colourAt(const QImage& image, int x, int y) {
  return winport::gdi::fromQColor(QColor(image.pixel(x, y)));
}

TEST(Form1Sliders, AddedFilesLoadRowOneAndAClickedRowLoadsItselfInTheSlidersColours) {
  const tests::support::TemporaryFolder folder;
  tests::support::makeSweepWav(folder / "first.wav", 8000, 1, 2.5);
  tests::support::makeSweepWav(folder / "second.wav", 8000, 1, 0.75);
  LoadedForm form(Engine::Registered);
  form->showModeless();
  {
    const winport::ui::ScopedDialogAnswers answers(
        {{QString::fromStdString((folder / "first.wav").string()),
          QString::fromStdString((folder / "second.wav").string())}});
    emit form->Command1.Click();
  }
  ASSERT_EQ(form->ListView1.rowCount(), 2);
  EXPECT_EQ(form->cutRange().SelectedRow(), 1);
  EXPECT_EQ(form->s2.Max(), 2500);
  EXPECT_EQ(form->s2.Value(), 2500);
  EXPECT_EQ(form->l2.caption(), TimeText(2500));
  EXPECT_EQ(form->l1.caption(), TimeText(0));

  QTest::mouseClick(form->ListView1.viewport(), Qt::LeftButton, {},
                    form->ListView1.visualItemRect(form->ListView1.topLevelItem(1)).center());
  EXPECT_EQ(form->cutRange().SelectedRow(), 2);
  EXPECT_EQ(form->s1.Max(), 750);
  EXPECT_EQ(form->l2.caption(), TimeText(750));

  form->s1.setValue(250);
  const QImage window = form->grab().toImage();
  EXPECT_TRUE(window.save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/Form1_sliders.png")));
  for (controls::SkinScrollBar* slider : {&form->s1, &form->s2}) {
    const QImage& pixels = slider->surface();
    const winport::gdi::Rect thumb = slider->layout().ThumbRect();
    EXPECT_EQ(colourAt(pixels, thumb.left, thumb.top), winport::gdi::rgb(142, 161, 191));
    EXPECT_EQ(colourAt(pixels, thumb.left + 2, thumb.top + 2), kSliderBaseColor);
    EXPECT_EQ(colourAt(pixels, slider->layout().Track1Rect().left, 5),
              winport::gdi::rgb(217, 236, 255));
  }
}

}  // namespace
}  // namespace cutter::test
