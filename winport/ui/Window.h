#pragma once
// A top-level window loaded from its definition: client size in twips, centred on its first show,
// borderless (optionally with a background picture and a shape) or with a fixed dialog frame with
// or without the close box, shown modeless or modal, minimised, moved by the system from a press,
// laid out right to left where asked. Loading creates every control of the definition: standard
// ones from Qt (StandardControls.h), self-drawn ones through the control registry, which are
// loaded from their bags (or initialised when they have none) and told the window's ambient
// properties. A program window derives from Window and finds its controls by name.

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QEventLoop>
#include <QString>
#include <QWidget>

#include "winport/gdi/Region.h"
#include "winport/ui/Ambient.h"
#include "winport/ui/HostedControl.h"
#include "winport/ui/Input.h"
#include "winport/ui/WindowDefinition.h"
#include "winport/ui/WindowDrag.h"
#include "winport/ui/WindowTimers.h"

namespace winport::ui {

// Tests: the items chosen from the next pop-up menus, in order (an empty name dismisses a menu);
// while choices are queued no menu is shown.
class ScopedMenuChoices {
 public:
  explicit ScopedMenuChoices(std::deque<QString> choices);
  ~ScopedMenuChoices();
  ScopedMenuChoices(const ScopedMenuChoices&) = delete;
  ScopedMenuChoices& operator=(const ScopedMenuChoices&) = delete;
  std::size_t remaining() const { return choices_.size(); }

 private:
  std::deque<QString> choices_;
  std::deque<QString>* previous_;
};

class Window : public QWidget {
 public:
  // Builds the window and its controls. An exception of a control's load goes to the caller.
  explicit Window(WindowDefinition definition, QWidget* owner = nullptr);
  ~Window() override;

  const QString& name() const { return definition_.name; }
  const WindowDefinition& definition() const { return definition_; }

  // The control with that name (any letter case) and array index, or nullptr; T is its class
  // (a QWidget subclass, or Timer).
  QObject* controlObject(const QString& name, int index = -1) const;
  template <class T>
  T* control(const QString& name, int index = -1) const {
    return dynamic_cast<T*>(controlObject(name, index));
  }
  // The control a program window is built around: the window's own definition must hold it, so
  // a missing control or one of another class is a build fault. Throws WindowDefinitionError
  // naming the window, the control and what was found.
  template <class T>
  T& requireControl(const QString& name, int index = -1) const {
    QObject* object = controlObject(name, index);
    if (auto* typed = dynamic_cast<T*>(object)) return *typed;
    throwMissingControl(name, index, object);
  }
  // Every control of an array, by index.
  std::map<int, QObject*> controlArray(const QString& name) const;

  // Design-time round trip: the definition with each self-drawn control's bag written afresh
  // (writeProperties) and the current places, captions and visibility.
  WindowDefinition save();

  // --- showing ---
  void showModeless();
  // Blocks until the window closes; the press of any control is cancelled first.
  void showModal();
  void minimise();
  // While a press on the background is handled (onMouseDown): the window follows the pointer
  // until the pressed button is released, whichever button it is.
  void beginSystemMove();
  void setShape(const gdi::Region& shape);
  QSize clientSizeTwips() const;
  // Pops up a menu of the definition at the pointer; the chosen item reaches onMenuItem.
  void popupMenu(const QString& menuName);

  // --- container ---
  const AmbientProperties& ambient() const { return ambient_; }
  // Names of saved properties the window's controls reported changed, in order.
  const std::vector<QString>& changedProperties() const { return changedProperties_; }

  // --- window timers of the form itself ---
  void startWindowTimer(int id, int periodMs) { timers_.set(id, periodMs); }
  void stopWindowTimer(int id) { timers_.kill(id); }

 protected:
  // Handlers of the form's own events; exceptions are logged, never passed to Qt. onMouseDown
  // hears presses on the window's own background only.
  virtual void onMouseDown(const MouseInput& /*input*/) {}
  virtual void onMenuItem(const QString& /*itemName*/) {}
  virtual void onTimer(int /*id*/) {}
  virtual void onUnload() {}

  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void applyFrame();
  void createControls(const std::vector<ControlDefinition>& definitions, QWidget* parent);
  QObject* createControl(const ControlDefinition& definition, QWidget* parent);
  void saveControls(std::vector<ControlDefinition>& definitions) const;
  void applyTabOrder();
  [[noreturn]] void throwMissingControl(const QString& name, int index, const QObject* found) const;

  WindowDefinition definition_;
  AmbientProperties ambient_;
  std::map<std::pair<QString, int>, QObject*> controls_;  // key: lower-case name, index
  std::vector<QString> changedProperties_;
  WindowTimers timers_;
  std::vector<std::pair<int, QWidget*>> tabOrder_;
  QEventLoop* modalLoop_ = nullptr;
  struct BackgroundPress {
    Qt::MouseButton button;
    QPoint pointer;  // screen pixels
  };
  std::optional<BackgroundPress> pressBeingHandled_;
  WindowDrag drag_{*this};
  bool shownBefore_ = false;
};

}  // namespace winport::ui
