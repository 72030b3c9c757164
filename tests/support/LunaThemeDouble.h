#pragma once
// Gives a test a visual-styles service that reports the "Luna" theme and records each themed
// drawing call (class, part, state, rectangle) instead of drawing. Its theme can be switched to
// test a theme change; install it with winport::theme's ScopedVisualStyles (VisualStyles.h).

#include <vector>

#include "winport/theme/VisualStyles.h"

namespace tests::support {

struct ThemedDrawCall {
  QString classList;
  int part = 0;
  int state = 0;
  winport::gdi::Rect rect;
  friend bool operator==(const ThemedDrawCall&, const ThemedDrawCall&) = default;
};

class LunaThemeDouble final : public winport::theme::VisualStyles {
 public:
  LunaThemeDouble();

  bool isAvailable() const override { return available_; }
  winport::theme::ThemeHandle openThemeData(winport::ui::WindowHandle window,
                                            const QString& classList) override;
  void closeThemeData(winport::theme::ThemeHandle theme) override;
  bool drawThemeBackground(winport::theme::ThemeHandle theme, winport::gdi::DeviceContext& dc,
                           int part, int state, const winport::gdi::Rect& rect,
                           const winport::gdi::Rect* clip) override;
  QString currentThemeFileName() const override { return themeFile_; }
  QString themeDocumentationProperty(const QString& themeFileName,
                                     const QString& property) const override;

  // The theme's documentation name ("Luna"); an empty name stands for "no visual style". Every
  // hosted control then gets its theme-change notice.
  void setThemeName(const QString& name);
  void setAvailable(bool available) { available_ = available; }

  const std::vector<ThemedDrawCall>& drawCalls() const { return drawCalls_; }
  void clearDrawCalls() { drawCalls_.clear(); }
  int openHandles() const { return static_cast<int>(open_.size()); }

 private:
  void assignTheme(const QString& name);
  bool available_ = true;
  QString themeName_;
  QString themeFile_;
  winport::theme::ThemeHandle nextHandle_ = 1;
  std::vector<std::pair<winport::theme::ThemeHandle, QString>> open_;
  std::vector<ThemedDrawCall> drawCalls_;
};

}  // namespace tests::support
