#include "winport/ui/WindowHandle.h"

#include <QPointer>
#include <QVariant>
#include <unordered_map>

namespace winport::ui {
namespace {

constexpr const char* kHandleProperty = "winport.hwnd";

struct HandleTable {
  WindowHandle next = 0x10;
  std::unordered_map<WindowHandle, QPointer<QWidget>> widgets;
};

HandleTable& table() {
  static HandleTable instance;
  return instance;
}

}  // namespace

WindowHandle handleOf(const QWidget* widget) {
  if (widget == nullptr) return 0;
  const QVariant stored = widget->property(kHandleProperty);
  if (stored.isValid()) return stored.toInt();
  auto* mutableWidget = const_cast<QWidget*>(widget);  // the handle is identity, not state
  HandleTable& t = table();
  const WindowHandle handle = t.next;
  t.next += 4;  // handles of Windows are multiples of four too
  t.widgets.emplace(handle, mutableWidget);
  mutableWidget->setProperty(kHandleProperty, handle);
  QObject::connect(mutableWidget, &QObject::destroyed, [handle] { table().widgets.erase(handle); });
  return handle;
}

QWidget* widgetFromHandle(WindowHandle handle) {
  const auto& widgets = table().widgets;
  const auto found = widgets.find(handle);
  return found == widgets.end() ? nullptr : found->second.data();
}

}  // namespace winport::ui
