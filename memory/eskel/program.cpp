// Eskel: TMS320 signal processors.
#include "memory/eskel/program.h"

#include "memory/common/image/program.h"
#include "memory/eskel/devices.h"

namespace korvane::memory::eskel {
namespace {

// After an aborted programming or blank check, the final status is not awaited.
constexpr PageWorker WithoutStatusAfterEscape(PageWorker worker) {
  worker.awaits_status_after_escape = false;
  return worker;
}
constexpr PageWorker kProgramPages = WithoutStatusAfterEscape(image::kPatientProgramWorker);
constexpr PageWorker kBlankCheckPages = WithoutStatusAfterEscape(kEpromBlankCheckWorker);

}  // namespace

constexpr MemoryProgram kDefinition = Vary(image::kImageProgram, [](MemoryProgram& program) {
  program.shell.ProgramFileName = "eskel.EXE";
  program.shell.driver_banner = "TMS320 section  V3.00";
  program.devices = kDeviceTable;
  program.workers.ProgramDevicePages = Paged<kProgramPages>;
  program.workers.BlankCheckDevicePages = Paged<kBlankCheckPages>;
});

}  // namespace korvane::memory::eskel
