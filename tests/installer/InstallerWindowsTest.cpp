// The installer's windows as their definitions build them: frmMain's four buttons and frmAbout
// with its button, loaded from their saved properties; the windows' icon and empty title.
#include <algorithm>
#include <string>
#include <vector>

#include <QTest>
#include <gtest/gtest.h>

#include "installer/controls/StyleButton.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/frmAbout.h"
#include "installer/frmMain.h"
#include "tests/support/Command.h"
#include "winport/ui/Twips.h"

namespace installer {
namespace {

using controls::StyleButton;

struct Expected {
  const char* name;
  const char* caption;
  int width;
  bool visible;
};

// Every saved key of the installer's buttons reached its property, and the button took the size
// the window places it at, which is also the extent its bag records.
void expectInstallerButton(const winport::ui::Window& window, const Expected& e) {
  SCOPED_TRACE(e.name);
  const auto& b = window.requireControl<StyleButton>(QString::fromLatin1(e.name));
  EXPECT_EQ(b.ButtonType(), controls::buttontype::btGradientRounded);
  EXPECT_EQ(b.Caption(), QString::fromUtf8(e.caption));
  EXPECT_EQ(b.ColorScheme(), controls::colorscheme::csSystem);
  EXPECT_EQ(b.BackColor(), 0xC0C0C0u);
  EXPECT_EQ(b.BackOver(), 0xC0C0C0u);
  EXPECT_EQ(b.MaskColor(), 0xC0C0C0u);
  EXPECT_EQ(b.ForeColor(), 0u);
  EXPECT_TRUE(b.Enabled() && b.ShowFocusRect() && b.UseMaskColor());
  EXPECT_FALSE(b.HandPointer() || b.SoftBevel() || b.CheckBoxBehaviour() || b.Value());
  EXPECT_EQ(b.Font().face, QStringLiteral("MS Sans Serif"));
  EXPECT_EQ(b.Font().charset, 178);
  EXPECT_EQ(b.MousePointer(), winport::ui::pointercode::Arrow);
  EXPECT_EQ(b.size(), QSize(e.width, 25));
  winport::ui::PropertyBag bag;
  for (const winport::ui::ControlDefinition& control : window.definition().controls)
    if (control.name == QString::fromLatin1(e.name)) bag = control.bag;
  EXPECT_EQ(winport::ui::pixelsFromHimetric(bag.readInt32(QStringLiteral("_extentx"), 0)), e.width);
  EXPECT_EQ(winport::ui::pixelsFromHimetric(bag.readInt32(QStringLiteral("_extenty"), 0)), 25);
  EXPECT_EQ(b.isVisibleTo(&window), e.visible);
}

TEST(InstallerWindows, MainWindowLoadsItsFourButtonsFromTheirBags) {
  frmMain form;
  const Expected buttons[] = {
      {"cmdExtract", "استخراج", 97, true},
      {"cmdCancel", "خروج", 97, false},
      {"cmdAbout", "...حول ", 105, false},
      {"cmdBrowse", "...استعراض", 65, false},
  };
  for (const Expected& e : buttons) expectInstallerButton(form, e);
  EXPECT_FALSE(form.isVisible());
}

TEST(InstallerWindows, AboutWindowShowsTheTitleAndClosesByItsButton) {
  frmAbout about;
  expectInstallerButton(about, {"cmdOK", "إغلاق", 81, true});
  about.lblVersionText.setCaption(QString::fromUtf8("مكتبات المحرك 2.1"));
  about.showModeless();
  ASSERT_TRUE(about.isVisible());
  // Shown as a user sees it: the window active, its one button holding the focus.
  about.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&about));
  EXPECT_TRUE(about.cmdOK.hasFocus());
  EXPECT_EQ(about.size(), QSize(412, 212));
  EXPECT_TRUE(about.windowTitle().isEmpty());
  EXPECT_FALSE(about.windowIcon().isNull());
  about.grab().save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/frmAbout.png"));

  QTest::mouseClick(&about.cmdOK, Qt::LeftButton, {}, QPoint(40, 12));
  EXPECT_FALSE(about.isVisible());
}

// The progress window on a real X server: the icon at both sizes, and no title at all where Qt
// would put the program's name.
TEST(InstallerWindows, ProgressWindowOnXShowsTheIconAndNoTitle) {
  int status = 0;
  // The X client libraries under Qt's X platform are not ours: their leaks and string reads are
  // not this program's findings.
  const std::string out = tests::support::run(
      "xvfb-run -a env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0:strict_string_checks=0 " +
          tests::support::quoted(INSTALLER_WINDOW_TITLE_PROBE) + " 2>/dev/null",
      &status);
  ASSERT_EQ(status, 0) << out;
  // xprop shows an empty text as nothing after "= " (and "not found." for no property).
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < out.size();) {
    const std::size_t end = std::min(out.find('\n', at), out.size());
    lines.push_back(out.substr(at, end - at));
    at = end + 1;
  }
  EXPECT_NE(std::find(lines.begin(), lines.end(), "_NET_WM_NAME = "), lines.end())
      << out.substr(0, 200);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "WM_NAME = "), lines.end()) << out.substr(0, 200);
  EXPECT_NE(out.find("Icon (16 x 16)"), std::string::npos);
  EXPECT_NE(out.find("Icon (32 x 32)"), std::string::npos);
}

}  // namespace
}  // namespace installer
