// Orrin: PEEL devices.
#include "logic/orrin/program.h"

#include "logic/common/family.h"
#include "logic/orrin/devices.h"

namespace korvane::logic::orrin {

// Fields not named here, such as erasing and driver_failed, keep the defaults of the struct that
// Define takes.
constexpr LogicProgram kDefinition = Define({
    .ProgramFileName = "ORRIN.EXE",
    .driver_banner = "PEEL Driver File Version V",
    .devices = kDeviceTable,
    .FuseMapSize = FuseMapSize,
    .driver = kDriver,
});

}  // namespace korvane::logic::orrin
