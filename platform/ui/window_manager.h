// What a window manager is told of a window beyond what Qt tells it. Nothing outside this folder
// includes it.
#pragma once

class QWidget;

namespace korvane::ui {

// To be called before the window is first shown. A window manager keeps a window's modal dialogs
// above its other windows; marked so, this one is stacked among them in the order it came up, and
// not below them all. Qt is not told, so it holds back no input from the other windows. Only an X11
// window manager hears of it. A window manager gives the keyboard meant for the owner to its modal
// dialogs, so a window that never takes the keyboard is marked only while a real dialog is up.
void StackAmongModalDialogs(QWidget& window);

}  // namespace korvane::ui
