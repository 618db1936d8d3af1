// What can be done with a device's encryption table, whichever window shows it. The device's table
// is the first EncryptionLength bytes; the programmer holds a copy of all 256.
#pragma once

#include <functional>

#include "framework/shell/memory_shell.h"

namespace korvane {

enum EncryptionCommand { kSaveTable = 1207, kLoadTable = 1208, kProgramTable = 1209 };

// Each shows its own boxes.

// For a new type: all FFh, on the PC and, if the type has a table, in the programmer.
void ClearEncryptionTable(MemoryShell& shell, EncryptionTable& table);

void FetchEncryptionTable(MemoryShell& shell, EncryptionTable& table);
bool SendEncryptionTable(MemoryShell& shell, const EncryptionTable& table);

// A short file is filled up with FFh, and the table is repeated to 256 bytes. Once the file is
// closed, `show` runs, still under the hourglass; it does not run when nothing was loaded.
void LoadEncryptionFile(MemoryShell& shell, EncryptionTable& table,
                        const std::function<void()>& show);
void SaveEncryptionFile(MemoryShell& shell, const EncryptionTable& table);

// Sends the table as it is now, and burns it into the chip.
void ProgramEncryptionTable(MemoryShell& shell, const EncryptionTable& table);

}  // namespace korvane
