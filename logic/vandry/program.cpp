// Vandry: PLC and TIBPAL22V10 devices.
#include "logic/vandry/program.h"

#include "logic/common/family.h"
#include "logic/vandry/devices.h"

namespace korvane::logic::vandry {

// This family is set up without erasing, and status 1 from the driver is read as a failing fuse.
// The device table, map size and driver come from devices.h.
constexpr LogicProgram kDefinition = Define({
    .ProgramFileName = "VANDRY.EXE",
    .driver_banner = "PLC Driver File Version V",
    .devices = kDeviceTable,
    .FuseMapSize = FuseMapSize,
    .driver = kDriver,
    .erasing = Erasing::kNone,
    .status_1_means = kFailingFuse,
});

}  // namespace korvane::logic::vandry
