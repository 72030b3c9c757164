#include "winport/ui/WindowHandle.h"

#include <QVariant>

namespace winport::ui {
namespace {

constexpr const char* kHandleProperty = "winport.hwnd";

}  // namespace

WindowHandle handleOf(const QWidget* widget) {
  if (widget == nullptr) return 0;
  const QVariant stored = widget->property(kHandleProperty);
  if (stored.isValid()) return stored.toInt();
  static WindowHandle next = 0x10;
  const WindowHandle handle = next;
  next += 4;  // handles of Windows are multiples of four too
  // The handle is identity, not state: a const widget gets one too.
  const_cast<QWidget*>(widget)->setProperty(kHandleProperty, handle);
  return handle;
}

}  // namespace winport::ui
