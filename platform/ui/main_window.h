// The main window: a menu bar, two columns of buttons, and two boxes beside them.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string_view>

#include "platform/ui/desktop.h"
#include "platform/ui/menu.h"
#include "platform/ui/panel.h"

namespace korvane::ui {

// A row that no button stands in is left as a gap.
struct ButtonPlace {
  int id;
  std::string_view text;
  int column;
  int row;
};

// A plain letter, in either case.
struct Accelerator {
  char key;
  int id;
};

struct MainWindowTemplate {
  std::span<const Menu> menus;
  std::span<const ButtonPlace> buttons;
  std::span<const Accelerator> accelerators;
  DialogTemplate upper_box;
  DialogTemplate lower_box;
  int screen_offset = 0;  // of the top left corner, in pixels
  int close_command = 0;  // what the frame's close button sends
};

class MainWindow {
 public:
  // A menu item, a button and an accelerator of one id all send the same command.
  MainWindow(Desktop& desktop, const MainWindowTemplate& layout,
             std::function<void(int id)> on_command);
  ~MainWindow();

  void SetTitle(std::string_view title);
  // A command that is not enabled is grey in the menu and as a button, and its key is dead.
  void EnableCommand(int id, bool enabled);
  void Show();
  void Hide();

  [[nodiscard]] Panel& upper_box();
  [[nodiscard]] Panel& lower_box();

 private:
  class Window;
  std::unique_ptr<Window> window_;
};

}  // namespace korvane::ui
