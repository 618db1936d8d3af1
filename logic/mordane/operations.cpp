/*
 * Runs one operation on the chip over the link and fetches the value the driver leaves in its
 * registers. The public functions differ only in the operation and letter they hand to Run. After
 * a failure the value goes to ErrorAddress, where the dialogs find the position to show; after a
 * good read of an unpacked device it becomes the buffer's checksum.
 */
#include "logic/mordane/operations.h"

#include "framework/link/registers.h"
#include "logic/mordane/device_image.h"

namespace korvane::logic::mordane {
namespace {

Status Run(LogicJob& job, LogicOperation operation, std::uint8_t letter) {
  const auto status = Operate(job, operation, letter);
  if (!status) return kLinkFailure;

  // A read has a value to fetch either way. Other operations that succeed leave ErrorAddress as it
  // was.
  if (status != Status::kOk || operation == LogicOperation::kRead) {
    const auto value = ReadRegisters(
        job.link, ByteView(protocol::kFailingAddressRegisters).first(2), kRegisterTicks);
    if (!value) return kLinkFailure;
    // After a good read the value is the fuse checksum, unless the driver has only seen an image.
    if (status == Status::kOk && !IsPacked(job.device)) {
      // An incomplete value clears the checksum, so that an older one doesn't stay behind.
      job.BufferChecksum = value->complete ? Checksum(value->value) : std::nullopt;
    } else {
      job.link.ErrorAddress = value->value;
    }
  }
  DropModemLines(job.link);
  return *status;
}

}  // namespace

Status ReadDevice(LogicJob& job) { return Run(job, LogicOperation::kRead, protocol::kRead); }

Status BlankCheckDevice(LogicJob& job) {
  return Run(job, LogicOperation::kBlankCheck, protocol::kBlankCheck);
}

Status VerifyDevice(LogicJob& job) { return Run(job, LogicOperation::kVerify, protocol::kVerify); }

Status ProgramDevice(LogicJob& job) {
  return Run(job, LogicOperation::kProgram, protocol::kProgram);
}

Status SecureDevice(LogicJob& job) { return Run(job, LogicOperation::kSecure, protocol::kSecure); }

void AskForVersion(LogicJob& job) {
  static_cast<void>(Run(job, LogicOperation::kDriverVersion, protocol::kRead));
}

}  // namespace korvane::logic::mordane
