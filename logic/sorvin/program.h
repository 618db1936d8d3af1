// Sorvin's definition, which its executable runs.
#pragma once

#include "logic/common/logic_program.h"

namespace korvane::logic::sorvin {

extern const LogicProgram kDefinition;

}  // namespace korvane::logic::sorvin
