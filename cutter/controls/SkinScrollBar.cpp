/*
 * Connects the scroll bar's model, input handling and painter to its hosting window. Property
 * setters pass values to the model and request a repaint. Reading saved properties loads the model
 * and, only at run time, detects the theme and turns on input handling. Mouse, timer and system
 * notices reach ScrollbarInput only while answersInput is true, and the input handling reaches
 * back through InputHost to repaint, raise events and start or stop window timers. Painting builds
 * a ScrollbarPaintSource from the current state and routes owner-drawn parts to the OnPaint
 * signal.
 */
#include "cutter/controls/SkinScrollBar.h"

#include <QEvent>

#include "cutter/controls/ScrollbarPainter.h"
#include "cutter/controls/ScrollbarTheme.h"
#include "winport/ui/ControlRegistry.h"
#include "winport/ui/Guarded.h"
#include "winport/ui/MessageBox.h"

namespace cutter::controls {

namespace {

using winport::ui::PropertyBag;

// The saved 32-bit properties between "Enabled" (first) and "ShowButtons" (last), in the order
// they are read and written.
struct SavedNumber {
  const char* key;
  std::int32_t ScrollbarProperties::*field;
};
// One table drives both reading and writing, so each number here is saved and loaded under the
// same key with the same default.
constexpr SavedNumber kSavedNumbers[] = {
    {"Min", &ScrollbarProperties::Min},
    {"Max", &ScrollbarProperties::Max},
    {"Value", &ScrollbarProperties::Value},
    {"SmallChange", &ScrollbarProperties::SmallChange},
    {"LargeChange", &ScrollbarProperties::LargeChange},
    {"ChangeDelay", &ScrollbarProperties::ChangeDelay},
    {"ChangeFrequency", &ScrollbarProperties::ChangeFrequency},
    {"Orientation", &ScrollbarProperties::Orientation},
    {"Style", &ScrollbarProperties::Style},
};
const QString kEnabledKey = QStringLiteral("Enabled");
const QString kShowButtonsKey = QStringLiteral("ShowButtons");

// Mouse messages carry each coordinate as a signed 16-bit number.
winport::gdi::Point PointFromLParam(QPoint position) {
  // Example: an x of 65535 becomes -1.
  return {static_cast<std::int16_t>(position.x()), static_cast<std::int16_t>(position.y())};
}

bool isLeft(const winport::ui::MouseInput& input) {
  return input.button == winport::ui::mousebutton::Left;
}

}  // namespace

void SkinScrollBar::registerControlType() {
  winport::ui::registerControlType(QString::fromLatin1(kTypeName),
                                   [](QWidget* parent) { return new SkinScrollBar(parent); });
}

// The track brush is made once here and kept for the control's lifetime; every paint uses it.
SkinScrollBar::SkinScrollBar(QWidget* parent)
    : HostedControl(parent), TrackBrush_(CreateTrackBrush()) {}

// The host stops the window's timers when the window goes.
SkinScrollBar::~SkinScrollBar() = default;

// --- properties ---------------------------------------------------------------------------------

void SkinScrollBar::setMin(std::int32_t min) {
  model_.setMin(min);
  requestRepaint();
}

void SkinScrollBar::setMax(std::int32_t max) {
  model_.setMax(max);
  requestRepaint();
}

void SkinScrollBar::setValue(std::int32_t value) {
  // A repaint is requested even when the value is unchanged, but Change is raised only when it
  // changed.
  const bool changed = model_.setValue(value);
  requestRepaint();
  if (changed) raiseChange();
}

void SkinScrollBar::setSmallChange(std::int32_t smallChange) {
  model_.setSmallChange(smallChange);
  requestRepaint();
}

void SkinScrollBar::setLargeChange(std::int32_t largeChange) {
  model_.setLargeChange(largeChange);
  requestRepaint();
}

// Delay and frequency change no layout or picture, so they request no repaint.
void SkinScrollBar::setChangeDelay(std::int32_t milliseconds) {
  model_.setChangeDelay(milliseconds);
}

void SkinScrollBar::setChangeFrequency(std::int32_t milliseconds) {
  model_.setChangeFrequency(milliseconds);
}

void SkinScrollBar::setOrientation(std::int32_t orientation) {
  model_.setOrientation(orientation);
  requestRepaint();
}

void SkinScrollBar::setStyle(std::int32_t style) {
  model_.setStyle(style);
  requestRepaint();
}

void SkinScrollBar::setShowButtons(bool showButtons) {
  model_.setShowButtons(showButtons);
  requestRepaint();
}

// --- methods ------------------------------------------------------------------------------------

void SkinScrollBar::Refresh() { requestRepaint(); }

void SkinScrollBar::About() {
  winport::ui::messageBox(QStringLiteral("SkinScrollBar 1.0.3"), winport::ui::mbstyle::Ok,
                          QStringLiteral("About"), this);
}

void SkinScrollBar::raiseChange() { emit Change(); }

// --- life cycle ---------------------------------------------------------------------------------

void SkinScrollBar::onInitProperties() { model_.load(ScrollbarProperties{}); }

// Missing keys fall back to the ScrollbarProperties defaults, and Enabled falls back to true. The
// enabled state is set before the model is loaded.
void SkinScrollBar::onReadProperties(const PropertyBag& bag) {
  const ScrollbarProperties defaults;
  ScrollbarProperties stored;
  const bool enabled = bag.readBool(kEnabledKey, true);
  for (const SavedNumber& number : kSavedNumbers)
    stored.*number.field = bag.readInt32(QString::fromLatin1(number.key), defaults.*number.field);
  stored.ShowButtons = bag.readBool(kShowButtonsKey, defaults.ShowButtons);
  setEnabled(enabled);
  model_.load(stored);
  // In design mode this returns before theme detection, which leaves answersInput false, so the
  // control only lays itself out and paints.
  if (!ambient().userMode) return;
  const ThemeDetection theme = DetectTheme();
  IsXP_ = theme.IsXP;
  IsThemed_ = theme.IsThemed;
  windowProcedureInstalled_ = true;
  // Theme-change notices are answered only when the version check at load found the visual-styles
  // system; on any other system, later theme changes are ignored.
  themeChangesAnswered_ = IsXP_;
}

void SkinScrollBar::onWriteProperties(PropertyBag& bag) {
  const ScrollbarProperties defaults;
  const ScrollbarProperties& current = model_.properties();
  // Each value is written together with its default, the same defaults onReadProperties falls back
  // on.
  bag.write(kEnabledKey, isEnabled(), true);
  for (const SavedNumber& number : kSavedNumbers)
    bag.write(QString::fromLatin1(number.key), current.*number.field, defaults.*number.field);
  bag.write(kShowButtonsKey, current.ShowButtons, defaults.ShowButtons);
}

void SkinScrollBar::onResize() {
  // The new client size lays the parts out again before the repaint is requested.
  model_.setClientSize(width(), height());
  requestRepaint();
}

// --- painting and notices -----------------------------------------------------------------------

void SkinScrollBar::paintEvent(QPaintEvent* event) {
  // The whole paint runs inside guarded under this label, and the base paintEvent runs after it.
  winport::ui::guarded("SkinScrollBar paint", [this] {
    winport::gdi::DeviceContext dc(surface());
    // The flags come from the input handling, so hot and pressed parts follow the latest mouse
    // state. isEnabled is read on every paint, which is why changeEvent repaints when it changes.
    const ScrollbarPaintSource source{model_,    input_.flags(), isEnabled(),
                                      IsThemed_, TrackBrush_,    hWnd()};
    PaintParts(dc, source,
               [this](winport::gdi::DeviceContext& lhDC, const winport::gdi::Rect& r,
                      ScrollbarPart part, ScrollbarState state) {
                 // This is reached only in the owner-draw look, because PaintParts calls the
                 // callback only there.
                 emit OnPaint(lhDC, r.left, r.top, r.right, r.bottom, part, state);
               });
  });
  HostedControl::paintEvent(event);
}

void SkinScrollBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::EnabledChange) requestRepaint();
  HostedControl::changeEvent(event);
}

