// An operation on a logic device runs whole inside the programmer, on its own buffer. The host
// names the device and the operation in three registers, and waits for one status byte.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/link/transfers.h"
#include "framework/operations/job.h"
#include "logic/common/device_record.h"

namespace korvane::logic {

using protocol::LogicOperation;

inline constexpr Status kLinkFailure = Status::kFailed;
inline constexpr Status kWrongId{protocol::kPldWrongId};
inline constexpr Status kFailingFuse{protocol::kPldFailingFuse};  // its number is in ErrorAddress

// How a program's driver is told which device is in the socket.
enum class Selector {
  kIndexes,     // of the manufacturer and the type
  kDeviceCode,  // the manufacturer's index and the type's code
  kNone,        // each device has a driver of its own
};

struct OperationDialect {
  Selector selector = Selector::kIndexes;
  Status status_1_means = kWrongId;
};

struct LogicJob {
  LinkState& link;
  const DeviceRecord& device;
  OperationDialect dialect;
  std::uint8_t manufacturer_index;
  std::uint8_t type_index;
  Checksum& BufferChecksum;  // a good read sets it
  OperationPanel* panel = nullptr;
};

inline constexpr int kRegisterTicks = 15;

// Checks the adapter, starts the operation with that letter and awaits its status. No value: the
// link has failed.
[[nodiscard]] std::optional<Status> Operate(LogicJob& job, LogicOperation operation,
                                            std::uint8_t letter);

Status RunDeviceOperation(LogicJob& job, LogicOperation operation);

Status ReadDevice(LogicJob& job);
Status BlankCheckDevice(LogicJob& job);
Status VerifyDevice(LogicJob& job);
Status EraseDevice(LogicJob& job);
Status ProgramDevice(LogicJob& job);
Status SecureDevice(LogicJob& job);

}  // namespace korvane::logic
