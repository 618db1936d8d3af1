// Lurrow: EPROMs of 1 to 4 Mbit.
#include "memory/lurrow/program.h"

#include "memory/common/eprom_program.h"
#include "memory/common/long_addresses.h"
#include "memory/lurrow/devices.h"

namespace korvane::memory::lurrow {
namespace {

// These drivers leave all 24 bits of a failing address in the registers.
constexpr PageWorker WithThreeAddressBytes(PageWorker worker) {
  // The worker is taken by value, so the shared kLong constant keeps its own settings and just the
  // copy returned here differs.
  worker.address_bytes = 3;
  worker.register_ticks = 15;
  worker.strict = false;
  return worker;
}

constexpr PageWorker kProgramPages = WithThreeAddressBytes(kLongProgramWorker);
constexpr PageWorker kBlankCheckPages = WithThreeAddressBytes(kLongBlankCheckWorker);
constexpr PageWorker kVerifyPages = WithThreeAddressBytes(kLongVerifyWorker);

// Only the blank check step gets a label of its own; the other two are used as they are.
constexpr MemoryStep kAutoSteps[] = {WithLabel(kLongBlankStep, "Blank check"), kLongProgramStep,
                                     kLongVerifyStep};
constexpr MemoryDialog AUTOBOX = WithSteps(kEpromAutoDialog, kAutoSteps);

constexpr auto kCommands = Plus(kLongPageCommands, {{kAuto, Operation<AUTOBOX>}});

}  // namespace

// The lambda runs at compile time. It starts from the common EPROM program and then replaces the
// commands and the workers.
constexpr MemoryProgram kDefinition = [] {
  MemoryProgram program =
      EpromProgram("LURROW.EXE", "Megabit EPROM Driver File Version V", kDeviceTable);
  program.commands = kCommands;
  // The whole set is assigned, so a worker not named here gets its default, not what EpromProgram
  // supplied. Reading uses the common worker without the three-byte address setting.
  program.workers = {.ProgramDevicePages = Paged<kProgramPages>,
                     .ReadDevicePages = Paged<kLongReadWorker>,
                     .BlankCheckDevicePages = Paged<kBlankCheckPages>,
                     .VerifyDevicePages = Paged<kVerifyPages>};
  return program;
}();

}  // namespace korvane::memory::lurrow
