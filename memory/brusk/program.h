// Brusk's definition, which its executable runs.
#pragma once

#include "framework/shell/memory_program.h"

namespace korvane::memory::brusk {

inline constexpr int kConfig = 1063;  // Brusk's own command, where others have Encryption

extern const MemoryProgram kDefinition;

}  // namespace korvane::memory::brusk
