// Alvern: the 8751 family.
#include "framework/devices/program.h"

#include "framework/devices/devices.h"
#include "framework/devices/encryption_window.h"
#include "framework/link/registers.h"
#include "framework/shell/memory_shell.h"

namespace korvane::alvern {
namespace {

constexpr ui::ButtonPlace kButtons[] = {
    {kRead, "&Read", 0, 0},           {kBlank, "&Blank check", 0, 2},
    {kProgram, "&Program", 1, 2},     {kVerify, "&Verify", 0, 3},
    {kAuto, "&Auto", 1, 3},           {kErase, "&Erase", 0, 4},
    {kSecurity, "&Security", 1, 4},   {kEncryption, "e&Ncryption", 0, 5},
    {kLockBits, "&Lockbit(s)", 1, 5},
};

// Erase comes before the blank check, and Verify before the security and lock bit steps, because a
// lock that is set on an 8751 can stop its code from being read back.
constexpr MemoryStep kAutoSteps[] = {
    kEraseStep,
    kBlankStep,
    kEncryptionStep,
    kProgramStep,
    kVerifyStep,
    kSecurityStep,
    WithOkText(kLockBit1Step, "Lockbit 1 OK !           "),
    WithOkText(kLockBit2Step, "Lockbit 2 OK !           "),
    WithOkText(kLockBit3Step, "Lockbit 3 OK !           "),
};
constexpr MemoryDialog AUTOBOX = WithSteps(kAutoFrame, kAutoSteps);

// The window's state is kept with the shell, so this is the same object that SetDeviceParameters
// clears when the device changes.
void OpenEncryptionWindow(MemoryShell& shell) { OwnState<EncryptionWindow>(shell).Open(); }

// A third entry is the condition on the selected device. Lock bit 1 stands there for the whole
// lock bit dialog, while the Auto steps have an entry for each of the three bits.
constexpr MemoryCommand kCommands[] = {
    {kRead, ReadOperation<READBOX>},
    {kBlank, Operation<BLANKBOX>},
    {kProgram, Operation<PROGRAMBOX>},
    {kVerify, Operation<VERIFYBOX>},
    {kAuto, Operation<AUTOBOX>},
    {kErase, Operation<ERASEBOX>, IsErasable},
    {kSecurity, Operation<SECURITYBOX>, HasSecurity},
    {kLockBits, Operation<LOCKBITBOX>, HasLockBit<1>},
    {kEncryption, OpenEncryptionWindow, HasEncryption},
};

// The order matters: the device is mapped first, so that the window and the mapping sent at the
// end both go by the new selection.
void SetDeviceParameters(MemoryShell& shell) {
  MapSelectedDevice(shell);
  // All steps are switched on again, so a choice made for the device before doesn't carry over.
  shell.masks.AutoStepMask = StepMasks::kAll;
  OwnState<EncryptionWindow>(shell).ApplySelectedDevice();
  SendBufferMapping(shell.link, shell.mapping);
}

}  // namespace

constexpr MemoryProgram kDefinition{
    .shell = {.ProgramFileName = "ALVERN.EXE",
              .driver_banner = "8751 Driver File Version V",
              .operation_menu = kFullOperationMenu,
              .buttons = kButtons,
              .accelerators = WDovrexACC,
              .filters = kFilters,
              .settings = {.written_to = SettingsFile::Place::kCurrentDirectory,
                           .named_after_module = false}},
    .devices = kDeviceTable,
    .commands = kCommands,
    .roles = {.SetDeviceParameters = SetDeviceParameters},
    .device_end_can_grow = false,
};

}  // namespace korvane::alvern
