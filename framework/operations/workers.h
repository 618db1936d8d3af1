// The operations on a memory device, and the table of workers that a program carries them out with.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/operations/memory_job.h"
#include "framework/operations/page_worker.h"

namespace korvane {

// An operation of one command and one reply. Without a reply it has failed.
struct SingleCommand {
  std::uint8_t letter;
  std::optional<std::uint8_t> operand;
  int ticks = 55;
  std::uint8_t failure_bits = 0x00;  // of the reply; most drivers give its value no meaning
};

Status RunSingleCommand(MemoryJob& job, const SingleCommand& command);

template <const SingleCommand& kCommand>
Status Single(MemoryJob& job) {
  return RunSingleCommand(job, kCommand);
}

inline constexpr SingleCommand kEraseCommand{.letter = protocol::kErase, .ticks = 255};
inline constexpr SingleCommand kEncryptionCommand{.letter = protocol::kEncrypt, .ticks = 4095};
inline constexpr SingleCommand kSecurityCommand{.letter = protocol::kLock};

struct Workers {
  Worker ProgramDevicePages = Paged<kProgramWorker>;
  Worker ReadDevicePages = Paged<kReadWorker>;
  Worker BlankCheckDevicePages = Paged<kBlankCheckWorker>;
  Worker VerifyDevicePages = Paged<kVerifyWorker>;
  Worker SendEraseCommand = Single<kEraseCommand>;
  Worker SendEncryptionCommand = Single<kEncryptionCommand>;
  Worker SendSecurityCommand = Single<kSecurityCommand>;
};

// Runs the worker, provided that the right socket adapter is fitted.
Status RunWorker(MemoryJob& job, Worker worker);

Status ProgramDevice(MemoryJob& job);
Status ReadDevice(MemoryJob& job);
Status BlankCheckDevice(MemoryJob& job);
Status VerifyDevice(MemoryJob& job);
Status EraseDevice(MemoryJob& job);
Status ProgramEncryption(MemoryJob& job);
Status SecureDevice(MemoryJob& job);
Status ProgramLockBit1(MemoryJob& job);
Status ProgramLockBit2(MemoryJob& job);
Status ProgramLockBit3(MemoryJob& job);

}  // namespace korvane
