// Ambrel: PEEL20CG10, PEEL16V8 and PEEL20V8.
#include "logic/ambrel/program.h"

#include "logic/ambrel/devices.h"
#include "logic/common/family.h"

namespace korvane::logic::ambrel {

// The ten types share kDriver, so no record names a driver itself; FitsFuseMap has checked at
// compile time that each fits FuseMapSize.
constexpr LogicProgram kDefinition = Define({
    .ProgramFileName = "AMBREL.EXE",
    .driver_banner = "PEEL V8 Driver File Version V",
    .devices = kDeviceTable,
    .FuseMapSize = FuseMapSize,
    .driver = kDriver,
});

}  // namespace korvane::logic::ambrel
