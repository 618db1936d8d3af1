// Delmor's definition, which its executable runs.
#pragma once

#include "framework/shell/memory_program.h"

namespace korvane::memory::delmor {

inline constexpr int kProtection = 1063;  // the command, and the buttons of its dialog
inline constexpr int kProtectButton = 1324;
inline constexpr int kUnprotectButton = 1325;

extern const MemoryProgram kDefinition;

}  // namespace korvane::memory::delmor
