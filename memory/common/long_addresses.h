// The workers, steps and dialogs for chips of more than 64 K, which show their addresses in full.
#pragma once

#include <string_view>

#include "framework/shell/memory_shell.h"
#include "memory/common/dialogs.h"
#include "memory/common/workers.h"

namespace korvane::memory {

// The worker is taken by value, so the shared one keeps its short addresses.
constexpr PageWorker WithLongAddresses(PageWorker worker) {
  worker.counter = kLongAddress;
  return worker;
}

// The waits carry over from the EPROM worker: 185 ticks for a page, 55 for status and registers.
inline constexpr PageWorker kLongProgramWorker = WithLongAddresses(kEpromProgramWorker);
// Built on kReadWorker directly, so Patient's 55-tick waits are not applied to it, unlike its
// three neighbours.
inline constexpr PageWorker kLongReadWorker = WithLongAddresses(kReadWorker);
inline constexpr PageWorker kLongBlankCheckWorker = WithLongAddresses(kEpromBlankCheckWorker);
inline constexpr PageWorker kLongVerifyWorker = WithLongAddresses(kEpromVerifyWorker);

inline constexpr Workers kLongWorkers{.ProgramDevicePages = Paged<kLongProgramWorker>,
                                      .ReadDevicePages = Paged<kLongReadWorker>,
                                      .BlankCheckDevicePages = Paged<kLongBlankCheckWorker>,
                                      .VerifyDevicePages = Paged<kLongVerifyWorker>};

// The failure text is always replaced, so it must have a format that suits a long address. A
// counter is replaced only where the step has one; an empty counter stays empty.
constexpr MemoryStep WithLongAddresses(MemoryStep step, std::string_view failed) {
  step.failed = failed;
  if (!step.counter_ok.empty()) step.counter_ok = kLongAddress;
  if (!step.counter_failed.empty()) step.counter_failed = kLongAddress;
  return step;
}

// The format pads to six hex digits, so 0x1F00A is shown as 01F00A.
inline constexpr MemoryStep kLongBlankStep = WithLongAddresses(kEpromBlankStep, "Error at %06lX! ");
inline constexpr MemoryStep kLongProgramStep =
    WithLongAddresses(kEpromProgramStep, "Error at %06lX!    ");
inline constexpr MemoryStep kLongVerifyStep = WithLongAddresses(kVerifyStep, "Error at %06lX!");

// Passes the step's own failure text back in, so only its counters change.
inline constexpr MemoryStep kLongReadAlone = WithLongAddresses(kReadAlone, kReadAlone.failed);
inline constexpr MemoryStep kLongBlankAlone = WithLongAddresses(kBlankAlone, kErrorAtLongAddress);
inline constexpr MemoryStep kLongVerifyAlone = WithLongAddresses(kVerifyAlone, kErrorAtLongAddress);
// The order is the order of work: the chip is programmed first and then verified.
inline constexpr MemoryStep kLongProgramSteps[] = {kLongProgramStep, kLongVerifyStep};

// The braces make a view of one step. It points at the constant above, which therefore has to be a
// named object and not a temporary.
inline constexpr MemoryDialog kLongReadDialog = WithSteps(READBOX, {&kLongReadAlone, 1});
inline constexpr MemoryDialog kLongBlankDialog = WithSteps(BLANKBOX, {&kLongBlankAlone, 1});
inline constexpr MemoryDialog kLongVerifyDialog = WithSteps(VERIFYBOX, {&kLongVerifyAlone, 1});
inline constexpr MemoryDialog kLongProgramDialog = WithSteps(PROGRAMBOX, kLongProgramSteps);

// Read alone goes through ReadOperation; the other three share the plain Operation.
inline constexpr MemoryCommand kLongPageCommands[] = {
    {kRead, ReadOperation<kLongReadDialog>},
    {kBlank, Operation<kLongBlankDialog>},
    {kProgram, Operation<kLongProgramDialog>},
    {kVerify, Operation<kLongVerifyDialog>},
};

}  // namespace korvane::memory
