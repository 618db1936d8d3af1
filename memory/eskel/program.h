// Eskel's definition, which its executable runs.
#pragma once

#include "framework/shell/memory_program.h"

namespace korvane::memory::eskel {

extern const MemoryProgram kDefinition;

}  // namespace korvane::memory::eskel
