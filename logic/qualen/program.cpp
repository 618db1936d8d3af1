// Qualen: registered and small PALs.
#include "logic/qualen/program.h"

#include "logic/common/family.h"
#include "logic/qualen/devices.h"

namespace korvane::logic::qualen {

// Erasing is kSome because the table marks one type as erasable, the PQ20RA10Z-45, and leaves the
// others without the mark.
constexpr LogicProgram kDefinition = Define({
    .ProgramFileName = "QUALEN.EXE",
    .driver_banner = "Small PAL Driver File Version V",
    .devices = kDeviceTable,
    .FuseMapSize = FuseMapSize,
    .driver = kDriver,
    .erasing = Erasing::kSome,
    .driver_failed = "    ERROR !",
});

}  // namespace korvane::logic::qualen
