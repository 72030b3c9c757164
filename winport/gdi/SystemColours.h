#pragma once
// The classic system colour table, its change notice, and the system metrics the controls read.

#include <functional>
#include <memory>

#include "winport/gdi/Colour.h"

namespace winport::gdi {

// Indexes of the system colour table (the low byte of an OLE system colour).
enum class SystemColour : int {
  ScrollBar = 0,
  Background = 1,
  ActiveCaption = 2,
  InactiveCaption = 3,
  Menu = 4,
  Window = 5,
  WindowFrame = 6,
  MenuText = 7,
  WindowText = 8,
  CaptionText = 9,
  ActiveBorder = 10,
  InactiveBorder = 11,
  AppWorkspace = 12,
  Highlight = 13,
  HighlightText = 14,
  ButtonFace = 15,
  ButtonShadow = 16,
  GrayText = 17,
  ButtonText = 18,
  InactiveCaptionText = 19,
  ButtonHighlight = 20,
  DarkShadow3D = 21,
  Light3D = 22,
  InfoText = 23,
  InfoBackground = 24,
  Unused25 = 25,
  HotLight = 26,
  GradientActiveCaption = 27,
  GradientInactiveCaption = 28,
  MenuHighlight = 29,
  MenuBar = 30,
};
constexpr int systemColourCount = 31;

Colour systemColour(SystemColour index);
// The OLE colour that names a system colour: 0x80000000 | index.
constexpr OleColour oleSystemColour(SystemColour index) {
  return 0x80000000u | static_cast<OleColour>(index);
}

// Listening for system colour changes. The token unsubscribes when destroyed.
class SystemColourSubscription {
 public:
  SystemColourSubscription() = default;
  explicit SystemColourSubscription(std::shared_ptr<void> link) : link_(std::move(link)) {}

 private:
  std::shared_ptr<void> link_;
};
[[nodiscard]] SystemColourSubscription onSystemColourChange(std::function<void()> listener);

// Test hooks: change one entry (listeners run, as after a system colour change) and go back to
// the classic table (listeners run too).
void setSystemColourForTest(SystemColour index, Colour colour);
void resetSystemColoursForTest();

enum class SystemMetric {
  HorizontalScrollArrowWidth,  // width of a horizontal bar's arrow button
  VerticalScrollArrowHeight,   // height of a vertical bar's arrow button
};
int systemMetric(SystemMetric metric);

}  // namespace winport::gdi
