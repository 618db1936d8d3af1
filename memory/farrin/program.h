// Farrin's definition, which its executable runs.
#pragma once

#include "framework/operations/step.h"
#include "framework/shell/memory_program.h"

namespace korvane::memory::farrin {

inline constexpr int kProtection = 1051;  // the command
// The Auto step, whose id the Protection dialog gives its button too, as it does Protect's.
inline constexpr StepBox kUnprotectBox{1099, "Unprotect"};

extern const MemoryProgram kDefinition;

}  // namespace korvane::memory::farrin
