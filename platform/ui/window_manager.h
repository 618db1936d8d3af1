// What a window manager is told of a window beyond what Qt tells it. Nothing outside this folder
// includes it.
#pragma once

class QWidget;

namespace korvane::ui {

// To be called before the window is first shown, with the modal dialog in front. A window manager
// keeps a window above the one that it is transient for, and a window's modal dialogs above its
// other windows. Told that this one is transient for the dialog, and marked modal itself, it goes
// above that dialog and among the dialogs that come up later, in the order they came up. Qt hears
// only of the transient parent, which it passes on: the widget keeps its parent, and no input is
// held back from the other windows; nor are its own held back by the dialog. Every platform hears
// of the transient parent, and only an X11 window manager of the marking. A window manager gives
// the keyboard meant for the owner to its modal dialogs, so a window that never takes the keyboard
// is marked only while a real dialog is up.
void StackOverModalDialog(QWidget& window, const QWidget& dialog);

// Asks for the keyboard for the window, as QWidget::activateWindow does. Qt's Wayland client asks
// the compositor in the name of the window that has the keyboard now, and fails when that one has
// lost its native window meanwhile; then nothing is asked, and the compositor decides.
void ActivateWindow(QWidget& window);

}  // namespace korvane::ui
