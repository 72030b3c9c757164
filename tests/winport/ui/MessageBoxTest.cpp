// The message-box and shell seams write the lines that tools outside the project read; the
// window of a shown box.

#include <optional>

#include <QFile>
#include <QFontMetrics>
#include <QPainter>
#include <gtest/gtest.h>

#include "tests/support/SeamLog.h"
#include "winport/ui/MessageBox.h"
#include "winport/ui/ProgramIdentity.h"
#include "winport/ui/Shell.h"
#include "winport/ui/TitleBarWidth.h"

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

// A box is as wide as its title needs in a title bar, whatever its text and buttons; it carries
// the program's icon also when no window owns it.
TEST(MessageBoxWindowTest, IsWideEnoughForItsTitleAndCarriesTheProgramIcon) {
  QImage iconPicture(16, 16, QImage::Format_RGB32);
  iconPicture.fill(Qt::red);
  setProgramIdentity(QStringLiteral("Brenlow Kitfold"), QIcon(QPixmap::fromImage(iconPicture)));
  struct Case {
    const char* text;
    int style;
    const char* title;
  };
  const Case cases[] = {
      {"x", mbstyle::Ok, "Brenlow Kitfold"},
      {"Error", mbstyle::IconStop, "Brenlow Kitfold"},
      {"لا", mbstyle::YesNo | mbstyle::RightToLeftReading, "Brenlow Kitfold"},
      {"x", mbstyle::Ok, "A title much longer than anything the box holds below it"},
  };
  std::vector<std::unique_ptr<QMessageBox>> boxes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const QString title = QString::fromUtf8(c.title);
    auto box = messageBoxWindow(QString::fromUtf8(c.text), c.style, title);
    box->show();
    // The bold title itself, and room for at least an icon and three frame buttons beside it.
    QFont bold = box->font();
    bold.setBold(true);
    EXPECT_GE(box->width(), QFontMetrics(bold).horizontalAdvance(title) + 4 * 16);
    EXPECT_GE(box->width(), titleBarWidth(title));
    EXPECT_EQ(box->windowIcon().pixmap(16).toImage().pixel(8, 8), QColor(Qt::red).rgb());
    boxes.push_back(std::move(box));
  }
  // A picture of the boxes one below the other, to see that they look finished.
  int height = 0;
  int width = 0;
  for (const auto& box : boxes) {
    height += box->height();
    width = std::max(width, box->width());
  }
  QImage sheet(width, height, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  int top = 0;
  for (const auto& box : boxes) {
    painter.drawPixmap(0, top, box->grab());
    top += box->height();
  }
  painter.end();
  EXPECT_TRUE(sheet.save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/message_boxes.png")));
}

}  // namespace
}  // namespace winport::ui
