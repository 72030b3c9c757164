#pragma once
// The visual-styles service a themed control draws through: theme data per window and class,
// themed part backgrounds, and the current theme's name. Linux has no visual styles, so the
// service in use reports no theme and draws nothing, and themed styles fall back to classic.
// Tests install a double (tests/support/LunaThemeDouble.h).

#include <cstdint>

#include <QString>

#include "winport/gdi/Geometry.h"
#include "winport/ui/WindowHandle.h"

namespace winport::gdi {
class DeviceContext;
}

namespace winport::theme {

using ThemeHandle = std::intptr_t;  // 0: no theme data

class VisualStyles {
 public:
  virtual ~VisualStyles() = default;
  // False when the visual-styles library cannot be loaded at all.
  virtual bool isAvailable() const = 0;
  // Theme data for a window and a class list such as "Scrollbar"; 0 when there is none.
  virtual ThemeHandle openThemeData(ui::WindowHandle window, const QString& classList) = 0;
  virtual void closeThemeData(ThemeHandle theme) = 0;
  // True when the part was drawn.
  virtual bool drawThemeBackground(ThemeHandle theme, gdi::DeviceContext& dc, int part, int state,
                                   const gdi::Rect& rect, const gdi::Rect* clip) = 0;
  // The current theme's file name; empty when no visual style is active.
  virtual QString currentThemeFileName() const = 0;
  // A documentation property ("ThemeName", "DisplayName", ...) of a theme file; empty if none.
  virtual QString themeDocumentationProperty(const QString& themeFileName,
                                             const QString& property) const = 0;
};

// The service in use: NoVisualStyles unless a ScopedVisualStyles is alive.
VisualStyles& visualStyles();

class ScopedVisualStyles {
 public:
  explicit ScopedVisualStyles(VisualStyles& styles);
  ~ScopedVisualStyles();
  ScopedVisualStyles(const ScopedVisualStyles&) = delete;
  ScopedVisualStyles& operator=(const ScopedVisualStyles&) = delete;

 private:
  VisualStyles* previous_;
};

// Linux: the library is there, no visual style is active.
class NoVisualStyles final : public VisualStyles {
 public:
  bool isAvailable() const override { return true; }
  ThemeHandle openThemeData(ui::WindowHandle, const QString&) override { return 0; }
  void closeThemeData(ThemeHandle) override {}
  bool drawThemeBackground(ThemeHandle, gdi::DeviceContext&, int, int, const gdi::Rect&,
                           const gdi::Rect*) override {
    return false;
  }
  QString currentThemeFileName() const override { return {}; }
  QString themeDocumentationProperty(const QString&, const QString&) const override { return {}; }
};

}  // namespace winport::theme
