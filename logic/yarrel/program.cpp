// Yarrel: 22V10, V750 and flash PALs.
#include "logic/yarrel/program.h"

#include "logic/common/family.h"
#include "logic/yarrel/devices.h"

namespace korvane::logic::yarrel {

// Erasing::kSome goes with the kErasable marks in the device table, which some entries carry, such
// as ATF22V10B, and others, such as ATV750, do not.
constexpr LogicProgram kDefinition = Define({
    .ProgramFileName = "YARREL.EXE",
    .driver_banner = "Flash PAL Driver File Version V",
    .devices = kDeviceTable,
    .FuseMapSize = FuseMapSize,
    .driver = kDriver,
    .erasing = Erasing::kSome,
});

}  // namespace korvane::logic::yarrel
