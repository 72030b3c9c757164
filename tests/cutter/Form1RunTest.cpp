// "Cut" on the main window: the run reads the window's rows and settings, shows its job on the
// status line, and the job-list commands wait while a job serves the event loop.

#include <filesystem>

#include <QFontMetrics>
#include <QTimer>
#include <gtest/gtest.h>

#include "LoadedForm.h"
#include "tests/support/AudioFixtures.h"
#include "tests/support/SeamLog.h"
#include "vendor/msgbox/MessageBoxObject.h"
#include "winport/text/PathText.h"
#include "winport/ui/FileDialogs.h"

namespace cutter::test {
namespace {

namespace fs = std::filesystem;

QString text(const fs::path& file) { return winport::text::pathText(file.string()); }

TEST(Form1Run, JobListCommandsWaitWhileAJobServesTheEventLoop) {
  const tests::support::TemporaryFolder folder;
  for (const char* name : {"R&B.wav", "b.wav", "c.wav"})
    tests::support::makeSweepWav(folder / name, 8000, 1, 0.5);
  const tests::support::SeamLog messages("WINPORT_MSGBOX_LOG");
  const auto messageBoxClass = msgbox::registerMessageBoxObject();
  LoadedForm form(Engine::Registered);
  form->jobList().AddFileToList(text(folder / "R&B.wav"));
  form->jobList().AddFileToList(text(folder / "b.wav"));
  form->settings().OptConvertTo[0]->setChecked(true);
  form->settings().OptConvertTo_Click(0);
  form->settings().setChosenOutputFolder(text(folder / "out"));

  QString statusDuringTheJob;
  int statusWidth = 0;
  bool hourglass = false;
  const winport::ui::ScopedDialogAnswers addFiles({{text(folder / "c.wav")}});
  // Handled at the first job's event-loop service.
  QTimer::singleShot(0, &*form, [&] {
    statusDuringTheJob = form->Label8.caption();
    statusWidth = form->Label8.width();
    hourglass = form->cursor().shape() == Qt::WaitCursor;
    form->ListView1.selectRow(1);
    emit form->Command1.Click();
    emit form->StyleButton3.Click();
    emit form->StyleButton4.Click();
    emit form->Command3.Click();
  });
  emit form->Command3.Click();

  // The file name's "&" is shown as it is, not taken for an access key (which would hide it).
  const QString shown = QStringLiteral("Cut/Convert R&B.wav Please wait...");
  EXPECT_EQ(statusDuringTheJob, shown);
  EXPECT_GE(statusWidth, QFontMetrics(form->Label8.font()).horizontalAdvance(shown));
  EXPECT_TRUE(hourglass);
  EXPECT_EQ(form->Label8.caption(), QString());
  EXPECT_NE(form->cursor().shape(), Qt::WaitCursor);
  EXPECT_EQ(form->jobList().rowCount(), 2);
  EXPECT_TRUE(fs::exists(folder / "out" / "R&B.wav"));
  EXPECT_TRUE(fs::exists(folder / "out" / "b.wav"));
  EXPECT_EQ(messages.lines(), std::vector<std::string>{" \tConversion is completed\t0"});
}

}  // namespace
}  // namespace cutter::test
