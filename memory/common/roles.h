// Roles that several programs fill alike.
#pragma once

#include "framework/shell/memory_shell.h"

namespace korvane::memory {

// A programmer that has been found again may have been switched off, and have lost its driver.
void ReconnectWithDriver(MemoryShell& shell);

}  // namespace korvane::memory
