// A window of fixed-pitch character cells with a menu bar, a caret and two scroll bars. It paints
// the lines that it was last given, so a repaint never calls back into the program.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/cell_input.h"
#include "platform/ui/desktop.h"
#include "platform/ui/menu.h"

namespace korvane::ui {

struct CellWindowTemplate {
  std::string_view title;
  std::span<const Menu> menus;
  int close_command = 0;  // what the frame's close button sends
  int heading_rule = 0;   // the first line is ruled off, and divided at this column
};

struct CellWindowHandlers {
  std::function<void(Cell size)> resize;
  std::function<void(Key key)> key;
  std::function<void(std::uint8_t code)> character;
  std::function<void(Cell cell)> click;
  std::function<void(Axis axis, Scroll action, int thumb)> scroll;
  std::function<void(int id)> command;
};

struct ScrollBarState {
  int maximum = 0;
  int position = 0;
};

struct CellPicture {
  std::vector<std::string> lines;
  Cell caret;
  ScrollBarState horizontal;
  ScrollBarState vertical;
};

class CellWindow {
 public:
  CellWindow(Desktop& desktop, const CellWindowTemplate& layout, CellWindowHandlers handlers);
  ~CellWindow();

  // Each opens the window and returns its size. It lies over the main window's inside, widened to
  // `columns` if need be; or where it was last closed, and at least as large as `size`.
  Cell OpenOverMainWindow(int columns);
  Cell OpenAsPopup(Cell size);

  void Raise();
  void Close();
  [[nodiscard]] bool is_open() const;

  void Show(const CellPicture& picture);

 private:
  class Window;
  std::unique_ptr<Window> window_;
};

}  // namespace korvane::ui
