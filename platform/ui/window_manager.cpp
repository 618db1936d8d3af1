#include "platform/ui/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace korvane::ui {
namespace {

xcb_atom_t Atom(xcb_connection_t* connection, std::string_view name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data());
  const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
      xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
  return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

void StackOverModalDialog(QWidget& window, const QWidget& dialog) {
  const WId id = window.winId();  // which makes the window handle too
  // Qt tells the system on show whom the window is transient for. Nor is a window transient for the
  // modal dialog one that the dialog blocks, so what the system gives it, such as the keys of a
  // compositor that hands it the keyboard, reaches the gate.
  window.windowHandle()->setTransientParent(dialog.window()->windowHandle());
  // Qt's offscreen windows answer for X11 too, with no connection.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
  if (connection == nullptr) return;
  const xcb_atom_t state = Atom(connection, "_NET_WM_STATE");
  const xcb_atom_t modal = Atom(connection, "_NET_WM_STATE_MODAL");
  if (state == XCB_ATOM_NONE || modal == XCB_ATOM_NONE) return;
  // Before the window is mapped its state is the client's to write; Qt adds its own to it on show.
  xcb_change_property(connection, XCB_PROP_MODE_APPEND, static_cast<xcb_window_t>(id), state,
                      XCB_ATOM_ATOM, 32, 1, &modal);
}

void ActivateWindow(QWidget& window) {
  const QWindow* focus = QGuiApplication::focusWindow();
  if (focus != nullptr && focus->handle() == nullptr) return;
  window.activateWindow();
}

}  // namespace korvane::ui
