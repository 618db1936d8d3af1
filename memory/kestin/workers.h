// Kestin's operations run whole inside the programmer: one command, and much later one status byte.
#pragma once

#include "framework/operations/workers.h"

namespace korvane::memory::kestin {

// Each passes on the status byte, or gives Status::kFailed when the link let it down.
Status ProgramDevicePages(MemoryJob& job);
Status ReadDevicePages(MemoryJob& job);
Status BlankCheckDevicePages(MemoryJob& job);
Status VerifyDevicePages(MemoryJob& job);
Status SendSecurityCommand(MemoryJob& job);

inline constexpr Workers kWorkers{.ProgramDevicePages = ProgramDevicePages,
                                  .ReadDevicePages = ReadDevicePages,
                                  .BlankCheckDevicePages = BlankCheckDevicePages,
                                  .VerifyDevicePages = VerifyDevicePages,
                                  .SendSecurityCommand = SendSecurityCommand};

}  // namespace korvane::memory::kestin
