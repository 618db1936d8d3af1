// Tulvar: GAL6001 and GAL6002.
#include "logic/tulvar/program.h"

#include "logic/common/family.h"
#include "logic/tulvar/devices.h"

namespace korvane::logic::tulvar {

// Names neither an erasing mode nor a meaning for status 1, so both stay at their defaults.
constexpr LogicProgram kDefinition = Define({
    .ProgramFileName = "TULVAR.EXE",
    .driver_banner = "GAL6001 Driver File Version V",
    .devices = kDeviceTable,
    .FuseMapSize = FuseMapSize,
    .driver = kDriver,
});

}  // namespace korvane::logic::tulvar
