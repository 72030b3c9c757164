/*
 * Implements the recording visual-styles double. assignTheme derives the theme file path from a
 * name. openThemeData hands out rising handles and remembers each with its class list.
 * drawThemeBackground records a call only through a handle still open, and closeThemeData forgets
 * the handle. themeDocumentationProperty answers only for the current theme file, so switching the
 * name through setThemeName changes what every query sees.
 */
#include "tests/support/LunaThemeDouble.h"

#include <algorithm>

#include "winport/ui/HostedControl.h"

namespace tests::support {

LunaThemeDouble::LunaThemeDouble() { assignTheme(QStringLiteral("Luna")); }

void LunaThemeDouble::assignTheme(const QString& name) {
  themeName_ = name;
  // An empty name leaves the file empty, which openThemeData and themeDocumentationProperty both
  // treat as no visual style.
  themeFile_ = name.isEmpty() ? QString()
                              : QStringLiteral("C:\\WINDOWS\\Resources\\Themes\\") + name +
                                    QLatin1Char('\\') + name + QStringLiteral(".msstyles");
}

void LunaThemeDouble::setThemeName(const QString& name) {
  // Name and file are set before the broadcast, so a control that reacts to the notice by querying
  // the theme already sees the new one.
  assignTheme(name);
  // Every window hears of the change, as after a change of visual style.
  winport::ui::HostedControl::broadcastThemeChanged();
}

winport::theme::ThemeHandle LunaThemeDouble::openThemeData(winport::ui::WindowHandle /*window*/,
                                                           const QString& classList) {
  // Returns 0 when the service is switched off or no style is set; handles start at 1, so 0 never
  // names an open theme.
  if (!available_ || themeFile_.isEmpty()) return 0;
  // Handles only rise and are never reused, so a closed handle stays unknown to
  // drawThemeBackground.
  const winport::theme::ThemeHandle handle = nextHandle_++;
  open_.emplace_back(handle, classList);
  return handle;
}

void LunaThemeDouble::closeThemeData(winport::theme::ThemeHandle theme) {
  // Closing an unknown or already closed handle removes nothing.
  std::erase_if(open_, [theme](const auto& entry) { return entry.first == theme; });
}

bool LunaThemeDouble::drawThemeBackground(winport::theme::ThemeHandle theme,
                                          winport::gdi::DeviceContext& /*dc*/, int part, int state,
                                          const winport::gdi::Rect& rect,
                                          const winport::gdi::Rect* /*clip*/) {
  const auto found = std::find_if(open_.begin(), open_.end(),
                                  [theme](const auto& entry) { return entry.first == theme; });
  // A call through a closed or never opened handle fails and is not recorded.
  if (found == open_.end()) return false;
  // Records the class list the handle was opened with, so tests compare by class rather than by
  // handle number.
  drawCalls_.push_back({found->second, part, state, rect});
  return true;
}

QString LunaThemeDouble::themeDocumentationProperty(const QString& themeFileName,
                                                    const QString& property) const {
  // Only the current file answers; an empty name never matches, even while the current file is
  // empty too.
  if (themeFileName.isEmpty() || themeFileName != themeFile_) return {};
  // Property names compare without regard to case; any other property yields an empty string.
  if (property.compare(QLatin1String("ThemeName"), Qt::CaseInsensitive) == 0) return themeName_;
  if (property.compare(QLatin1String("DisplayName"), Qt::CaseInsensitive) == 0)
    return QStringLiteral("Windows XP style");
  return {};
}

}  // namespace tests::support
