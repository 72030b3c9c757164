// The main window's job-list commands as a user reaches them: its buttons and the "Add Folder"
// menu, with the dialogs answered by the test.

#include <gtest/gtest.h>

#include <QSignalSpy>

#include "LoadedForm.h"
#include "tests/support/AudioFixtures.h"
#include "winport/ui/FileDialogs.h"
#include "winport/ui/Window.h"

namespace cutter::test {
namespace {

namespace fs = std::filesystem;

TEST(Form1JobList, ButtonsAndTheFolderMenuFillAndEmptyTheList) {
  const tests::support::TemporaryFolder folder;
  tests::support::makeSweepWav(folder / "first.wav", 8000, 1, 2.5);
  tests::support::makeSweepWav(folder / "second.wav", 8000, 2, 0.75);
  fs::create_directory(folder / "more");
  fs::copy_file(folder / "second.wav", folder / "more" / "third.wav");
  LoadedForm form(Engine::Registered);
  form->showModeless();
  JobList& jobs = form->jobList();
  QSignalSpy firstRowSelected(&jobs, &JobList::firstRowSelected);

  {
    const winport::ui::ScopedDialogAnswers answers(
        {{QString::fromStdString((folder / "first.wav").string()),
          QString::fromStdString((folder / "second.wav").string())}});
    emit form->Command1.Click();
  }
  ASSERT_EQ(jobs.rowCount(), 2);
  EXPECT_EQ(jobs.text(0, JobColumn::EndTime), QStringLiteral("0:02.500"));
  EXPECT_EQ(jobs.text(1, JobColumn::EndTime), QStringLiteral("0:00.750"));
  EXPECT_EQ(form->ListView1.selectedRow(), 0);
  EXPECT_EQ(firstRowSelected.count(), 1);
  EXPECT_TRUE(form->grab().save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/Form1_two_rows.png")));

  {
    const winport::ui::ScopedMenuChoices menu({QStringLiteral("fgj")});
    const winport::ui::ScopedDialogAnswers answers(
        {{QString::fromStdString((folder / "more").string())}});
    emit form->StyleButton2.Click();
    EXPECT_EQ(menu.remaining(), 0u);
  }
  ASSERT_EQ(jobs.rowCount(), 3);
  EXPECT_EQ(jobs.text(2, JobColumn::FileName), QStringLiteral("third.wav"));

  form->ListView1.selectRow(1);
  emit form->StyleButton3.Click();
  EXPECT_EQ(jobs.rowCount(), 2);
  EXPECT_EQ(jobs.text(1, JobColumn::FileName), QStringLiteral("third.wav"));
  emit form->StyleButton4.Click();
  EXPECT_EQ(jobs.rowCount(), 0);
}

}  // namespace
}  // namespace cutter::test
