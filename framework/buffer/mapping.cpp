/*
 * Derives the buffer's end from the device range and the buffer start, counting two bytes for each
 * device address when the device is word-wide.
 */
#include "framework/buffer/mapping.h"

namespace korvane {

BufferMapping MapWholeDevice(std::uint32_t device_size, bool WordWide, std::uint32_t buffer_start) {
  // A word-wide device of 1024 addresses with buffer start 0 gets DeviceEnd 1023 and BufferEnd
  // 2047.
  return {.DeviceStart = 0,
          .DeviceEnd = device_size - 1,
          .BufferStart = buffer_start,
          .BufferEnd = buffer_start + device_size * (WordWide ? 2 : 1) - 1};
}

Refusal EditMapping(BufferMapping& mapping, const BufferMapping& wanted,
                    const MappingLimits& limits) {
  if (wanted.DeviceStart >= mapping.DeviceEnd) return kDeviceStartError;
  mapping.DeviceStart = wanted.DeviceStart;

  if (wanted.DeviceEnd > limits.device_end || wanted.DeviceEnd < mapping.DeviceStart) {
    return kDeviceEndError;
  }
  mapping.DeviceEnd = wanted.DeviceEnd;

  if (wanted.BufferStart > limits.memory_size) return kBufferStartError;
  if (limits.WordWide && wanted.BufferStart % 2 != 0) return "Buffer start must even value";
  const std::uint32_t bytes = DeviceSpan(mapping) * (limits.WordWide ? 2 : 1);
  // The start was checked against memory_size above, so this subtraction cannot wrap, as adding
  // bytes to the start could.
  if (bytes > limits.memory_size - wanted.BufferStart) return kBufferStartError;
  mapping.BufferStart = wanted.BufferStart;
  mapping.BufferEnd = wanted.BufferStart + bytes - 1;
  return std::nullopt;
}

}  // namespace korvane
