// Cardow: the 8748 family.
#include "memory/cardow/program.h"

#include "memory/cardow/devices.h"
#include "memory/common/eprom_program.h"

namespace korvane::memory::cardow {
namespace {

constexpr auto kOperationMenu = Plus(kPageMenuItems, {{"&Security", kSecurity},
                                                      {"&Lockbit(s)", kLockBits},
                                                      {"&Erase", kErase},
                                                      ui::kSeparator,
                                                      kAutoMenuItem});

constexpr auto kButtons = Plus(
    kEpromButtons,
    {{kLockBits, "&Lockbit(s)", 0, 4}, {kSecurity, "&Security", 1, 4}, {kErase, "&Erase", 0, 5}});

// The negation of IsErasable, so that the blank step of Auto is offered for just the types that
// can't be erased.
constexpr bool IsNotErasable(const DeviceRecord& device) { return !IsErasable(device); }

// The default failure text is the one for the three lock bit steps; the security step passes a
// shorter one of its own.
constexpr MemoryStep WithTexts(MemoryStep step, std::string_view running, std::string_view ok,
                               std::string_view failed = "Program Error         ") {
  step.running = running;
  step.ok = ok;
  step.failed = failed;
  return step;
}

// A type is either erased or checked for being blank.
constexpr MemoryStep kAutoSteps[] = {
    WithOkText(kEraseStep, "Erase OK!     "),
    Vary(kEpromBlankStep, [](MemoryStep& step) { step.offered = IsNotErasable; }),
    kEpromProgramStep,
    kVerifyStep,
    WithTexts(kSecurityStep, "Program Security now.", "Program OK!          ", "Error !"),
    WithTexts(kLockBit1Step, "Programming lockbit1.", "Lockbit 1 OK !       "),
    WithTexts(kLockBit2Step, "Programming lockbit2.", "Lockbit 2 OK !       "),
    WithTexts(kLockBit3Step, "Programming lockbit3.", "Lockbit 3 OK !       "),
};
// Takes everything but the steps from kAutoFrame.
constexpr MemoryDialog AUTOBOX = WithSteps(kAutoFrame, kAutoSteps);

// Takes over the shared steps, except that a failure of the first ends the run, so the two after
// it are then not programmed.
constexpr MemoryStep kLockBitStepsToFirstFailure[] = {
    Vary(kLockBitSteps[0], [](MemoryStep& step) { step.failure_stops_the_run = true; }),
    kLockBitSteps[1],
    kLockBitSteps[2],
};
// The qualifier is needed: inside its own initializer the plain name would mean the dialog being
// defined. The same holds for ERASEBOX below.
constexpr MemoryDialog LOCKBITBOX = Vary(korvane::LOCKBITBOX, [](MemoryDialog& dialog) {
  dialog.steps = kLockBitStepsToFirstFailure;
  dialog.opening = Opening::kIdleAndArm;
});

constexpr MemoryDialog SECURITYBOX = MessageDialog("Security", kShortSecurityAlone);
// Has a name because ERASEBOX refers to it by address, as a view of one step; a temporary would be
// gone by the time the dialog runs.
constexpr MemoryStep kEraseNow = WithOkText(kEraseNowAlone, "OK !                    ");
constexpr MemoryDialog ERASEBOX = WithSteps(korvane::ERASEBOX, {&kEraseNow, 1});

// The third field is a test on the device that limits the command to the types that pass it. Auto
// has none, since its steps are chosen by type one at a time.
constexpr MemoryCommand kOwnCommands[] = {
    {kAuto, Operation<AUTOBOX>},
    {kSecurity, Operation<SECURITYBOX>, HasSecurity},
    {kLockBits, Operation<LOCKBITBOX>, HasLockBit<1>},
    {kErase, Operation<ERASEBOX>, IsErasable},
};
// The page commands do not include kAuto, so the joined table has a single entry for it.
constexpr auto kCommands = Plus(kPageCommands, kOwnCommands);

}  // namespace

// Workers, accelerators and roles are not assigned here and stay those of EpromProgram.
constexpr MemoryProgram kDefinition = [] {
  MemoryProgram program = EpromProgram("CARDOW.EXE", "8748 Driver File Version V", kDeviceTable);
  program.shell.operation_menu = kOperationMenu;
  program.shell.buttons = kButtons;
  program.commands = kCommands;
  program.ProgrammerMemoryKB = 128;
  program.memory_warning = kMemoryNotEnougth;
  return program;
}();

}  // namespace korvane::memory::cardow
