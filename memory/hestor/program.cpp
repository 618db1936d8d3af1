// Hestor: assorted NEC and TI microcontrollers.
#include "memory/hestor/program.h"

#include "memory/common/eprom_program.h"
#include "memory/hestor/devices.h"

namespace korvane::memory::hestor {
namespace {

// Security has a button and a key, but no menu item.
constexpr auto kButtons = Plus(kEpromButtons, {{kSecurity, "&Security", 0, 4}});

constexpr auto kAutoSteps = Plus(kEpromAutoSteps, {kSecurityStep});
constexpr MemoryDialog AUTOBOX = EpromAutoDialog("AUTO", kAutoSteps);

constexpr MemoryCommand kOwnCommands[] = {
    {kAuto, Operation<AUTOBOX>},
    {kSecurity, Operation<SECURITYBOX>, HasSecurity},
};
constexpr auto kCommands = Plus(kPageCommands, kOwnCommands);

void SetDeviceParameters(MemoryShell& shell) {
  korvane::SetDeviceParameters(shell);
  shell.masks.AutoStepMask = StepMasks::kAll;
}

// The start's download of the monitor stands. If that failed, no file can be loaded without
// another.
void Reconnect(MemoryShell& shell) {
  shell.link.LoadedDriverId = kNoDriverId;
  ReloadProgrammer(shell, Monitor::kUnlessLoaded);
}

}  // namespace

constexpr MemoryProgram kDefinition = [] {
  MemoryProgram program =
      EpromProgram("HESTOR.EXE", "Microcontroller Driver File Version V", kDeviceTable);
  program.shell.buttons = kButtons;
  program.commands = kCommands;
  program.roles.SetDeviceParameters = SetDeviceParameters;
  program.roles.Reconnect = Reconnect;
  return program;
}();

}  // namespace korvane::memory::hestor
