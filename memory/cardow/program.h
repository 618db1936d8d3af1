// Cardow's definition, which its executable runs.
#pragma once

#include "framework/shell/memory_program.h"

namespace korvane::memory::cardow {

extern const MemoryProgram kDefinition;

}  // namespace korvane::memory::cardow
