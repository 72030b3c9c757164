// The open dialog's selection text and the folder picker's answer, with queued answers.

#include "winport/ui/FileDialogs.h"

#include <gtest/gtest.h>

namespace winport::ui {
namespace {

TEST(FileDialogs, AnswersComeInTheFormTheProgramsRead) {
  ScopedDialogAnswers answers({{QStringLiteral("/music/a.wav")},
                               {QStringLiteral("/music/a.wav"), QStringLiteral("/music/b c.mp3")},
                               {},
                               {QStringLiteral("/music")},
                               {}});
  const OpenFileRequest request{QStringLiteral("Add Audio Files"), QStringLiteral("WAV|*.wav"),
                                true, nullptr};
  EXPECT_EQ(showOpenDialog(request), QStringLiteral("/music/a.wav"));
  EXPECT_EQ(showOpenDialog(request), QStringLiteral("/music") + QChar(0) + QStringLiteral("a.wav") +
                                         QChar(0) + QStringLiteral("b c.mp3"));
  EXPECT_EQ(showOpenDialog(request), QString());  // cancelled
  EXPECT_EQ(browseForFolder(QStringLiteral("Pick")), QStringLiteral("/music"));
  EXPECT_EQ(browseForFolder(QStringLiteral("Pick")), QString());
  EXPECT_EQ(answers.remaining(), 0u);
}

}  // namespace
}  // namespace winport::ui
