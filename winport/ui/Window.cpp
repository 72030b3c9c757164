/*
 * Builds a top-level window from a WindowDefinition: the frame, then each control as a standard
 * control or else a hosted one, then the tab order. Controls are kept by lower-case name and
 * index, and save writes their geometry, visibility and property bags back into a copy of the
 * definition. showModal runs a nested event loop that closeEvent quits. A press on the bare
 * background goes to onMouseDown and may begin a system move; popup menus take a queued choice
 * from an active ScopedMenuChoices instead of opening.
 */
#include "winport/ui/Window.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include <QCloseEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include "winport/gdi/Font.h"
#include "winport/ui/ControlRegistry.h"
#include "winport/ui/Guarded.h"
#include "winport/ui/NativeTitle.h"
#include "winport/ui/Pointer.h"
#include "winport/ui/ProgramIdentity.h"
#include "winport/ui/StandardControls.h"
#include "winport/ui/Twips.h"

namespace winport::ui {
namespace {

// A negative width or height means unsized and becomes -1: 1500×-1 twips gives 100×-1 pixels.
QRect pixelsFromTwips(const QRect& twips) {
  return QRect(ui::pixelsFromTwips(twips.x()), ui::pixelsFromTwips(twips.y()),
               twips.width() < 0 ? -1 : ui::pixelsFromTwips(twips.width()),
               twips.height() < 0 ? -1 : ui::pixelsFromTwips(twips.height()));
}

// The dynamic class of an object as its source names it.
QString className(const QObject& object) {
  // Falls back to the mangled name when demangling fails; the buffer is released with free.
  const char* mangled = typeid(object).name();
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
  return QString::fromLatin1(status == 0 ? demangled.get() : mangled);
}

// The queue of the innermost live ScopedMenuChoices, null when none; each scope restores the
// previous one.
std::deque<QString>*& queuedMenuChoices() {
  static std::deque<QString>* choices = nullptr;
  return choices;
}

// Exact: 10 pixels make 150 twips.
QRect twipsFromPixels(const QRect& pixels) {
  return QRect(ui::twipsFromPixels(pixels.x()), ui::twipsFromPixels(pixels.y()),
               ui::twipsFromPixels(pixels.width()), ui::twipsFromPixels(pixels.height()));
}

}  // namespace

// The ambient font is set before the controls, because each hosted control copies ambient_ when
// created.
Window::Window(WindowDefinition definition, QWidget* owner)
    : QWidget(owner), definition_(std::move(definition)), timers_([this](int id) { onTimer(id); }) {
  trackPointer();
  ambient_.font = definition_.font;
  applyFrame();
  createControls(definition_.controls, this);
  applyTabOrder();
}

Window::~Window() = default;

void Window::applyFrame() {
  const WindowDefinition& d = definition_;
  Qt::WindowFlags flags = Qt::Window;
  switch (d.border) {
    case BorderStyle::None:
      flags |= Qt::FramelessWindowHint;
      break;
    case BorderStyle::FixedSingle:
    case BorderStyle::FixedDialog:
      // Fixed borders replace the flags, so only the title and the buttons asked for appear; the
      // minimise button needs the control box too.
      flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
              Qt::MSWindowsFixedSizeDialogHint;
      if (d.controlBox) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
      if (d.controlBox && d.minButton) flags |= Qt::WindowMinimizeButtonHint;
      break;
    case BorderStyle::Sizable:
      break;
  }
  setWindowFlags(flags);
  setWindowTitle(d.caption);
  if (!d.icon.isEmpty()) setWindowIcon(QIcon(QPixmap::fromImage(d.icon.image)));
  // E.g. a 4800×3600 twip client area becomes 320×240 pixels.
  const QSize client(ui::pixelsFromTwips(d.clientSize.width()),
                     ui::pixelsFromTwips(d.clientSize.height()));
  // Only a sizable window can be resized by the user.
  if (d.border == BorderStyle::Sizable)
    resize(client);
  else
    setFixedSize(client);
  if (d.rightToLeft) setLayoutDirection(Qt::RightToLeft);
  setFont(gdi::Font(d.font).toQFont());
  QPalette palette = this->palette();
  // Without a back colour the window takes a fixed default colour.
  palette.setColor(QPalette::Window,
                   gdi::toQColor(gdi::translateColour(d.backColour.value_or(0x8000000F), 0)));
  setPalette(palette);
  setAutoFillBackground(true);
}

void Window::createControls(const std::vector<ControlDefinition>& definitions, QWidget* parent) {
  for (const ControlDefinition& d : definitions) {
    QObject* object = createControl(d, parent);
    // A repeated name and index replaces the earlier entry; names are lowercased so lookups ignore
    // case.
    controls_[{d.name.toLower(), d.index}] = object;
    auto* widget = qobject_cast<QWidget*>(object);
    // A non-widget such as a Timer gets no tab stop, and its nested definitions are not created.
    if (widget == nullptr) continue;
    if (d.tabIndex >= 0) tabOrder_.emplace_back(d.tabIndex, widget);
    createControls(d.controls, widget);
  }
}

QObject* Window::createControl(const ControlDefinition& d, QWidget* parent) {
  if (QObject* standard = createStandardControl(d, parent)) {
    if (auto* widget = qobject_cast<QWidget*>(standard)) {
      const QRect place = pixelsFromTwips(d.place);
      // Only a size in both directions sets the geometry; an unsized control is only moved. A
      // SurfaceWidget uses place so its surface fits before it is shown.
      const bool sized = place.width() >= 0 && place.height() >= 0;
      if (auto* surfaceWidget = dynamic_cast<SurfaceWidget*>(widget);
          surfaceWidget != nullptr && sized)
        surfaceWidget->place(place);
      else if (sized)
        widget->setGeometry(place);
      else
        widget->move(place.topLeft());
      widget->setVisible(d.visible);
    }
    return standard;
  }
  HostedControl* hosted = ui::createControl(d.type, parent);
  if (hosted == nullptr)
    throw WindowDefinitionError(
        (d.name + QStringLiteral(": unknown control type ") + d.type).toStdString());
  // Each hosted control gets its own copy of the window's ambient properties, named after the
  // control.
  AmbientProperties ambient = ambient_;
  ambient.displayName = d.name;
  hosted->setAmbient(ambient);
  hosted->setPropertyChangedListener(
      [this](const QString& name) { changedProperties_.push_back(name); });
  // Properties are read before placing and showing, so the control is placed with its loaded
  // state.
  hosted->readProperties(d.bag);
  hosted->place(pixelsFromTwips(d.place));
  hosted->setVisible(d.visible);
  return hosted;
}

void Window::applyTabOrder() {
  // Stable, so equal tab indexes keep definition order: indexes 2, 0, 2 give 0, the first 2, then
  // the second 2.
  std::stable_sort(tabOrder_.begin(), tabOrder_.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 1; i < tabOrder_.size(); ++i)
    QWidget::setTabOrder(tabOrder_[i - 1].second, tabOrder_[i].second);
}

QObject* Window::controlObject(const QString& name, int index) const {
  const auto found = controls_.find({name.toLower(), index});
  return found == controls_.end() ? nullptr : found->second;
}

void Window::throwMissingControl(const QString& name, int index, const QObject* found) const {
  QString control = name;
  // An array element is named with its index, as in "cmd(3)".
  if (index >= 0) control += QStringLiteral("(%1)").arg(index);
  const QString problem = found == nullptr
                              ? QStringLiteral("no control %1").arg(control)
                              : QStringLiteral("control %1 is a %2, not of the class asked for")
                                    .arg(control, className(*found));
  throw WindowDefinitionError((definition_.name + QStringLiteral(": ") + problem).toStdString());
}

std::map<int, QObject*> Window::controlArray(const QString& name) const {
  std::map<int, QObject*> array;
  const QString key = name.toLower();
  // Only elements with an index of 0 or more; the map returns them ordered by index.
  for (const auto& [id, object] : controls_)
    if (id.first == key && id.second >= 0) array.emplace(id.second, object);
  return array;
}

WindowDefinition Window::save() {
  // Window fields stay as loaded; only the controls are updated from the live objects.
  WindowDefinition saved = definition_;
  saveControls(saved.controls);
  return saved;
}

void Window::saveControls(std::vector<ControlDefinition>& definitions) const {
  for (ControlDefinition& d : definitions) {
    QObject* object = controlObject(d.name, d.index);
    if (auto* hosted = dynamic_cast<HostedControl*>(object)) d.bag = hosted->writeProperties();
    if (auto* widget = qobject_cast<QWidget*>(object)) {
      // Whether a control is sized comes from the stored definition: an unsized one keeps -1 with
      // its new position, e.g. (10, 20) pixels saves as (150, 300) twips.
      const bool sized = d.place.width() >= 0 && d.place.height() >= 0;
      const QRect place = twipsFromPixels(widget->geometry());
      d.place = sized ? place : QRect(place.x(), place.y(), -1, -1);
      // isHidden, not isVisible, so a control of a hidden window still saves as visible unless it
      // was hidden itself.
      d.visible = !widget->isHidden();
    }
    saveControls(d.controls);
  }
}

void Window::showModeless() {
  show();
  raise();
  activateWindow();
}

void Window::showModal() {
  HostedControl::cancelActivePress();
  setWindowModality(Qt::ApplicationModal);
  showModeless();
  QEventLoop loop;
  modalLoop_ = &loop;
  // The window may be destroyed inside the loop; modalLoop_ is cleared only if it still exists.
  const QPointer<Window> self(this);
  loop.exec();
  if (self) modalLoop_ = nullptr;
}

void Window::minimise() { showMinimized(); }

void Window::beginSystemMove() {
  // Works only while onMouseDown runs for a background press; at any other time it does nothing.
  if (pressBeingHandled_) drag_.begin(pressBeingHandled_->button, pressBeingHandled_->pointer);
}

void Window::setShape(const gdi::Region& shape) { setMask(shape.toQRegion()); }

QSize Window::clientSizeTwips() const {
  return QSize(ui::twipsFromPixels(width()), ui::twipsFromPixels(height()));
}

void Window::popupMenu(const QString& menuName) {
  const auto menu = std::find_if(
      definition_.menus.begin(), definition_.menus.end(),
      [&](const MenuDefinition& m) { return m.name.compare(menuName, Qt::CaseInsensitive) == 0; });
  if (menu == definition_.menus.end()) return;
  HostedControl::cancelActivePress();
  // A queued choice is consumed instead of showing the menu; an empty choice stands for a
  // dismissed menu and calls nothing.
  if (std::deque<QString>* choices = queuedMenuChoices(); choices != nullptr && !choices->empty()) {
    const QString chosen = choices->front();
    choices->pop_front();
    if (!chosen.isEmpty()) guarded("menu item", [&] { onMenuItem(chosen); });
    return;
  }
  QMenu popup(this);
  for (const MenuItemDefinition& item : menu->items) {
    const QString itemName = item.name;
    QObject::connect(popup.addAction(item.caption), &QAction::triggered, this,
                     [this, itemName] { guarded("menu item", [&] { onMenuItem(itemName); }); });
  }
  // Blocks until an item is chosen or the menu is dismissed, at the cursor.
  popup.exec(cursorPosition());
}

ScopedMenuChoices::ScopedMenuChoices(std::deque<QString> choices)
    : choices_(std::move(choices)), previous_(queuedMenuChoices()) {
  queuedMenuChoices() = &choices_;
}

ScopedMenuChoices::~ScopedMenuChoices() { queuedMenuChoices() = previous_; }

void Window::paintEvent(QPaintEvent* event) {
  QWidget::paintEvent(event);
  if (definition_.picture.isEmpty()) return;
  QPainter painter(this);
  // The picture is drawn unscaled at the top left, over the filled background.
  painter.drawImage(0, 0, definition_.picture.image);
}

void Window::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A window without a title bar is still named in task bars and window lists: by the program.
  if (windowTitle().isEmpty())
    setNativeTitle(*this,
                   windowFlags().testFlag(Qt::FramelessWindowHint) ? programTitle() : QString());
  // Centring happens once, on the first show the program requests, not on shows the window system
  // causes. Screen available at (0, 0), 1920×1040, window 641×480: moved to (639, 280).
  if (shownBefore_ || event->spontaneous()) return;
  shownBefore_ = true;
  if (!definition_.centre) return;
  if (const QScreen* screen = this->screen()) {
    // Equal margins: QRect::center() rounds towards the top left, a pixel off for even sizes.
    const QRect available = screen->availableGeometry();
    move(available.topLeft() +
         QPoint((available.width() - width()) / 2, (available.height() - height()) / 2));
  }
}

