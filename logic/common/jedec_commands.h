// The commands that load and save JEDEC files.
#pragma once

#include "logic/common/logic_shell.h"

namespace korvane::logic {

// Reads the file into the fuse map, and sends that to the programmer.
void LoadJedec(LogicShell& shell);

// Writes the programmer's fuses. Offline, or while the editor has them, it writes the PC's.
void SaveJedec(LogicShell& shell);

}  // namespace korvane::logic
