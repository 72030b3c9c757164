/*
 * A hosted push-button control. Each property setter stores the value in state_.properties,
 * re-derives the colours or the caption layout where the value affects them, repaints, and reports
 * the change under a short property key. Painting goes through PaintButton on a device context of
 * the surface, and host_ supplies the captured parent background for transparent buttons.
 * state_.redrawEnabled is set at construction, show and Refresh, and cleared by DisableRefresh,
 * hide and destruction. state_.capturingBackground holds off onResize while the parent is being
 * captured.
 */
#include "installer/controls/StyleButton.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <QPainter>
#include <QScopeGuard>

#include "installer/controls/StyleButtonCaption.h"
#include "installer/controls/StyleButtonCodes.h"
#include "installer/controls/StyleButtonColors.h"
#include "installer/controls/StyleButtonError.h"
#include "installer/controls/StyleButtonPaint.h"
#include "installer/controls/StyleButtonShape.h"
#include "winport/kernel/Resources.h"
#include "winport/ui/ControlRegistry.h"

namespace installer::controls {

namespace {

using winport::gdi::OleColour;

constexpr int kHandCursorResource = 101;

// The program's hand cursor, resource "CURSOR" 101.
winport::ui::Picture handCursor() {
  // The cursor is looked up and decoded again on each call. A missing resource or bytes that do
  // not decode throw StyleButtonError out of setHandPointer(true).
  const auto bytes = winport::kernel::findResource("CURSOR", kHandCursorResource);
  if (!bytes) throw StyleButtonError("StyleButton: the program has no cursor resource 101");
  winport::ui::Picture cursor = winport::ui::Picture::fromBytes(QByteArray(
      reinterpret_cast<const char*>(bytes->data()), static_cast<qsizetype>(bytes->size())));
  if (cursor.isEmpty()) throw StyleButtonError("StyleButton: cursor resource 101 is unreadable");
  return cursor;
}

}  // namespace

void StyleButton::registerControlType() {
  winport::ui::registerControlType(QString::fromLatin1(kTypeName),
                                   [](QWidget* parent) { return new StyleButton(parent); });
}

StyleButton::StyleButton(QWidget* parent) : HostedControl(parent) {
  // The button draws left to right whatever the direction of the window it sits on.
  setLayoutDirection(Qt::LeftToRight);
  // Tab, Shift+Tab and a click give the button the focus, as they give it to a push button.
  setFocusPolicy(Qt::StrongFocus);
  // Redraw is enabled from construction, so a transparent ButtonType set before the first show
  // already tries to capture the background.
  state_.redrawEnabled = true;
}

StyleButton::~StyleButton() { state_.redrawEnabled = false; }

// --- properties ---

void StyleButton::setBackColor(OleColour value) {
  state_.properties.BackColor = value;
  // At design time BackOver follows BackColor until it is set on its own; at run time the two stay
  // independent. setForeColor does the same for ForeOver.
  if (designTime()) state_.properties.BackOver = value;
  deriveColors();
  paintInLastState();
  propertyChanged(QStringLiteral("BCOL"));
}

void StyleButton::setBackOver(OleColour value) {
  state_.properties.BackOver = value;
  deriveColors();
  paintInLastState();
  propertyChanged(QStringLiteral("BCOLO"));
}

void StyleButton::setForeColor(OleColour value) {
  state_.properties.ForeColor = value;
  if (designTime()) state_.properties.ForeOver = value;
  deriveColors();
  paintInLastState();
  propertyChanged(QStringLiteral("FCOL"));
}

void StyleButton::setForeOver(OleColour value) {
  state_.properties.ForeOver = value;
  deriveColors();
  paintInLastState();
  propertyChanged(QStringLiteral("FCOLO"));
}

void StyleButton::setMaskColor(OleColour value) {
  state_.properties.MaskColor = value;
  deriveColors();
  paintInLastState();
  propertyChanged(QStringLiteral("MCOL"));
}

void StyleButton::setButtonType(std::int32_t value) {
  state_.properties.ButtonType = value;
  // btFocusBox makes the font bold only at design time. btTransparent captures the parent only
  // while redraw is enabled.
  if (value == buttontype::btFocusBox && designTime()) {
    winport::gdi::FontDescription font = surfaceFont();
    font.bold = true;
    setSurfaceFont(font);
  } else if (value == buttontype::btTransparent && state_.redrawEnabled) {
    CaptureParentBackground();
  }
  // onResize recomputes the focus rectangle, the window shape and the caption layout for the new
  // type.
  onResize();
  propertyChanged(QStringLiteral("BTYPE"));
}

void StyleButton::setCaption(const QString& value) {
  state_.properties.Caption = value;
  // The access key is taken from the new caption before the caption is laid out and painted.
  updateAccessKey();
  layoutCaption();
  paintUp();
  propertyChanged(QStringLiteral("TX"));
}

void StyleButton::setEnabled(bool value) {
  state_.properties.Enabled = value;
  paintUp();
  // The stored value is updated and painted before the widget itself is enabled or disabled.
  QWidget::setEnabled(value);
  propertyChanged(QStringLiteral("ENAB"));
}

void StyleButton::changeFont(const winport::gdi::FontDescription& font) {
  setSurfaceFont(font);
  layoutCaption();
  paintUp();
}

void StyleButton::setFont(const winport::gdi::FontDescription& value) {
  changeFont(value);
  propertyChanged(QStringLiteral("FONT"));
}

// The single-attribute font setters copy the current surface font and change one field. They go
// through changeFont, which reports no property change; only setFont reports "FONT".
void StyleButton::setFontBold(bool value) {
  winport::gdi::FontDescription font = surfaceFont();
  font.bold = value;
  changeFont(font);
}

void StyleButton::setFontItalic(bool value) {
  winport::gdi::FontDescription font = surfaceFont();
  font.italic = value;
  changeFont(font);
}

void StyleButton::setFontUnderline(bool value) {
  winport::gdi::FontDescription font = surfaceFont();
  font.underline = value;
  changeFont(font);
}

std::int16_t StyleButton::FontSize() const {
  // Points are rounded to the nearest whole number, so 8.25 gives 8 and 9.75 gives 10.
  return static_cast<std::int16_t>(std::nearbyint(surfaceFont().points));
}

void StyleButton::setFontSize(std::int16_t value) {
  winport::gdi::FontDescription font = surfaceFont();
  font.points = value;
  changeFont(font);
}

void StyleButton::setFontName(const QString& value) {
  winport::gdi::FontDescription font = surfaceFont();
  font.face = value;
  changeFont(font);
}

void StyleButton::setColorScheme(std::int32_t value) {
  state_.properties.ColorScheme = value;
  deriveColors();
  paintUp();
  propertyChanged(QStringLiteral("COLTYPE"));
}

void StyleButton::setShowFocusRect(bool value) {
  state_.properties.ShowFocusRect = value;
  paintInLastState();
  propertyChanged(QStringLiteral("FOCUSR"));
}

void StyleButton::setMousePointer(std::int32_t value) {
  // Values outside -32768..32767 throw before the surface sees them. A value in range that the
  // surface refuses also throws, and then no change is reported.
  if (value < std::numeric_limits<std::int16_t>::min() ||
      value > std::numeric_limits<std::int16_t>::max())
    throw StyleButtonError("StyleButton: MousePointer overflow");
  if (!HostedControl::setMousePointer(value))
    throw StyleButtonError("StyleButton: the surface has no mouse pointer " +
                           std::to_string(value));
  propertyChanged(QStringLiteral("MPTR"));
}

void StyleButton::setMouseIcon(const winport::ui::Picture& value) {
  HostedControl::setMouseIcon(value);
  propertyChanged(QStringLiteral("MICON"));
}

void StyleButton::setHandPointer(bool value) {
  state_.properties.HandPointer = value;
  if (value) {
    // The icon is set before the Custom pointer that shows it. The result of setMousePointer is
    // not checked here.
    HostedControl::setMouseIcon(handCursor());
    HostedControl::setMousePointer(winport::ui::pointercode::Custom);
  } else {
    // Turning the hand off clears the icon and goes back to the arrow, whatever pointer was set
    // before.
    HostedControl::setMouseIcon({});
    HostedControl::setMousePointer(winport::ui::pointercode::Arrow);
  }
  propertyChanged(QStringLiteral("HAND"));
}

void StyleButton::setSoftBevel(bool value) {
  state_.properties.SoftBevel = value;
  deriveColors();
  paintInLastState();
  propertyChanged(QStringLiteral("SOFT"));
}

void StyleButton::setPictureNormal(const winport::ui::Picture& value) {
  state_.properties.PictureNormal = value;
  MeasurePicture(state_);
  layoutCaption();
  paintInLastState();
  propertyChanged(QStringLiteral("PICN"));
}

void StyleButton::setPictureOver(const winport::ui::Picture& value) {
  state_.properties.PictureOver = value;
  // The hover picture is repainted at once only while the pointer is over the button.
  if (state_.input.pointerOver) paintInLastState();
  propertyChanged(QStringLiteral("PICH"));
}

void StyleButton::setPicturePosition(std::int32_t value) {
  state_.properties.PicturePosition = value;
  // Unlike the other setters, the change is reported before the caption is laid out and repainted.
  propertyChanged(QStringLiteral("PICPOS"));
  layoutCaption();
  paintInLastState();
}

void StyleButton::setUseMaskColor(bool value) {
  state_.properties.UseMaskColor = value;
  // Without a normal picture there is nothing masked or greyed, so no repaint is made.
  if (!state_.properties.PictureNormal.isEmpty()) paintInLastState();
  propertyChanged(QStringLiteral("UMCOL"));
}

void StyleButton::setUseGreyscale(bool value) {
  state_.properties.UseGreyscale = value;
  if (!state_.properties.PictureNormal.isEmpty()) paintInLastState();
  propertyChanged(QStringLiteral("NGREY"));
}

void StyleButton::setSpecialEffect(std::int32_t value) {
  state_.properties.SpecialEffect = value;
  paintInLastState();
  propertyChanged(QStringLiteral("FX"));
}

void StyleButton::setCheckBoxBehaviour(bool value) {
  state_.properties.CheckBoxBehaviour = value;
  paintInLastState();
  propertyChanged(QStringLiteral("CHECK"));
}

void StyleButton::setValue(bool value) {
  state_.properties.Value = value;
  // Value is drawn only in check-box mode, so it repaints only then.
  if (state_.properties.CheckBoxBehaviour) paintUp();
  propertyChanged(QStringLiteral("VALUE"));
}

// --- methods ---

void StyleButton::DisableRefresh() { state_.redrawEnabled = false; }

// Recaptures the parent for a transparent button and re-derives colours and layout. It enables
// redraw only after that, just before the paint, which undoes DisableRefresh.
void StyleButton::Refresh() {
  if (state_.properties.ButtonType == buttontype::btTransparent) CaptureParentBackground();
  deriveColors();
  layoutCaption();
  state_.redrawEnabled = true;
  paintInLastState();
}

// --- life cycle ---

void StyleButton::onInitProperties() {
  // deriveColors runs with csSystem before any colour is set, and the system face and text colours
  // it yields become the default back and fore colours. MaskColor gets a fixed default.
  StyleButtonProperties& p = state_.properties;
  p.Enabled = true;
  p.ShowFocusRect = true;
  p.UseMaskColor = true;
  p.Caption = ambient().displayName;
  setSurfaceFont(ambient().font);
  p.ButtonType = buttontype::btDoubleBevel;
  p.ColorScheme = colorscheme::csSystem;
  deriveColors();
  p.BackColor = state_.colors.faceColor;
  p.BackOver = state_.colors.faceColor;
  p.MaskColor = 0xC0C0C0;
  p.ForeColor = state_.colors.textColor;
  p.ForeOver = state_.colors.textColor;
  layoutCaption();
}

void StyleButton::onResize() {
  // A resize arriving while the parent background is being captured is ignored.
  if (state_.capturingBackground) return;
  // Example: an 80x24 button gives btnWidth 80 and btnHeight 24 from the full rectangle, before
  // focusRectFor narrows focusRect for the button type.
  state_.focusRect = winport::gdi::Rect{0, 0, width(), height()};
  state_.btnWidth = state_.focusRect.right;
  state_.btnHeight = state_.focusRect.bottom;
  state_.focusRect = focusRectFor(state_.properties.ButtonType, state_.focusRect);
  layoutCaption();
  setWindowShape(BuildWindowShape(state_.properties.ButtonType, state_.btnWidth, state_.btnHeight));
  // A zero height skips painting.
  if (state_.btnHeight != 0) paintUp();
}

void StyleButton::onShow() {
  if (state_.properties.ButtonType == buttontype::btTransparent) {
    // The background buffer is made once, on the first show as transparent, at btnWidth by
    // btnHeight and at least 1x1. Later shows keep that size.
    if (!backgroundDC_) {
      backgroundImage_ =
          QImage(std::max(state_.btnWidth, 1), std::max(state_.btnHeight, 1), QImage::Format_RGB32);
      backgroundImage_.fill(Qt::black);
      backgroundDC_.emplace(backgroundImage_);
    }
    CaptureParentBackground();
  }
  state_.redrawEnabled = true;
  deriveColors();
  paintUp();
}

void StyleButton::onHide() {
  // Hiding stops redraws and ends any double-click capture in progress.
  state_.redrawEnabled = false;
  endDoubleClickCapture();
}

// --- helpers ---

const winport::gdi::DeviceContext* StyleButton::Host::background() const {
  // Null until a transparent button has been shown once, since only onShow makes the buffer.
  return button_.backgroundDC_ ? &*button_.backgroundDC_ : nullptr;
}

void StyleButton::paint(std::uint8_t paintState, bool force) {
  winport::gdi::DeviceContext dc(surface());
  // A repaint is requested only when PaintButton returns true.
  if (PaintButton(dc, state_, paintState, force, host_)) requestRepaint();
}

void StyleButton::paintUp() { paint(paintstate::Up, true); }

void StyleButton::deriveColors() { state_.colors = DeriveColors(state_.properties); }

void StyleButton::layoutCaption() { LayoutCaption(state_, surfaceFont()); }

void StyleButton::updateAccessKey() { setAccessKeys(accessKeyOf(state_.properties.Caption)); }

// The parent is rendered into the memory copy directly, without its controls: no size change of
// the button, no turn of the event loop and no copy of the screen, so nothing else can run in
// the middle and a covered parent still gives its own pixels.
void StyleButton::CaptureParentBackground() {
  state_.capturingBackground = true;
  // The scope guard clears the flag on every way out, including an exception from parentPixels.
  const auto captured = qScopeGuard([this] { state_.capturingBackground = false; });
  if (backgroundDC_) {
    // The parent area under the button, at the button's position and size. A null result leaves
    // the old buffer contents as they are.
    const QImage pixels = parentPixels(QRect(pos(), QSize(state_.btnWidth, state_.btnHeight)));
    if (!pixels.isNull()) {
      QPainter painter(&backgroundImage_);
      // Source mode replaces the buffer's pixels rather than blending the parent over them.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      painter.drawImage(0, 0, pixels);
    }
  }
}

}  // namespace installer::controls
