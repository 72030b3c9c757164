// The main window's job-list commands as a user reaches them: its buttons and the "Add Folder"
// menu, with the dialogs answered by the test.

#include <functional>

#include <QApplication>
#include <QFileDialog>
#include <QMenu>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include "LoadedForm.h"
#include "tests/support/AudioFixtures.h"
#include "winport/ui/FileDialogs.h"
#include "winport/ui/Window.h"

namespace cutter::test {
namespace {

namespace fs = std::filesystem;

// Drives the job list through its buttons and the folder menu, with the dialogs and menu answered
// in advance by scoped objects. Row counts, durations and selection are checked after each step.
TEST(Form1JobList, ButtonsAndTheFolderMenuFillAndEmptyTheList) {
  const tests::support::TemporaryFolder folder;
  // The last arguments, 2.5 and 0.75, come back in EndTime as 0:02.500 and 0:00.750.
  tests::support::makeSweepWav(folder / "first.wav", 8000, 1, 2.5);
  tests::support::makeSweepWav(folder / "second.wav", 8000, 2, 0.75);
  fs::create_directory(folder / "more");
  // One copy in a subfolder, so the folder step adds exactly one row.
  fs::copy_file(folder / "second.wav", folder / "more" / "third.wav");
  LoadedForm form(Engine::Registered);
  form->showModeless();
  JobList& jobs = form->jobList();
  QSignalSpy firstRowSelected(&jobs, &JobList::firstRowSelected);

  {
    // The answers last only for this block; the single answer carries both files.
    const winport::ui::ScopedDialogAnswers answers(
        {{QString::fromStdString((folder / "first.wav").string()),
          QString::fromStdString((folder / "second.wav").string())}});
    emit form->Command1.Click();
  }
  ASSERT_EQ(jobs.rowCount(), 2);
  EXPECT_EQ(jobs.text(0, JobColumn::EndTime), QStringLiteral("0:02.500"));
  EXPECT_EQ(jobs.text(1, JobColumn::EndTime), QStringLiteral("0:00.750"));
  EXPECT_EQ(form->ListView1.selectedRow(), 0);
  // The spy shows that the signal came once for the two added rows.
  EXPECT_EQ(firstRowSelected.count(), 1);
  EXPECT_TRUE(form->grab().save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/Form1_two_rows.png")));

  {
    // Picks the menu item named fgj. remaining() at 0 shows that the choice was used.
    const winport::ui::ScopedMenuChoices menu({QStringLiteral("fgj")});
    const winport::ui::ScopedDialogAnswers answers(
        {{QString::fromStdString((folder / "more").string())}});
    emit form->StyleButton2.Click();
    EXPECT_EQ(menu.remaining(), 0u);
  }
  ASSERT_EQ(jobs.rowCount(), 3);
  EXPECT_EQ(jobs.text(2, JobColumn::FileName), QStringLiteral("third.wav"));

  // Deleting row 1 (second.wav) leaves third.wav at index 1; StyleButton4 then empties the list.
  form->ListView1.selectRow(1);
  emit form->StyleButton3.Click();
  EXPECT_EQ(jobs.rowCount(), 2);
  EXPECT_EQ(jobs.text(1, JobColumn::FileName), QStringLiteral("third.wav"));
  emit form->StyleButton4.Click();
  EXPECT_EQ(jobs.rowCount(), 0);
}

// Runs `handle` on the pop-up menu or modal dialog of type Shown that the next step shows, from
// inside its own event loop, once it is up; `handle` must close it.
template <class Shown>
void whenShown(const std::function<void(Shown*)>& handle) {
  // A zero-delay timer fires from inside the dialog's or menu's own event loop. Until the widget
  // is up, the lambda schedules itself again, so it polls on each pass.
  QTimer::singleShot(0, qApp, [handle] {
    auto* shown = qobject_cast<Shown*>(QApplication::activeModalWidget());
    // A menu is a popup rather than a modal widget, so both are tried.
    if (shown == nullptr) shown = qobject_cast<Shown*>(QApplication::activePopupWidget());
    if (shown == nullptr) return whenShown(handle);
    handle(shown);
  });
}

struct ShownDialog {
  QString title;
  QStringList nameFilters;
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
};

// Cancels the file dialog that the next step shows, keeping what it showed.
void cancelNextDialog(ShownDialog& shown) {
  whenShown<QFileDialog>([&shown](QFileDialog* dialog) {
    // The dialog's texts are copied before reject, while the dialog still exists. The referenced
    // ShownDialog must outlive the dialog.
    shown = {dialog->windowTitle(), dialog->nameFilters(), dialog->fileMode()};
    dialog->reject();
  });
}

// Here the real dialogs and menu run with no scoped answers, and each is cancelled from inside its
// own loop.
TEST(Form1JobList, TheRealDialogsAndMenuShowTheirTextsAndACancelAddsNothing) {
  LoadedForm form(Engine::Registered);
  form->showModeless();
  JobList& jobs = form->jobList();

  ShownDialog addFiles;
  cancelNextDialog(addFiles);
  emit form->Command1.Click();
  EXPECT_EQ(addFiles.title, QStringLiteral("Add Audio Files"));
  EXPECT_EQ(
      addFiles.nameFilters,
      (QStringList{QStringLiteral("Supported Audio Files (*.rm *.ra *.ram *.rmvb *.rmj *.wav *.mp3 "
                                  "*.ogg *.wma)"),
                   QStringLiteral("Real Player Files (*.rm *.ra *.ram *.rmvb *.rmj)"),
                   QStringLiteral("WAV (*.wav)"), QStringLiteral("MP3 (*.mp3)"),
                   QStringLiteral("OGG (*.ogg)"), QStringLiteral("WMA (*.wma)")}));
  EXPECT_EQ(addFiles.mode, QFileDialog::ExistingFiles);

  // "Add Folder ..." pops up its five items; each picks a folder under its own title.
  const std::pair<const char*, const char*> items[] = {
      {"Real Audio Folder...", "Choose an input Real Audio folder..."},
      {"WAV Folder...", "Choose an input WAV folder..."},
      {"MP3 Folder...", "Choose an input MP3 folder..."},
      {"WMA Folder...", "Choose an input WMA folder..."},
      {"OGG Folder...", "Choose an input OGG folder..."},
  };
  QStringList captions;
  for (std::size_t item = 0; item < std::size(items); ++item) {
    ShownDialog picker;
    // The cancel is armed before trigger, because the item's dialog opens inside trigger and the
    // queued timer then fires in that dialog's loop.
    whenShown<QMenu>([&](QMenu* menu) {
      captions.clear();
      for (const QAction* action : menu->actions()) captions << action->text();
      cancelNextDialog(picker);
      // The index picks the action at the same position, so the table order must match the menu
      // order.
      menu->actions().at(static_cast<qsizetype>(item))->trigger();
      menu->close();
    });
    emit form->StyleButton2.Click();
    // Streaming the index names the failing item in the message.
    EXPECT_EQ(picker.title, QString::fromUtf8(items[item].second)) << item;
    EXPECT_EQ(picker.mode, QFileDialog::Directory) << item;
  }
  QStringList expectedCaptions;
  for (const auto& [caption, title] : items) expectedCaptions << QString::fromUtf8(caption);
  // The captions come from the last pop-up; each pop-up refills them.
  EXPECT_EQ(captions, expectedCaptions);
  // Every dialog was cancelled, so no row was added.
  EXPECT_EQ(jobs.rowCount(), 0);
}

}  // namespace
}  // namespace cutter::test
