// Istrel's definition, which its executable runs.
#pragma once

#include "framework/shell/memory_program.h"

namespace korvane::memory::istrel {

extern const MemoryProgram kDefinition;

}  // namespace korvane::memory::istrel
