#pragma once
// SkinScrollBar's use of the visual-styles service: whether the themed style can be honoured (only
// under the Luna style of the one system version that has it), and the drawing of one themed part.

#include <QString>

#include "winport/gdi/DeviceContext.h"
#include "winport/ui/WindowHandle.h"

namespace cutter::controls {

// Parts and states of the visual-style class "Scrollbar", by their published numbers.
namespace scrollbartheme {
inline const QString kClass = QStringLiteral("Scrollbar");
inline constexpr int SBP_ARROWBTN = 1;
inline constexpr int SBP_THUMBBTNHORZ = 2;
inline constexpr int SBP_THUMBBTNVERT = 3;
inline constexpr int SBP_LOWERTRACKHORZ = 4;
inline constexpr int SBP_UPPERTRACKHORZ = 5;
inline constexpr int SBP_LOWERTRACKVERT = 6;
inline constexpr int SBP_UPPERTRACKVERT = 7;
inline constexpr int SBP_GRIPPERHORZ = 8;
inline constexpr int SBP_GRIPPERVERT = 9;
// Part states. Arrow-button states run from 1 to 16, four per arrow in the order up, down, left,
// right, each in this same order: normal, hot, pressed, disabled.
inline constexpr int SCRBS_NORMAL = 1;
inline constexpr int SCRBS_HOT = 2;
inline constexpr int SCRBS_PRESSED = 3;
inline constexpr int SCRBS_DISABLED = 4;
}  // namespace scrollbartheme

struct ThemeDetection {
  bool IsXP = false;      // the system version that has visual styles
  bool IsThemed = false;  // and the Luna style is active
};

ThemeDetection DetectTheme();
// The current theme's documented name is "Luna" (any letter case). False without the library or
// without an active visual style.
bool IsLunaTheme();
// One part drawn with the visual style of the window's class, clipped to its rectangle. False
// when it could not be drawn (no library, no theme data, or the drawing failed).
bool DrawThemePart(winport::ui::WindowHandle window, winport::gdi::DeviceContext& dc,
                   const QString& className, int part, int state, const winport::gdi::Rect& rect);

}  // namespace cutter::controls
