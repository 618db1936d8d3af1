// The page workers of the programs that came after Alvern, which wait longer for slower chips.
#pragma once

#include "framework/operations/vary.h"
#include "framework/operations/workers.h"

namespace korvane::memory {

// Every reply gets 55 ticks.
constexpr PageWorker Patient(PageWorker worker) {
  worker.page_ticks = worker.status_ticks = worker.register_ticks = 55;
  return worker;
}

inline constexpr PageWorker kEpromProgramWorker =
    Vary(Patient(kProgramWorker), [](PageWorker& worker) { worker.page_ticks = 185; });
inline constexpr PageWorker kEpromBlankCheckWorker =
    Vary(Patient(kBlankCheckWorker),
         [](PageWorker& worker) { worker.awaits_status_after_escape = true; });
inline constexpr PageWorker kEpromVerifyWorker = Patient(kVerifyWorker);

inline constexpr Workers kEpromWorkers{.ProgramDevicePages = Paged<kEpromProgramWorker>,
                                       .BlankCheckDevicePages = Paged<kEpromBlankCheckWorker>,
                                       .VerifyDevicePages = Paged<kEpromVerifyWorker>};

}  // namespace korvane::memory
