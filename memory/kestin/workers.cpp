/*
 * Runs each operation by sending one command letter and waiting for the programmer's status byte.
 * Program, blank check, verify and security share RunWhole, which also settles the link's error
 * address; reading has its own shorter path. The status byte is passed on unchanged, and a link
 * failure becomes Status::kFailed.
 */
#include "memory/kestin/workers.h"

#include "framework/link/frame.h"

namespace korvane::memory::kestin {
namespace {

constexpr int kOperationTicks = 4095;
constexpr int kRegisterTicks = 55;

// Program and blank check end as their paged kin do, and security as a verify.
enum class Ending { kAsProgram, kAsVerify };

// A status other than kGood is followed by an error address, which is read before the status is
// returned. If that read fails, the result is kFailed and the status byte is lost. The modem lines
// are dropped only when the whole exchange has succeeded, whether the chip passed or not.
Status RunWhole(MemoryJob& job, std::uint8_t letter, Ending ending) {
  LinkState& link = job.link;
  if (!SendFrame(link, protocol::kOperate, {letter})) return Status::kFailed;
  const auto status = ReceiveLinkByte(link, kOperationTicks);
  if (!status) return Status::kFailed;

  if (status == protocol::kGood) {
    // No address is read after a good status, so the end of the device stands in for it.
    link.ErrorAddress = job.mapping.DeviceEnd;
  } else {
    const bool located = ending == Ending::kAsVerify
                             ? ReadErrorAddressStrictly(link, kRegisterTicks)
                             : ReadErrorAddress(link, 2, kRegisterTicks);
    if (!located) return Status::kFailed;
  }
  if (ending == Ending::kAsProgram) DropModemLines(link);
  return Status{*status};
}

}  // namespace

Status ProgramDevicePages(MemoryJob& job) {
  // Cleared before the command goes out, so a run that gets no status byte leaves 0 and not the
  // address of an earlier run.
  job.link.ErrorAddress = 0;
  return RunWhole(job, protocol::kProgram, Ending::kAsProgram);
}

Status ReadDevicePages(MemoryJob& job) {
  if (!SendFrame(job.link, protocol::kOperate, {protocol::kRead})) return Status::kFailed;
  // Drawn before the wait, which can last up to kOperationTicks.
  job.panel->DrawCounter(FormatAddress(kShortAddress, job.mapping.DeviceStart));
  const auto status = ReceiveLinkByte(job.link, kOperationTicks);
  return status ? Status{*status} : Status::kFailed;
}

Status BlankCheckDevicePages(MemoryJob& job) {
  return RunWhole(job, protocol::kBlankCheck, Ending::kAsProgram);
}

Status VerifyDevicePages(MemoryJob& job) {
  return RunWhole(job, protocol::kVerify, Ending::kAsVerify);
}

Status SendSecurityCommand(MemoryJob& job) {
  return RunWhole(job, protocol::kSecure, Ending::kAsVerify);
}

}  // namespace korvane::memory::kestin
