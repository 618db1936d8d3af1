// An operation on a memory device.
#pragma once

#include <cstdint>

#include "framework/operations/device_record.h"
#include "framework/operations/job.h"

namespace korvane {

struct Workers;

struct MemoryJob {
  LinkState& link;
  const BufferMapping& mapping;
  const DeviceRecord& device;
  const Workers& workers;
  OperationPanel* panel = nullptr;
  std::uint8_t VddLevelCode = 0;  // for the workers that name a supply voltage
};

// Speaks one operation on the link.
using Worker = Status (*)(MemoryJob& job);

}  // namespace korvane
