// Kestin's buffer checksum: the programmer's sum, corrected for the family of the selected type.
#pragma once

#include "framework/shell/memory_shell.h"

namespace korvane::memory::kestin {

Checksum QueryBufferChecksum(MemoryShell& shell, AddressRange range);

}  // namespace korvane::memory::kestin
