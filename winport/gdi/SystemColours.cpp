#include "winport/gdi/SystemColours.h"

#include <array>
#include <list>
#include <vector>

namespace winport::gdi {
namespace {

// The classic (Windows Standard) scheme, indexed by SystemColour.
constexpr std::array<Colour, systemColourCount> classicColours = {
    rgb(0xD4, 0xD0, 0xC8),  // ScrollBar
    rgb(0x3A, 0x6E, 0xA5),  // Background
    rgb(0x0A, 0x24, 0x6A),  // ActiveCaption
    rgb(0x80, 0x80, 0x80),  // InactiveCaption
    rgb(0xD4, 0xD0, 0xC8),  // Menu
    rgb(0xFF, 0xFF, 0xFF),  // Window
    rgb(0x00, 0x00, 0x00),  // WindowFrame
    rgb(0x00, 0x00, 0x00),  // MenuText
    rgb(0x00, 0x00, 0x00),  // WindowText
    rgb(0xFF, 0xFF, 0xFF),  // CaptionText
    rgb(0xD4, 0xD0, 0xC8),  // ActiveBorder
    rgb(0xD4, 0xD0, 0xC8),  // InactiveBorder
    rgb(0x80, 0x80, 0x80),  // AppWorkspace
    rgb(0x0A, 0x24, 0x6A),  // Highlight
    rgb(0xFF, 0xFF, 0xFF),  // HighlightText
    rgb(0xD4, 0xD0, 0xC8),  // ButtonFace
    rgb(0x80, 0x80, 0x80),  // ButtonShadow
    rgb(0x80, 0x80, 0x80),  // GrayText
    rgb(0x00, 0x00, 0x00),  // ButtonText
    rgb(0xD4, 0xD0, 0xC8),  // InactiveCaptionText
    rgb(0xFF, 0xFF, 0xFF),  // ButtonHighlight
    rgb(0x40, 0x40, 0x40),  // DarkShadow3D
    rgb(0xD4, 0xD0, 0xC8),  // Light3D
    rgb(0x00, 0x00, 0x00),  // InfoText
    rgb(0xFF, 0xFF, 0xE1),  // InfoBackground
    rgb(0xB5, 0xB5, 0xB5),  // Unused25
    rgb(0x00, 0x00, 0x80),  // HotLight
    rgb(0xA6, 0xCA, 0xF0),  // GradientActiveCaption
    rgb(0xC0, 0xC0, 0xC0),  // GradientInactiveCaption
    rgb(0x0A, 0x24, 0x6A),  // MenuHighlight
    rgb(0xD4, 0xD0, 0xC8),  // MenuBar
};

// The drawing layer lives on the UI thread only, like the windows that read it.
std::array<Colour, systemColourCount>& currentColours() {
  static std::array<Colour, systemColourCount> colours = classicColours;
  return colours;
}

using Listener = std::function<void()>;
std::list<std::weak_ptr<Listener>>& listeners() {
  static std::list<std::weak_ptr<Listener>> all;
  return all;
}

void notifyListeners() {
  // Copied first: a listener may subscribe or unsubscribe while it runs.
  std::vector<std::shared_ptr<Listener>> live;
  for (auto it = listeners().begin(); it != listeners().end();) {
    if (auto listener = it->lock()) {
      live.push_back(std::move(listener));
      ++it;
    } else {
      it = listeners().erase(it);
    }
  }
  for (const auto& listener : live) (*listener)();
}

}  // namespace

Colour systemColour(SystemColour index) {
  const auto i = static_cast<std::size_t>(index);
  return i < currentColours().size() ? currentColours()[i] : 0;
}

SystemColourSubscription onSystemColourChange(std::function<void()> listener) {
  auto owned = std::make_shared<Listener>(std::move(listener));
  listeners().push_back(owned);
  return SystemColourSubscription(std::move(owned));
}

void setSystemColourForTest(SystemColour index, Colour colour) {
  const auto i = static_cast<std::size_t>(index);
  if (i >= currentColours().size()) return;
  currentColours()[i] = colour;
  notifyListeners();
}

void resetSystemColoursForTest() {
  currentColours() = classicColours;
  notifyListeners();
}

int systemMetric(SystemMetric metric) {
  switch (metric) {
    case SystemMetric::HorizontalScrollArrowWidth:
    case SystemMetric::VerticalScrollArrowHeight:
      return 17;
  }
  return 0;
}

}  // namespace winport::gdi
