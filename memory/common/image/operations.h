// The operation dialogs and the workers in which Eskel and Gorvath differ from the framework.
#pragma once

#include "memory/common/dialogs.h"
#include "memory/common/workers.h"

namespace korvane::memory::image {

// Programs without a verify step after it; kAutoSteps has its own program step and does not use
// this one.
inline constexpr MemoryStep kProgramOnly{.run = ProgramDevice,
                                         .running = "Programming now...",
                                         .ok = "OK !                                         ",
                                         .failed = kErrorAt,
                                         .counter_ok = kShortAddress,
                                         .counter_failed = kShortAddress};
inline constexpr MemoryDialog PROGRAMBOX =
    Vary(CounterDialog("Programming Device", kProgramOnly),
         [](MemoryDialog& dialog) { dialog.opening = Opening::kIdleAndArm; });

// The order matters. Erasing precedes the blank check, which would otherwise find the old data,
// and verifying precedes the security and lock bits, which on many chips block reading back.
inline constexpr MemoryStep kAutoSteps[] = {
    WithOkText(kEraseStep, "Erase OK!"),
    WithOkText(kEpromBlankStep, "Blank check OK    "),
    kEncryptionStep,
    kEpromProgramStep,
    kVerifyStep,
    kSecurityStep,
    WithOkText(kLockBit1Step, "Lockbit 1 OK !         "),
    WithOkText(kLockBit2Step, "Lockbit 2 OK !         "),
    WithOkText(kLockBit3Step, "Lockbit 3 OK !         "),
};
inline constexpr MemoryDialog AUTOBOX = WithSteps(kAutoFrame, kAutoSteps);

// Every wait is 55 ticks here, where kEpromProgramWorker allows 185 for a page.
inline constexpr PageWorker kPatientProgramWorker = Patient(kProgramWorker);
// Vary works on a copy, so kEncryptionCommand keeps its own wait for the programs that use it
// directly.
inline constexpr SingleCommand kQuickEncryptionCommand =
    Vary(kEncryptionCommand, [](SingleCommand& command) { command.ticks = 511; });

// ReadDevicePages is not named, so it keeps the default of Workers. Blank check and verify are the
// shared EPROM workers, unchanged.
inline constexpr Workers kWorkers{.ProgramDevicePages = Paged<kPatientProgramWorker>,
                                  .BlankCheckDevicePages = Paged<kEpromBlankCheckWorker>,
                                  .VerifyDevicePages = Paged<kEpromVerifyWorker>,
                                  .SendEncryptionCommand = Single<kQuickEncryptionCommand>};

}  // namespace korvane::memory::image
