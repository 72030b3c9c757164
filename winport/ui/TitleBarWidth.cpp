#include "winport/ui/TitleBarWidth.h"

#include <QFontMetrics>

#include "winport/gdi/Font.h"

namespace winport::ui {
namespace {

// The title bar of the platform's standard look: its caption font (Trebuchet MS, 10 points,
// bold) and caption buttons 25 pixels apart. Window managers' title fonts and buttons take no
// more room.
const gdi::FontDescription kCaptionFont{QStringLiteral("Trebuchet MS"), 10, true};
constexpr int kCaptionButtonWidth = 25;
// How many buttons a title bar holds beside the title at most: the window's icon, minimise,
// maximise and close.
constexpr int kCaptionButtons = 4;
// The gaps between the title, the buttons and the bar's ends.
constexpr int kGaps = 24;

}  // namespace

int titleBarWidth(const QString& title) {
  const QFontMetrics metrics(gdi::Font(kCaptionFont).toQFont());
  return metrics.horizontalAdvance(title) + kCaptionButtons * kCaptionButtonWidth + kGaps;
}

}  // namespace winport::ui
