// Gorvath: Z86Exx microcontrollers.
#include "memory/gorvath/program.h"

#include "memory/common/image/program.h"
#include "memory/gorvath/devices.h"

namespace korvane::memory::gorvath {

constexpr MemoryProgram kDefinition = Vary(image::kImageProgram, [](MemoryProgram& program) {
  program.shell.ProgramFileName = "GORVATH.EXE";
  program.shell.driver_banner = "Z86Exx section  V3.00";
  program.devices = kDeviceTable;
});

}  // namespace korvane::memory::gorvath
