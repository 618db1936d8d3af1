// Zorvel's definition, which its executable runs.
#pragma once

#include "logic/common/logic_program.h"

namespace korvane::logic::zorvel {

extern const LogicProgram kDefinition;

}  // namespace korvane::logic::zorvel
