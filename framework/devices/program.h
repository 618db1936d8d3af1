// Alvern's definition, which its executable runs.
#pragma once

#include "framework/shell/memory_program.h"

namespace korvane::alvern {

extern const MemoryProgram kDefinition;

}  // namespace korvane::alvern
