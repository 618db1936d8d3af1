// Rastel: PALCE devices.
#include "logic/rastel/program.h"

#include "logic/common/family.h"
#include "logic/rastel/devices.h"

namespace korvane::logic::rastel {

// FuseMapSize belongs with this table: a smaller one, such as Orrin's 6144, couldn't hold the
// 29M16.
constexpr LogicProgram kDefinition = Define({
    .ProgramFileName = "RASTEL.EXE",
    .driver_banner = "PALCE Driver File Version V",
    .devices = kDeviceTable,
    .FuseMapSize = FuseMapSize,
    .driver = kDriver,
});

}  // namespace korvane::logic::rastel
