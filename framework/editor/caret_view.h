// A view that keys, clicks and scroll bars move a caret in. Each kind of view has its own rules for
// a step; what the user's actions stand for is the same in all.
#pragma once

#include <functional>

#include "framework/editor/grid_view.h"
#include "platform/ui/cell_window.h"

namespace korvane {

class CaretView {
 public:
  virtual ~CaretView() = default;

  GridView grid;

  // After each, the caret is on a cell that exists.
  virtual void Resize(ui::Cell size) = 0;
  virtual void Click(ui::Cell cell) = 0;
  void Press(ui::Key key);
  void Scroll(ui::Axis axis, ui::Scroll action, int thumb);

  // Binds a window to those four, each followed by `update`.
  [[nodiscard]] ui::CellWindowHandlers Handlers(const std::function<void()>& update);

 private:
  virtual void Left() = 0;
  virtual void Right() = 0;
  virtual void Up() = 0;
  virtual void Down() = 0;
  virtual void ScrollRows(ui::Scroll action, int thumb) = 0;
  virtual void ScrollColumns(ui::Scroll action, int thumb) = 0;
  virtual void KeepCaretInside() = 0;
};

}  // namespace korvane
