// The dialog that shows and edits the configuration byte and the ID.
#pragma once

#include "framework/shell/memory_shell.h"

namespace korvane::memory::brusk {

// The command. Without fresh values it does not open, so that stale ones are never written.
void EditConfig(MemoryShell& shell);

}  // namespace korvane::memory::brusk
