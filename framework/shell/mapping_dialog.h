// The dialog that changes the buffer mapping.
#pragma once

#include <functional>

#include "framework/buffer/mapping.h"
#include "framework/shell/memory_shell.h"

namespace korvane {

// The four addresses, in the dialog and in the Mapping box.
inline constexpr int kDeviceStartLine = 1074;
inline constexpr int kDeviceEndLine = 1075;
inline constexpr int kBufferStartLine = 1076;
inline constexpr int kBufferEndLine = 1077;

void ShowMappingLines(ui::Panel& box, const BufferMapping& mapping);

struct MappingRules {
  bool buffer_end_is_typed = false;  // else it is derived
  // Takes what was typed into the shell's mapping, as far as it may be.
  std::function<Refusal(const BufferMapping& wanted)> take;
  // Tells the programmer, once all of it has been taken.
  std::function<void()> announce;
};

void RunMappingDialog(MemoryShell& shell, const MappingRules& rules);

// The command, by the rules of EditMapping.
void ModifyMapping(MemoryShell& shell);

}  // namespace korvane