void Window::mousePressEvent(QMouseEvent* event) {
  // Presses that a control let pass (labels, lines, images) are the control's, not the window's.
  if (childAt(event->position().toPoint()) != nullptr) return;
  const MouseInput input{buttonCodeFrom(event->button()), shiftFrom(event->modifiers()),
                         keyStateFrom(event->buttons(), event->modifiers()),
                         event->position().toPoint()};
  // Set only while onMouseDown runs, so beginSystemMove can use this press's button and global
  // position.
  pressBeingHandled_ = BackgroundPress{event->button(), event->globalPosition().toPoint()};
  guarded("window mouse down", [&] { onMouseDown(input); });
  pressBeingHandled_.reset();
}

void Window::mouseMoveEvent(QMouseEvent* event) {
  // While a system move is in progress the drag takes the moves and the release.
  if (!drag_.follow(*event)) QWidget::mouseMoveEvent(event);
}

void Window::mouseReleaseEvent(QMouseEvent* event) {
  if (!drag_.follow(*event)) QWidget::mouseReleaseEvent(event);
}

void Window::closeEvent(QCloseEvent* event) {
  // The close is always accepted after onUnload; quitting the modal loop lets showModal return.
  guarded("unload", [this] { onUnload(); });
  event->accept();
  if (modalLoop_ != nullptr) modalLoop_->quit();
}

}  // namespace winport::ui
