// The message-box and shell seams write the lines that tools outside the project read.

#include "tests/support/SeamLog.h"
#include "winport/ui/MessageBox.h"
#include "winport/ui/Shell.h"

#include <gtest/gtest.h>
#include <QFile>

#include <optional>

namespace winport::ui {
namespace {

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class SeamTest : public ::testing::Test {
 protected:
  // Switches the seam's log on for the rest of the test.
  void logTo(const char* variable) { seam_.emplace(variable); }
  QString logPath() const { return QString::fromStdString(seam_->path().string()); }

 private:
  std::optional<tests::support::SeamLog> seam_;
};

TEST_F(SeamTest, MessageBoxAppendsOneEscapedLineAndAnswersOk) {
  logTo("WINPORT_MSGBOX_LOG");
  EXPECT_EQ(
      messageBox(QStringLiteral("Line1\r\nLine2\tend"), mbstyle::IconStop, QStringLiteral(" ")),
      mbresult::Ok);
  EXPECT_EQ(messageBox(QStringLiteral("لا يوجد"), mbstyle::YesNo | mbstyle::IconQuestion,
                       QStringLiteral("a\tb")),
            mbresult::Ok);
  EXPECT_EQ(contentOf(logPath()), QByteArray(" \tLine1\\r\\nLine2\\tend\t16\n"
                                             "a\\tb\tلا يوجد\t36\n"));
}

TEST_F(SeamTest, WithoutTheLogABoxNobodyCanSeeAnswersWithItsFirstButtonAtOnce) {
  // The tests draw offscreen: a box that waited for a click here would never return.
  EXPECT_EQ(messageBox(QStringLiteral("Replace?"), mbstyle::YesNo, QStringLiteral(" ")),
            mbresult::Yes);
  EXPECT_EQ(messageBox(QStringLiteral("Error"), mbstyle::IconStop, QStringLiteral(" ")),
            mbresult::Ok);
}

TEST_F(SeamTest, ShellOpenIsLoggedInsteadOfRun) {
  logTo("WINPORT_SHELL_LOG");
  EXPECT_TRUE(shellOpen(QStringLiteral("/opt/cutter\\help.chm")));
  EXPECT_EQ(contentOf(logPath()), QByteArray("open\t/opt/cutter\\help.chm\n"));
}

}  // namespace
}  // namespace winport::ui
