/*
 * Writes a widget's title straight into the X11 window properties through the application's XCB
 * connection, outside Qt's own title handling. internAtom turns property names into atoms, each a
 * blocking round trip to the server whose reply FreeReply releases. setNativeTitle then replaces
 * four name properties with the title's UTF-8 bytes and flushes. Without X11, a connection or a
 * native window, nothing is written.
 */
#include "winport/ui/NativeTitle.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>

namespace winport::ui {
namespace {

// XCB replies are allocated with malloc and must go back through free; this deleter lets
// unique_ptr do that on every return path.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t internAtom(xcb_connection_t* connection, const char* name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr));
  // No reply gives XCB_ATOM_NONE, which the caller skips rather than writing a property with that
  // atom.
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void setNativeTitle(const QWidget& window, const QString& title) {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  // Without a QWindow the widget has no native window yet, so there is no id to write to.
  if (x11 == nullptr || window.windowHandle() == nullptr) return;
  xcb_connection_t* connection = x11->connection();  // none on other platforms
  if (connection == nullptr) return;
  const auto id = static_cast<xcb_window_t>(window.winId());
  const QByteArray text = title.toUtf8();
  const auto length = static_cast<std::uint32_t>(text.size());
  // UTF-8 in the old properties too, as Qt itself writes them.
  const xcb_atom_t utf8String = internAtom(connection, "UTF8_STRING");
  // STRING is used only when the UTF8_STRING atom could not be obtained.
  const xcb_atom_t textType =
      utf8String != XCB_ATOM_NONE ? utf8String : xcb_atom_t{XCB_ATOM_STRING};
  for (const xcb_atom_t property :
       {internAtom(connection, "_NET_WM_NAME"), xcb_atom_t{XCB_ATOM_WM_NAME},
        internAtom(connection, "_NET_WM_ICON_NAME"), xcb_atom_t{XCB_ATOM_WM_ICON_NAME}}) {
    if (property == XCB_ATOM_NONE) continue;
    // Format 8 with the byte count; an empty title writes zero bytes, leaving the property present
    // but empty.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, property, textType, 8, length,
                        text.constData());
  }
  // The requests sit in the connection's buffer until flushed.
  xcb_flush(connection);
}

}  // namespace winport::ui
