/*
 * Implements the host side of a hosted control apart from input: life-cycle calls forwarded to the
 * protected handlers, surface settings such as cursor and access keys, and the ambient and
 * saved-property notices. Each control sits in a process-wide set from construction to
 * destruction, which is how broadcastThemeChanged reaches all of them.
 */
#include "winport/ui/HostedControl.h"

#include <algorithm>
#include <set>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QShortcut>

#include "winport/ui/Guarded.h"
#include "winport/ui/Pointer.h"

namespace winport::ui {
namespace {

std::set<HostedControl*>& liveControls() {
  static std::set<HostedControl*> controls;
  return controls;
}

}  // namespace

HostedControl::HostedControl(QWidget* parent)
    : SurfaceWidget(parent), timers_([this](int id) { onTimer(id); }) {
  trackPointer();
  setMouseTracking(true);  // moves without a button held reach the control too
  liveControls().insert(this);
  // Guarded so a throwing handler is logged instead of escaping into the notifier.
  systemColourSubscription_ = gdi::onSystemColourChange(
      [this] { guarded("system colour change", [this] { onSystemColourChange(); }); });
}

HostedControl::~HostedControl() {
  // Clears the shared capture and press records for this control and ends its grab.
  releaseCapture();
  forgetPress();
  liveControls().erase(this);
}

void HostedControl::initProperties() { onInitProperties(); }

void HostedControl::readProperties(const PropertyBag& bag) { onReadProperties(bag); }

PropertyBag HostedControl::writeProperties() {
  PropertyBag bag;
  onWriteProperties(bag);
  return bag;
}

void HostedControl::setSurfaceFont(const gdi::FontDescription& font) {
  font_ = font;
  setFont(gdi::Font(font).toQFont());
}

bool HostedControl::setMousePointer(int code) {
  // Custom skips the lookup, its cursor coming from mouseIcon_; any other unknown code returns
  // false and keeps mousePointer_.
  if (code != pointercode::Custom && !cursorForPointerCode(code)) return false;
  mousePointer_ = code;
  applyCursor();
  return true;
}

bool HostedControl::setMouseIcon(const Picture& picture) {
  mouseIcon_ = picture;
  applyCursor();
  return true;
}

void HostedControl::applyCursor() {
  // Default always unsets the cursor, so the parent's shows; other codes are looked up with the
  // icon, and a failed lookup also unsets.
  const std::optional<QCursor> cursor = mousePointer_ == pointercode::Default
                                            ? std::nullopt
                                            : cursorForPointerCode(mousePointer_, mouseIcon_);
  if (cursor)
    setCursor(*cursor);
  else
    unsetCursor();
}

void HostedControl::setAccessKeys(const QString& keys) {
  // Replaces earlier shortcuts. Keys "Ok" are stored as "ok", bound to Alt+O and Alt+K, and reach
  // onAccessKeyPress as the code of 'o' or 'k'.
  for (QShortcut* shortcut : accessKeyShortcuts_) delete shortcut;
  accessKeyShortcuts_.clear();
  accessKeys_ = keys.toLower();
  for (const QChar key : accessKeys_) {
    auto* shortcut = new QShortcut(QKeySequence(QStringLiteral("Alt+") + key.toUpper()), this);
    // Fires while this control's window is active, not only when the control has focus.
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, this, [this, key] {
      guarded("access key", [&] { onAccessKeyPress(key.unicode()); });
    });
    accessKeyShortcuts_.push_back(shortcut);
  }
}

void HostedControl::setWindowShape(const gdi::Region& shape) { setMask(shape.toQRegion()); }

QImage HostedControl::parentPixels(const QRect& rectInParent) const {
  QWidget* parent = parentWidget();
  if (parent == nullptr) return {};
  // The parent's own picture: its child controls (this one included) are left out, so what a
  // control captures as its background never holds an earlier picture of itself.
  QImage pixels(rectInParent.size(), QImage::Format_RGB32);
  // Pixel (0,0) of the image is rectInParent's top-left corner.
  parent->render(&pixels, QPoint(), QRegion(rectInParent), QWidget::DrawWindowBackground);
  return pixels;
}

void HostedControl::setAmbient(const AmbientProperties& ambient) {
  // The old value is kept for comparing; ambient_ holds the new one when notices go out. Notices
  // go in the order UserMode, DisplayName, Font, DisplayAsDefault, each guarded alone; an
  // identical value sends none.
  const AmbientProperties before = ambient_;
  ambient_ = ambient;
  const auto& f = before.font;
  const auto& g = ambient.font;
  const bool fontChanged = f.face != g.face || f.points != g.points || f.bold != g.bold ||
                           f.italic != g.italic || f.underline != g.underline ||
                           f.strikeOut != g.strikeOut || f.charset != g.charset;
  std::vector<const char*> changed;
  if (before.userMode != ambient.userMode) changed.push_back(ambientname::UserMode);
  if (before.displayName != ambient.displayName) changed.push_back(ambientname::DisplayName);
  if (fontChanged) changed.push_back(ambientname::Font);
  if (before.displayAsDefault != ambient.displayAsDefault)
    changed.push_back(ambientname::DisplayAsDefault);
  for (const char* name : changed)
    guarded("ambient change", [&] { onAmbientChanged(QString::fromLatin1(name)); });
}

void HostedControl::propertyChanged(const QString& name) {
  if (propertyChangedListener_) propertyChangedListener_(name);
}

void HostedControl::setPropertyChangedListener(std::function<void(const QString&)> listener) {
  propertyChangedListener_ = std::move(listener);
}

QPoint HostedControl::cursorInClient() const { return mapFromGlobal(cursorPosition()); }

void HostedControl::sendTab(bool backwards) {
  QWidget* target = QApplication::focusWidget();
  if (target == nullptr) return;
  // Posted, so this returns before the key is handled; Backtab carries Shift as Qt reports
  // Shift+Tab.
  QCoreApplication::postEvent(
      target, new QKeyEvent(QEvent::KeyPress, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier));
}

void HostedControl::broadcastThemeChanged() {
  // Snapshot as QPointers, since a handler destroying a control erases it from the set mid-loop;
  // controls made meanwhile get no notice.
  std::vector<QPointer<HostedControl>> controls(liveControls().begin(), liveControls().end());
  for (const QPointer<HostedControl>& control : controls) {
    // A control an earlier one's handler destroyed is passed over.
    if (HostedControl* live = control.data()) {
      guarded("theme change", [live] { live->onThemeChanged(); });
    }
  }
}

}  // namespace winport::ui
