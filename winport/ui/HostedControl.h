#pragma once
// The base of self-drawn window controls: a child window hosted by one of our windows. The host
// gives the control its surface (persistent picture, window handle, enabled flag, font, mouse
// pointer with an optional custom cursor, access keys), the container's ambient properties with a
// change notice, a change notice for saved properties, its property bag, window timers, mouse
// capture, and its life-cycle and input events as the protected handlers below.
//
// Life cycle: creation (the derived constructor), then exactly one of initProperties() (a new
// instance) or readProperties() (loaded from a bag); onResize whenever the size is set or
// changes; onShow/onHide as the control becomes visible or hidden; writeProperties() when the
// container is saved; destruction (the derived destructor).
//
// Input: a press gives onMouseDown, or onDoubleClick in place of the second press of a double
// click; moves (with a button held also outside the control) give onMouseMove; a release gives
// onMouseUp and then onClick, except after a double click. A press that is lost (another window
// takes the capture, the window is deactivated, a modal box opens, the control is disabled)
// gives onCancelMode, and its release is not reported. No exception leaves a handler into Qt:
// one is logged and the event ends there.

#include <functional>
#include <vector>

#include <QString>

#include "winport/gdi/Font.h"
#include "winport/gdi/Region.h"
#include "winport/gdi/SystemColours.h"
#include "winport/ui/Ambient.h"
#include "winport/ui/Input.h"
#include "winport/ui/Picture.h"
#include "winport/ui/PropertyBag.h"
#include "winport/ui/SurfaceWidget.h"
#include "winport/ui/WindowHandle.h"
#include "winport/ui/WindowTimers.h"

class QShortcut;

namespace winport::ui {

// Mouse-pointer codes the controls use; the others are listed at cursorForPointerCode (Pointer.h).
namespace pointercode {
inline constexpr int Default = 0;
inline constexpr int Arrow = 1;
inline constexpr int Hourglass = 11;
inline constexpr int Custom = 99;
}  // namespace pointercode

class HostedControl : public SurfaceWidget {
 public:
  explicit HostedControl(QWidget* parent = nullptr);
  ~HostedControl() override;

  // --- life cycle, called by the host (the window loader, or a test) ---
  void initProperties();
  void readProperties(const PropertyBag& bag);  // an exception goes to the caller
  PropertyBag writeProperties();
  // place() (SurfaceWidget) sets the size and delivers onResize at once, even while hidden.

  // --- surface ---
  WindowHandle hWnd() const { return handleOf(this); }
  const gdi::FontDescription& surfaceFont() const { return font_; }
  void setSurfaceFont(const gdi::FontDescription& font);
  int mousePointer() const { return mousePointer_; }
  // False when the code is not one the host knows (the code stays as it was).
  bool setMousePointer(int code);
  const Picture& mouseIcon() const { return mouseIcon_; }
  // False when the picture cannot be a cursor (the cursor stays as it was); an empty picture
  // clears it.
  bool setMouseIcon(const Picture& picture);
  // The characters that, pressed with Alt, reach onAccessKeyPress (lower case).
  QString accessKeys() const { return accessKeys_; }
  void setAccessKeys(const QString& keys);
  void setWindowShape(const gdi::Region& shape);  // the window shows and is hit only there
  // The parent's background in the given rectangle of its client area, without its controls.
  QImage parentPixels(const QRect& rectInParent) const;

  // --- container ---
  const AmbientProperties& ambient() const { return ambient_; }
  // Called by the host; each changed property reaches onAmbientChanged with its name.
  void setAmbient(const AmbientProperties& ambient);
  // Tells the host that a saved property changed.
  void propertyChanged(const QString& name);
  void setPropertyChangedListener(std::function<void(const QString&)> listener);

  // --- window services ---
  void startWindowTimer(int id, int periodMs) { timers_.set(id, periodMs); }
  void stopWindowTimer(int id) { timers_.kill(id); }
  bool isWindowTimerRunning(int id) const { return timers_.isRunning(id); }
  void setCapture();
  void releaseCapture();
  bool hasCapture() const;
  // The pointer in client pixels (from the last delivered mouse event).
  QPoint cursorInClient() const;
  // One left-button press at the pointer's position, queued as system input is.
  void injectLeftButtonDown();
  // Feeds Tab (or Shift+Tab) to the focused window without waiting for it to be handled.
  static void sendTab(bool backwards);
  // Ends the press of whichever control has one (a modal box is about to open).
  static void cancelActivePress();
  // Delivers a theme-change notice to every hosted control.
  static void broadcastThemeChanged();

 protected:
  virtual void onInitProperties() {}
  virtual void onReadProperties(const PropertyBag& /*bag*/) {}
  virtual void onWriteProperties(PropertyBag& /*bag*/) {}
  virtual void onResize() {}
  virtual void onShow() {}
  virtual void onHide() {}

  virtual void onMouseDown(const MouseInput& /*input*/) {}
  virtual void onMouseMove(const MouseInput& /*input*/) {}
  virtual void onMouseUp(const MouseInput& /*input*/) {}
  virtual void onClick() {}
  virtual void onDoubleClick(const MouseInput& /*input*/) {}
  virtual void onCancelMode() {}
  virtual void onKeyDown(int /*keyCode*/, int /*shift*/) {}
  virtual void onKeyPress(int /*keyAscii*/) {}
  virtual void onKeyUp(int /*keyCode*/, int /*shift*/) {}
  virtual void onGotFocus() {}
  virtual void onLostFocus() {}
  virtual void onAccessKeyPress(int /*key*/) {}
  virtual void onAmbientChanged(const QString& /*name*/) {}
  virtual void onTimer(int /*id*/) {}
  virtual void onSystemColourChange() {}
  virtual void onThemeChanged() {}

  // Qt plumbing (HostedControlInput.cpp).
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // The press in progress on this control, and the last press for double-click detection.
  struct PressState {
    Qt::MouseButtons held;     // pressed on this control, not yet released
    bool cancelled = false;    // lost: the rest of the press is not reported
    bool doubleClick = false;  // this press was the second of a double click: no Click
    Qt::MouseButton lastButton = Qt::NoButton;
    quint64 lastTimestamp = 0;
    QPoint lastPosition;
    bool lastWasDoubleClick = false;
  };
  bool isDoubleClick(const QMouseEvent& event) const;
  MouseInput inputFrom(const QMouseEvent& event, int button) const;
  void cancelPress();
  void forgetPress();
  void applyCursor();

  gdi::FontDescription font_;
  int mousePointer_ = pointercode::Default;
  Picture mouseIcon_;
  QString accessKeys_;
  std::vector<QShortcut*> accessKeyShortcuts_;
  AmbientProperties ambient_;
  std::function<void(const QString&)> propertyChangedListener_;
  WindowTimers timers_;
  PressState press_;
  gdi::SystemColourSubscription systemColourSubscription_;
};

}  // namespace winport::ui
