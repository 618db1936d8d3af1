/*
 * Carries out one device operation over the link and turns the answer into a Status. Operate
 * writes the registers, starts the programmer and waits for its byte; RunDeviceOperation
 * interprets that byte and fetches the result registers where there is something in them to fetch.
 * Those reach the caller through ErrorAddress and BufferChecksum, not through the return value.
 */
#include "logic/common/operations.h"

#include <utility>

#include "framework/link/frame.h"
#include "framework/link/registers.h"

namespace korvane::logic {
namespace {

constexpr int kStatusTicks = 4095;

// The values of the manufacturer and the device register.
std::pair<std::uint8_t, std::uint8_t> Selection(const LogicJob& job) {
  switch (job.dialect.selector) {
    case Selector::kIndexes: return {job.manufacturer_index, job.type_index};
    case Selector::kDeviceCode: return {job.manufacturer_index, job.device.traits.DeviceCode};
    case Selector::kNone: break;
  }
  // With kNone both registers are still written, as 0.
  return {0, 0};
}

}  // namespace

std::optional<Status> Operate(LogicJob& job, LogicOperation operation, std::uint8_t letter) {
  LinkState& link = job.link;
  const auto [manufacturer, device] = Selection(job);
  // The chain stops at the first failure, so the start frame goes out only after all three
  // registers have been written.
  const bool started =
      CheckSocketAdapter(link) &&
      WriteRegister(link, protocol::kManufacturerRegister, manufacturer) &&
      WriteRegister(link, protocol::kDeviceRegister, device) &&
      WriteRegister(link, protocol::kOperationRegister, static_cast<std::uint8_t>(operation)) &&
      SendFrame(link, protocol::kOperate, {letter});
  const auto status = started ? ReceiveLinkByte(link, kStatusTicks) : std::nullopt;
  return status ? std::optional(Status{*status}) : std::nullopt;
}

Status RunDeviceOperation(LogicJob& job, LogicOperation operation) {
  // The letter is the same for all; the operation register tells them apart.
  const auto status = Operate(job, operation, protocol::kRead);
  if (!status) return kLinkFailure;
  // kLinkFailure is the same value as kFailed. Translating the device's own kFailed, by default to
  // kWrongId, lets callers tell it from a broken link.
  const Status result = status == Status::kFailed ? job.dialect.status_1_means : *status;

  const bool has_read = operation == LogicOperation::kRead && result == Status::kOk;
  // The same registers hold the checksum after a good read and the fuse's number after a failing
  // fuse.
  if (has_read || result == kFailingFuse) {
    const auto value = ReadRegisters(job.link, protocol::kResultRegisters, kRegisterTicks);
    if (!value) {
      // The programmer holds the chip now, so the old checksum is no longer its buffer's.
      if (has_read) job.BufferChecksum = std::nullopt;
      return kLinkFailure;
    }
    job.link.ErrorAddress = value->value;
    // An incomplete value gives no checksum, though the read still counts as good.
    if (has_read) job.BufferChecksum = value->complete ? Checksum(value->value) : std::nullopt;
  }
  DropModemLines(job.link);
  return result;
}

Status ReadDevice(LogicJob& job) { return RunDeviceOperation(job, LogicOperation::kRead); }
Status BlankCheckDevice(LogicJob& job) {
  return RunDeviceOperation(job, LogicOperation::kBlankCheck);
}
Status VerifyDevice(LogicJob& job) { return RunDeviceOperation(job, LogicOperation::kVerify); }
Status EraseDevice(LogicJob& job) { return RunDeviceOperation(job, LogicOperation::kErase); }
Status ProgramDevice(LogicJob& job) { return RunDeviceOperation(job, LogicOperation::kProgram); }
Status SecureDevice(LogicJob& job) { return RunDeviceOperation(job, LogicOperation::kSecure); }

}  // namespace korvane::logic
