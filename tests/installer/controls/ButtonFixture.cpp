#include "ButtonFixture.h"

#include <stdexcept>

#include "installer/controls/StyleButtonCaption.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonColors.h"
#include "installer/controls/StyleButtonPaint.h"
#include "installer/controls/StyleButtonShape.h"
#include "winport/gdi/SystemColours.h"

namespace installer::controls::test {

winport::gdi::FontDescription FixtureHost::font() const {
  if (failFontReads) throw std::runtime_error("font unavailable");
  return fontDescription;
}

ButtonFixture::ButtonFixture(int width, int height) : image(width, height, QImage::Format_RGB32) {
  // Resetting first keeps colours set by earlier tests from leaking in, leaving only ButtonFace
  // changed.
  winport::gdi::resetSystemColoursForTest();
  winport::gdi::setSystemColourForTest(winport::gdi::SystemColour::ButtonFace, 0xC0C0C0);
  // Magenta shows any pixel the painter leaves untouched.
  image.fill(Qt::magenta);
  StyleButtonProperties& p = button.properties;
  p.ButtonType = buttontype::btGradientRounded;
  p.ColorScheme = colorscheme::csSystem;
  p.BackColor = p.BackOver = p.MaskColor = 0xC0C0C0;
  p.Enabled = true;
  p.ShowFocusRect = true;
  p.UseMaskColor = true;
  p.Caption = QStringLiteral("OK");
  button.btnWidth = width;
  button.btnHeight = height;
  // The focus rectangle depends on the button type, so a test that changes ButtonType must
  // recompute it.
  button.focusRect = focusRectFor(p.ButtonType, {0, 0, width, height});
  button.redrawEnabled = true;
  host.fontDescription.charset = 178;
}

bool ButtonFixture::paint(std::uint8_t state, bool force) {
  button.colors = DeriveColors(button.properties);
  LayoutCaption(button, host.fontDescription);
  winport::gdi::DeviceContext dc(image);
  return PaintButton(dc, button, state, force, host);
}

winport::gdi::Colour ButtonFixture::at(int x, int y) const {
  return winport::gdi::fromQColor(QColor(image.pixel(x, y)));
}

void ButtonFixture::save(const QString& name) const {
  image.save(QStringLiteral(BRENLOW_TEST_BINARY_DIR "/") + name);
}

}  // namespace installer::controls::test
