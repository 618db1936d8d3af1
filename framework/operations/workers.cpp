#include "framework/operations/workers.h"

#include "framework/link/frame.h"
#include "framework/link/registers.h"

namespace korvane {
namespace {

constexpr SingleCommand SendLockBit1Command{protocol::kLock, protocol::kLockBits[0]};
constexpr SingleCommand SendLockBit2Command{protocol::kLock, protocol::kLockBits[1]};
constexpr SingleCommand SendLockBit3Command{protocol::kLock, protocol::kLockBits[2]};

}  // namespace

Status RunSingleCommand(MemoryJob& job, const SingleCommand& command) {
  if (!SendFrame(job.link, protocol::kOperate, {command.letter})) return Status::kFailed;
  if (command.operand) SendLinkByte(job.link, *command.operand);
  const auto reply = ReceiveLinkByte(job.link, command.ticks);
  return reply && (*reply & command.failure_bits) == 0 ? Status::kOk : Status::kFailed;
}

Status RunWorker(MemoryJob& job, Worker worker) {
  if (!CheckSocketAdapter(job.link) || !EnsureBufferMapping(job.link, job.mapping)) {
    return Status::kFailed;
  }
  return worker(job);
}

Status ProgramDevice(MemoryJob& job) { return RunWorker(job, job.workers.ProgramDevicePages); }
Status ReadDevice(MemoryJob& job) { return RunWorker(job, job.workers.ReadDevicePages); }
Status BlankCheckDevice(MemoryJob& job) {
  return RunWorker(job, job.workers.BlankCheckDevicePages);
}
Status VerifyDevice(MemoryJob& job) { return RunWorker(job, job.workers.VerifyDevicePages); }
Status EraseDevice(MemoryJob& job) { return RunWorker(job, job.workers.SendEraseCommand); }
Status ProgramEncryption(MemoryJob& job) {
  return RunWorker(job, job.workers.SendEncryptionCommand);
}
Status SecureDevice(MemoryJob& job) { return RunWorker(job, job.workers.SendSecurityCommand); }
Status ProgramLockBit1(MemoryJob& job) { return RunWorker(job, Single<SendLockBit1Command>); }
Status ProgramLockBit2(MemoryJob& job) { return RunWorker(job, Single<SendLockBit2Command>); }
Status ProgramLockBit3(MemoryJob& job) { return RunWorker(job, Single<SendLockBit3Command>); }

}  // namespace korvane
