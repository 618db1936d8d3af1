// A user who acts while the program waits for the link.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "tests/support/window.h"

namespace korvane::test {

// Does `action` while the windows are being served from inside a wait.
void DuringAWait(const std::function<void()>& action);

// Taps keys, named as in "1, 2, Alt+J, Esc", the way the windowing system delivers them. Unlike
// those of Window::Press, they pass the shortcuts and can be held back.
void Tap(Window window, std::string_view keys);

// Clicks a button the way the windowing system delivers a click; unlike Window::Click, it can be
// held back.
void TapButton(Window window, int id);
// Moves the mouse pointer over a button, the way the windowing system tells of it.
void MovePointerOnto(Window window, int id);

// A key that is held down under X11: a release and a press of the same instant, here not marked as
// a repeat.
void RepeatUnmarked(Window window, std::string_view key);

// Gives a window the keyboard, as a compositor does that gives it to every new window, even to one
// that takes no keys.
void GiveTheKeyboardTo(Window window);
// Clicks a window at its top left corner, the way the windowing system delivers a click.
void TapWindow(Window window);

// Gives a window the keyboard as a window manager does of its own accord, and does what the user
// does, if anything, as soon as it has it.
void HandTheKeyboardTo(Window window, const std::function<void()>& meanwhile = {});
// The title of the window that has the keyboard; empty for none.
[[nodiscard]] std::string TitleWithTheKeyboard();
// Leaves Qt knowing of no window that has the keyboard, as under X11 it may for a while when the
// keyboard has in fact stayed with a window, whose keys come on.
void LoseTrackOfTheKeyboard();

// Lets the program be idle until what was held back has arrived.
void Settle();

[[nodiscard]] bool HourglassIsUp();

// Watches the hourglass for as long as it lives.
class HourglassWatch {
 public:
  HourglassWatch();
  HourglassWatch(const HourglassWatch&) = delete;
  HourglassWatch& operator=(const HourglassWatch&) = delete;
  ~HourglassWatch();

  // Whether it has come up since the watch began, or since this was last asked.
  [[nodiscard]] bool TakeShown();

 private:
  class Filter;
  std::unique_ptr<Filter> filter_;
};

}  // namespace korvane::test
