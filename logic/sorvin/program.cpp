// Sorvin: bipolar and CMOS PALs.
#include "logic/sorvin/program.h"

#include "logic/common/family.h"
#include "logic/sorvin/devices.h"

namespace korvane::logic::sorvin {

// Erasing::kNone sets this family up without erasing, and a driver status of 1 is taken as a
// failing fuse. The extern declaration in the header gives this constexpr object external linkage.
constexpr LogicProgram kDefinition = Define({
    .ProgramFileName = "SORVIN.EXE",
    .driver_banner = "PAL Driver File Version V",
    .devices = kDeviceTable,
    .FuseMapSize = FuseMapSize,
    .driver = kDriver,
    .erasing = Erasing::kNone,
    .status_1_means = kFailingFuse,
    .driver_failed = "    ERROR !",
});

}  // namespace korvane::logic::sorvin
