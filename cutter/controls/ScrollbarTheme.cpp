/*
 * Decides whether the themed scroll bar look can be used, and draws single themed parts.
 * DetectTheme checks the system version and asks IsLunaTheme about the active style only when the
 * version matches. DrawThemePart opens the window's theme data on each call and closes it again
 * before returning.
 */
#include "cutter/controls/ScrollbarTheme.h"

#include "winport/theme/Version.h"
#include "winport/theme/VisualStyles.h"

namespace cutter::controls {

namespace {

constexpr std::uint32_t kPlatformNt = 2;

}  // namespace

ThemeDetection DetectTheme() {
  ThemeDetection detection;
  const winport::theme::OsVersion version = winport::theme::osVersion();
  // Visual styles came with 5.1 and changed with 6.0; 5.0 has none.
  if (version.platformId == kPlatformNt && version.major == 5 && version.minor > 0) {
    detection.IsXP = true;
    detection.IsThemed = IsLunaTheme();
  }
  return detection;
}

bool IsLunaTheme() {
  const winport::theme::VisualStyles& styles = winport::theme::visualStyles();
  if (!styles.isAvailable()) return false;
  const QString themeFile = styles.currentThemeFileName();
  const QString themeName =
      styles.themeDocumentationProperty(themeFile, QStringLiteral("ThemeName"));
  return themeName.compare(QStringLiteral("Luna"), Qt::CaseInsensitive) == 0;
}

bool DrawThemePart(winport::ui::WindowHandle window, winport::gdi::DeviceContext& dc,
                   const QString& className, int part, int state, const winport::gdi::Rect& rect) {
  winport::theme::VisualStyles& styles = winport::theme::visualStyles();
  if (!styles.isAvailable()) return false;
  const winport::theme::ThemeHandle theme = styles.openThemeData(window, className);
  // A zero handle means there is no theme data for this window and class, so nothing is drawn.
  if (theme == 0) return false;
  // The rectangle also serves as the clip rectangle. The handle is closed whether or not the
  // drawing succeeded.
  const bool drawn = styles.drawThemeBackground(theme, dc, part, state, rect, &rect);
  styles.closeThemeData(theme);
  return drawn;
}

}  // namespace cutter::controls
