// The rules for changing the buffer mapping.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/buffer/buffer.h"

namespace korvane {

inline constexpr std::string_view kDeviceStartError = "Device start out of range";
inline constexpr std::string_view kDeviceEndError = "Device end out of range";
inline constexpr std::string_view kBufferStartError = "Buffer start out of range";
inline constexpr std::string_view kBufferEndError = "Buffer end out of range";

// The text of the rule that was broken.
using Refusal = std::optional<std::string_view>;

struct MappingLimits {
  std::uint32_t device_end = 0;
  std::uint32_t memory_size = 0;
  bool WordWide = false;
};

constexpr AddressRange BufferRange(const BufferMapping& mapping) {
  return {mapping.BufferStart, mapping.BufferEnd};
}

BufferMapping MapWholeDevice(std::uint32_t device_size, bool WordWide, std::uint32_t buffer_start);

// Takes over the device start, the device end and the buffer start one after another, and derives
// the buffer end. Those that passed before a refusal stay taken.
[[nodiscard]] Refusal EditMapping(BufferMapping& mapping, const BufferMapping& wanted,
                                  const MappingLimits& limits);

}  // namespace korvane
