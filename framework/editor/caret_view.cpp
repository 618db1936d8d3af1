/*
 * Turns keys and scroll bar actions into the moves that a concrete view supplies. Arrow keys go to
 * the view's own steps and the paging keys to ScrollRows, as the scroll bar does. Both routes end
 * in KeepCaretInside, and a bound window then runs its update.
 */
#include "framework/editor/caret_view.h"

namespace korvane {

void CaretView::Press(ui::Key key) {
  switch (key) {
    case ui::Key::kLeft: Left(); break;
    case ui::Key::kRight: Right(); break;
    case ui::Key::kUp: Up(); break;
    case ui::Key::kDown: Down(); break;
    case ui::Key::kPageUp: ScrollRows(ui::Scroll::kPageBack, 0); break;
    case ui::Key::kPageDown: ScrollRows(ui::Scroll::kPageForward, 0); break;
    case ui::Key::kHome: ScrollRows(ui::Scroll::kStart, 0); break;
    case ui::Key::kEnd: ScrollRows(ui::Scroll::kEnd, 0); break;
  }
  KeepCaretInside();
}

void CaretView::Scroll(ui::Axis axis, ui::Scroll action, int thumb) {
  if (axis == ui::Axis::kVertical) {
    ScrollRows(action, thumb);
  } else {
    ScrollColumns(action, thumb);
  }
  KeepCaretInside();
}

// Each handler holds its own copy of `update` but only a pointer to the view, so the view must
// outlive the window.
ui::CellWindowHandlers CaretView::Handlers(const std::function<void()>& update) {
  const auto then_update = [this, update](auto move) {
    return [this, update, move](auto... arguments) {
      (this->*move)(arguments...);
      update();
    };
  };
  return {.resize = then_update(&CaretView::Resize),
          .key = then_update(&CaretView::Press),
          .click = then_update(&CaretView::Click),
          .scroll = then_update(&CaretView::Scroll)};
}

}  // namespace korvane
