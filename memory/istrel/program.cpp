// Istrel: fast CMOS EPROMs.
#include "memory/istrel/program.h"

#include "memory/common/eprom_program.h"
#include "memory/istrel/devices.h"

namespace korvane::memory::istrel {

constexpr MemoryProgram kDefinition =
    EpromProgram("ISTREL.EXE", "Fast EPROM Driver File Version V", kDeviceTable);

}  // namespace korvane::memory::istrel
