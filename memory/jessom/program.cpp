// Jessom: EPROMs, 2716 to 27C513.
#include "memory/jessom/program.h"

#include "memory/common/eprom_program.h"
#include "memory/jessom/devices.h"

namespace korvane::memory::jessom {

constexpr MemoryProgram kDefinition =
    EpromProgram("JESSOM.EXE", "EPROM Driver File Version V", kDeviceTable);

}  // namespace korvane::memory::jessom
