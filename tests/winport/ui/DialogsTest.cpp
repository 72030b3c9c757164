// The open dialog's selection text and the folder picker's answer, with queued answers.

#include <fstream>

#include <gtest/gtest.h>

#include "tests/support/TemporaryFolder.h"
#include "winport/text/PathText.h"
#include "winport/ui/FileDialogs.h"

namespace winport::ui {
namespace {

using winport::text::pathBytes;

TEST(FileDialogs, AnswersComeInTheFormTheProgramsRead) {
  // The answers are used one per dialog in call order, shared between the open dialog and the
  // folder picker. An empty answer stands for cancel.
  ScopedDialogAnswers answers({{QStringLiteral("/music/a.wav")},
                               {QStringLiteral("/music/a.wav"), QStringLiteral("/music/b c.mp3")},
                               {},
                               {QStringLiteral("/music")},
                               {}});
  const OpenFileRequest request{QStringLiteral("Add Audio Files"), QStringLiteral("WAV|*.wav"),
                                true, nullptr};
  EXPECT_EQ(showOpenDialog(request), QStringLiteral("/music/a.wav"));
  // With more than one file chosen, the answer is the folder, then each file name, all separated
  // by NUL characters. With one file, the answer is its full path.
  EXPECT_EQ(showOpenDialog(request), QStringLiteral("/music") + QChar(0) + QStringLiteral("a.wav") +
                                         QChar(0) + QStringLiteral("b c.mp3"));
  EXPECT_EQ(showOpenDialog(request), QString());  // cancelled
  EXPECT_EQ(browseForFolder(QStringLiteral("Pick")), QStringLiteral("/music"));
  EXPECT_EQ(browseForFolder(QStringLiteral("Pick")), QString());
  // All five queued answers have been used.
  EXPECT_EQ(answers.remaining(), 0u);
}

TEST(FileDialogs, AnAnswersFileAnswersEachDialogWithItsNextLine) {
  const tests::support::TemporaryFolder folder;
  const std::filesystem::path answersFile = folder.path() / "answers";
  // The environment variable points the dialogs at the answers file, and each dialog reads its
  // next line, with tabs separating paths.
  const tests::support::ScopedEnvironment seam("WINPORT_DIALOG_ANSWERS", answersFile.string());
  const auto append = [&](const std::string& lines) {
    // The file is opened in binary append mode each time, so the raw bytes are written as given
    // and the earlier lines stay in place.
    std::ofstream(answersFile, std::ios::app | std::ios::binary) << lines;
  };
  append(
      "/music/a.wav\t/music/caf\xe9 b.mp3\n"
      "\n"
      "/music/one.ogg\t/music/two.ogg\n"
      "/music/tree\t/elsewhere\n"
      "/caf\xe9/x.wav\t/caf\xe9/y.wav\n");
  const OpenFileRequest multi{QStringLiteral("Add Audio Files"), QStringLiteral("WAV|*.wav"), true,
                              nullptr};
  const OpenFileRequest single{QStringLiteral("Open"), QStringLiteral("WAV|*.wav"), false, nullptr};

  const QString selection = showOpenDialog(multi);
  const QStringList parts = selection.split(QChar(0));
  ASSERT_EQ(parts.size(), 3);
  EXPECT_EQ(parts[0], QStringLiteral("/music"));
  EXPECT_EQ(parts[1], QStringLiteral("a.wav"));
  EXPECT_EQ(pathBytes(parts[2]), "caf\xe9 b.mp3");  // a name that is not UTF-8 keeps its bytes
  EXPECT_EQ(showOpenDialog(multi), QString());      // an empty line cancels
  // A single-file dialog takes only the first path on its line and ignores the second.
  EXPECT_EQ(showOpenDialog(single), QStringLiteral("/music/one.ogg"));
  // The folder picker likewise takes only the first path on its line.
  EXPECT_EQ(browseForFolder(QStringLiteral("Pick")), QStringLiteral("/music/tree"));
  // The folder part of a multi-file answer keeps the bytes it had in the file.
  EXPECT_EQ(pathBytes(showOpenDialog(multi).split(QChar(0)).front()), "/caf\xe9");
  EXPECT_EQ(browseForFolder(QStringLiteral("Pick")), QString());  // no line left

  // A driver may add answers while the program runs.
  append("/later\n");
  // The file is read again after the last line was used, so a line appended later still answers
  // the next dialog.
  EXPECT_EQ(browseForFolder(QStringLiteral("Pick")), QStringLiteral("/later"));
}

}  // namespace
}  // namespace winport::ui
