#pragma once
// A button's state without a widget, painted into an image of its own size: the painter and the
// layout exactly as the control runs them, with the hover, focus and default flags set by hand.

#include <QImage>
#include <QString>

#include "installer/controls/StyleButtonPainter.h"
#include "installer/controls/StyleButtonState.h"

namespace installer::controls::test {

class FixtureHost final : public PaintHost {
 public:
  winport::gdi::FontDescription font() const override;
  bool displayAsDefault() const override { return isDefault; }
  void setFontBold(bool bold) override { fontDescription.bold = bold; }
  const winport::gdi::DeviceContext* background() const override { return nullptr; }

  winport::gdi::FontDescription fontDescription;
  bool isDefault = false;
  bool failFontReads = false;  // a paint fails at its caption step
};

struct ButtonFixture {
  // A type 3 button as the installer's windows hold it: 97 x 25, system scheme, on a system whose
  // button face is &HC0C0C0 (the other system colours classic).
  ButtonFixture(int width = 97, int height = 25);
  // Derives the colours, lays out and paints in `state`; returns whether it drew.
  bool paint(std::uint8_t state, bool force = true);
  winport::gdi::Colour at(int x, int y) const;
  void save(const QString& name) const;

  StyleButtonState button;
  FixtureHost host;
  QImage image;
};

}  // namespace installer::controls::test
