// A PIC's checksum is the driver's work: only that knows which bits of a word count.
#pragma once

#include "framework/shell/memory_shell.h"

namespace korvane::memory::brusk {

// The exchange carries no range: the sum is that of the mapped device.
Checksum QueryBufferChecksum(MemoryShell& shell, AddressRange range);

}  // namespace korvane::memory::brusk