void SkinScrollBar::onSystemColourChange() {
  if (answersInput()) requestRepaint();  // HandleSysColorChange
}

void SkinScrollBar::onThemeChanged() {
  if (answersInput() && themeChangesAnswered_) HandleThemeChanged();
}

void SkinScrollBar::HandleThemeChanged() {
  // Detection runs again, so IsXP and IsThemed already hold the new values when ThemeChanged is
  // raised and when the repaint is requested.
  const ThemeDetection theme = DetectTheme();
  IsXP_ = theme.IsXP;
  IsThemed_ = theme.IsThemed;
  emit ThemeChanged();
  requestRepaint();
}

// --- input --------------------------------------------------------------------------------------

void SkinScrollBar::onMouseDown(const winport::ui::MouseInput& input) {
  // Only the left button is passed on as a press. Moves are passed whatever the buttons, with
  // their key state.
  if (answersInput() && isLeft(input))
    input_.HandleLButtonDown(input.keyState, PointFromLParam(input.position));
}

void SkinScrollBar::onMouseMove(const winport::ui::MouseInput& input) {
  if (answersInput()) input_.HandleMouseMove(input.keyState, PointFromLParam(input.position));
}

void SkinScrollBar::onMouseUp(const winport::ui::MouseInput& input) {
  if (answersInput() && isLeft(input)) input_.HandleLButtonUp();
}

// The second press of a double click is handled at once as a press where it happened.
void SkinScrollBar::onDoubleClick(const winport::ui::MouseInput& input) { onMouseDown(input); }

void SkinScrollBar::onCancelMode() {
  // Cancel mode is handled as a left-button release.
  if (answersInput()) input_.HandleLButtonUp();
}

void SkinScrollBar::onTimer(int id) {
  if (!answersInput()) return;
  // Ids other than the three scroll bar timers are ignored.
  switch (static_cast<ScrollbarTimer>(id)) {
    case ScrollbarTimer::DelayTimer:
    case ScrollbarTimer::RepeatTimer:
    case ScrollbarTimer::HoverTimer:
      input_.HandleTimer(static_cast<ScrollbarTimer>(id));
      break;
  }
}

// --- the input handling's way to this window
// ------------------------------------------------------

void SkinScrollBar::InputHost::requestRepaint() { bar_.requestRepaint(); }

void SkinScrollBar::InputHost::raiseChange() { bar_.raiseChange(); }

// Scroll is emitted directly, while Change goes through raiseChange, the same path setValue uses.
void SkinScrollBar::InputHost::raiseScroll() { emit bar_.Scroll(); }

void SkinScrollBar::InputHost::startTimer(ScrollbarTimer timer, std::int32_t milliseconds) {
  // The window timer ids are the ScrollbarTimer values, which lets onTimer cast them back.
  bar_.startWindowTimer(static_cast<int>(timer), milliseconds);
}

void SkinScrollBar::InputHost::stopTimer(ScrollbarTimer timer) {
  bar_.stopWindowTimer(static_cast<int>(timer));
}

winport::gdi::Point SkinScrollBar::InputHost::cursorPosition() const {
  // The cursor comes back in client coordinates.
  const QPoint pointer = bar_.cursorInClient();
  return {pointer.x(), pointer.y()};
}

}  // namespace cutter::controls
