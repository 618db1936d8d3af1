// The modeless dialog that shows a chip's encryption table, and loads, saves and programs it.
#pragma once

#include <memory>

#include "framework/shell/memory_shell.h"
#include "platform/ui/dialog.h"

namespace korvane::memory::image {

inline constexpr int kFirstRowText = 1210;  // each row of sixteen bytes has the next id
inline constexpr int kHeaderText = 1218;

class EncryptBox {
 public:
  explicit EncryptBox(MemoryShell& shell) : shell_(shell) {}

  // Shows the table that the programmer holds; closing sends it back. A dialog that is open already
  // only comes to the front, and a table that could not be sent is shown again as it was.
  void Open();

  // Clears the table. An open dialog shows the new type's, or goes if that has none.
  void ApplySelectedDevice();

 private:
  void ENCRYPTWNDPROC(ui::Dialog& box);
  void ShowRows();

  MemoryShell& shell_;
  EncryptionTable table_{};
  std::unique_ptr<ui::Dialog> box_;
  bool unsent_ = false;  // the last close could not send the table
};

}  // namespace korvane::memory::image
