// Saving a range of a buffer: the dialog that confirms the name and takes the range.
#pragma once

#include "framework/shell/memory_shell.h"

namespace korvane {

// The controls of the dialog.
inline constexpr int kSaveStartField = 1144;
inline constexpr int kSaveEndField = 1145;
inline constexpr int kNameField = 1146;
inline constexpr int kDirectoryText = 1147;

struct SaveRules {
  Buffer& buffer;
  // What an emptied field stands for. It takes over the range of a good save.
  AddressRange& range;
  bool name_can_be_typed = true;
  // Whether to ask again before overwriting the file that the file dialog has asked about.
  bool always_confirms = false;
  bool shows_progress = true;
};

// The file dialog, then the range dialog and the save.
void RunSaveFlow(MemoryShell& shell, const SaveRules& rules);

// The command.
void SaveFile(MemoryShell& shell);

}  // namespace korvane
