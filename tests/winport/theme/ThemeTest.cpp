// The version query, the absent visual styles of Linux, and the Luna double's record of themed
// drawing.

#include <gtest/gtest.h>

#include "tests/support/LunaThemeDouble.h"
#include "winport/gdi/DeviceContext.h"
#include "winport/theme/Version.h"
#include "winport/ui/HostedControl.h"

namespace winport::theme {
namespace {

using tests::support::LunaThemeDouble;
using tests::support::ThemedDrawCall;

// The test expects the version query to answer platform 2, major 5 and minor 1 on the Linux host
// that runs it.
TEST(Version, ReportsWindowsXp) {
  const OsVersion v = osVersion();
  EXPECT_EQ(v.platformId, 2u);
  EXPECT_EQ(v.major, 5u);
  EXPECT_EQ(v.minor, 1u);
}

// With no double installed, the styles report themselves available yet give an empty theme file
// name and an empty documentation property, and opening theme data for a class gives the zero
// handle.
TEST(VisualStyles, LinuxHasNoActiveTheme) {
  VisualStyles& styles = visualStyles();
  EXPECT_TRUE(styles.isAvailable());
  EXPECT_TRUE(styles.currentThemeFileName().isEmpty());
  EXPECT_TRUE(styles.themeDocumentationProperty(QString(), QStringLiteral("ThemeName")).isEmpty());
  EXPECT_EQ(styles.openThemeData(0x10, QStringLiteral("Scrollbar")), 0);
}

TEST(VisualStyles, LunaDoubleRecordsThemedDrawingWhileInstalled) {
  // The double is declared outside the inner scope, so its records can still be read at the end of
  // the test, after it has stopped being the installed styles.
  LunaThemeDouble luna;
  {
    // Until this scope ends, visualStyles() returns the double.
    ScopedVisualStyles use(luna);
    VisualStyles& styles = visualStyles();
    // The file name that the double reports is passed back to the documentation query, which names
    // the theme from it.
    const QString file = styles.currentThemeFileName();
    EXPECT_EQ(styles.themeDocumentationProperty(file, QStringLiteral("ThemeName")),
              QStringLiteral("Luna"));

    QImage surface(20, 20, QImage::Format_RGB32);
    gdi::DeviceContext dc(surface);
    const ThemeHandle theme = styles.openThemeData(0x10, QStringLiteral("Scrollbar"));
    ASSERT_NE(theme, 0);
    // The part, state and rectangle reach the double unchanged, which is why the one recorded call
    // holds 1, 5 and {0, 0, 17, 17}.
    EXPECT_TRUE(styles.drawThemeBackground(theme, dc, 1, 5, {0, 0, 17, 17}, nullptr));
    styles.closeThemeData(theme);
    // A closed handle no longer draws, and nothing is recorded for it, so the record holds exactly
    // one call.
    EXPECT_FALSE(styles.drawThemeBackground(theme, dc, 2, 1, {0, 0, 17, 17}, nullptr));  // closed
    // Each handle that was opened has been closed again.
    EXPECT_EQ(luna.openHandles(), 0);
  }
  EXPECT_EQ(luna.drawCalls(),
            (std::vector<ThemedDrawCall>{{QStringLiteral("Scrollbar"), 1, 5, {0, 0, 17, 17}}}));
  // The addresses are compared, so the check holds only if the scope put the earlier styles back.
  EXPECT_EQ(&visualStyles() == &luna, false);  // the scope ended
}

// The listener is a HostedControl declared in the test, and the double is never installed with
// ScopedVisualStyles. Even so, both name changes reach the listener, one notice each.
TEST(VisualStyles, ThemeSwitchNotifiesHostedControls) {
  struct Listener final : ui::HostedControl {
    int notices = 0;
    void onThemeChanged() override { ++notices; }
  } listener;
  LunaThemeDouble luna;
  // An empty theme name means no visual style: the theme file name is empty and opening theme data
  // gives the zero handle.
  luna.setThemeName(QString());  // no visual style
  EXPECT_TRUE(luna.currentThemeFileName().isEmpty());
  EXPECT_EQ(luna.openThemeData(0x10, QStringLiteral("Scrollbar")), 0);
  luna.setThemeName(QStringLiteral("Luna"));
  EXPECT_EQ(listener.notices, 2);
}

}  // namespace
}  // namespace winport::theme
