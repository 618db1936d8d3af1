// Changing the mapping. All four addresses are typed, and any that fit the image are taken.
#pragma once

#include "framework/shell/memory_shell.h"

namespace korvane::memory::image {

// The command.
void ModifyImageMapping(MemoryShell& shell);

}  // namespace korvane::memory::image
