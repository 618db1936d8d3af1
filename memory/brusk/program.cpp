// Brusk: PIC16 microcontrollers.
#include "memory/brusk/program.h"

#include "memory/brusk/checksum.h"
#include "memory/brusk/config.h"
#include "memory/brusk/config_dialog.h"
#include "memory/brusk/devices.h"
#include "memory/brusk/operations.h"
#include "memory/common/eprom_program.h"

namespace korvane::memory::brusk {
namespace {

constexpr auto kOperationMenu = Plus(
    kPageMenuItems, {{"&Config", kConfig}, {"pr&Otect", kSecurity}, ui::kSeparator, kAutoMenuItem});
constexpr auto kButtons =
    Plus(kEpromButtons, {{kConfig, "&Config", 0, 4}, {kSecurity, "&pr&Otect", 1, 4}});
// Replaces the table that EpromProgram sets. O for kSecurity matches the marked letter of
// "pr&Otect".
constexpr ui::Accelerator BruskACC[] = {
    {'A', kAuto},     {'B', kBlank},  {'P', kProgram}, {'R', kRead},
    {'O', kSecurity}, {'V', kVerify}, {'C', kConfig},
};

// Protect starts ticked only when the configuration is known to ask for it: it can't be undone.
void Auto(MemoryShell& shell) {
  auto& values = OwnState<ConfigIdBuffer>(shell);
  // The read comes first and && stops at its failure, so values that were not read are not
  // consulted. The bits are active low: protection counts as asked for when all bits of
  // kCodeProtectionOff are 0 in config; with one of them set, protect is false.
  const bool protect = ReadConfigAndId(shell, values) && (values.config & kCodeProtectionOff) == 0;
  // Set anew at each Auto, before the dialog runs, so a tick from the run before does not carry
  // over.
  shell.masks.AutoStepMask = protect ? StepMasks::kAll : StepMasks::kAll & ~kProtectStepBit;
  RunOperation(shell, AUTOBOX);
}

constexpr MemoryCommand kCommands[] = {
    {kRead, ReadOperation<READBOX>},
    {kBlank, Operation<BLANKBOX>},
    {kProgram, Operation<PROGRAMBOX>},
    {kVerify, Operation<VERIFYBOX>},
    {kAuto, Auto},
    {kSecurity, Operation<SECURITYBOX>},
    {kConfig, EditConfig},
};

// The new driver is sent the mapping once more.
void ApplyChosenDevice(MemoryShell& shell) {
  // The qualified name reaches the shared function; unqualified, this one would call itself. It
  // has to run first, so that the parameters go to the new driver and not to the old one.
  korvane::ApplyChosenDevice(shell);
  SetDeviceParameters(shell);
}

}  // namespace

constexpr MemoryProgram kDefinition = [] {
  // Starts from the EPROM defaults; what is not assigned below, such as the editor's settings,
  // stays as EpromProgram set it.
  MemoryProgram program = EpromProgram("BRUSK.EXE", "PIC16 Driver File Version V", kDeviceTable);
  program.shell.operation_menu = kOperationMenu;
  program.shell.buttons = kButtons;
  program.shell.accelerators = BruskACC;
  program.commands = kCommands;
  program.workers = kWorkers;
  program.roles.ApplyChosenDevice = ApplyChosenDevice;
  program.roles.QueryBufferChecksum = QueryBufferChecksum;
  program.ProgrammerMemoryKB = 128;
  program.memory_warning = kMemoryNotEnougth;
  return program;
}();

}  // namespace korvane::memory::brusk
