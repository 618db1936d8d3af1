// The window that shows and edits the encryption table of an 8751-family chip.
#pragma once

#include <memory>

#include "framework/editor/hex_view.h"
#include "framework/shell/memory_shell.h"

namespace korvane::alvern {

inline constexpr int kClose = 1037;  // the window's Close command, which Escape gives too

class EncryptionWindow {
 public:
  explicit EncryptionWindow(MemoryShell& shell);

  // Shows the table that the programmer holds. Edits reach it when the window is closed; a table
  // that could not be sent then is shown again as it was.
  void Open();

  // Clears the table. An open window shows the new type's, or goes if that has none.
  void ApplySelectedDevice();

 private:
  ui::CellWindowHandlers ENCRWNDPROC();
  void Type(std::uint8_t character);
  void DoCommand(int id);
  void Draw();
  [[nodiscard]] int Rows() const;

  MemoryShell& shell_;
  EncryptionTable table_{};
  HexView view_;
  std::unique_ptr<ui::CellWindow> window_;
  bool unsent_ = false;  // the last close could not send the table
};

}  // namespace korvane::alvern
