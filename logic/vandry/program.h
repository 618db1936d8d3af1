// Vandry's definition, which its executable runs.
#pragma once

#include "logic/common/logic_program.h"

namespace korvane::logic::vandry {

extern const LogicProgram kDefinition;

}  // namespace korvane::logic::vandry
