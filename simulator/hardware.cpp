#include "simulator/hardware.h"

#include <algorithm>

#include "framework/link/protocol.h"

namespace korvane::sim {

std::uint32_t Registers::Get(std::span<const std::uint8_t> numbers) const {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < numbers.size(); ++i) value |= values_[numbers[i]] << (8 * i);
  return value;
}

void Registers::Set(std::span<const std::uint8_t> numbers, std::uint32_t value) {
  for (const std::uint8_t number : numbers) {
    values_[number] = static_cast<std::uint8_t>(value);
    value >>= 8;
  }
}

Mapping Registers::mapping() const {
  std::array<std::uint8_t, protocol::kLengthRegisters.size()> counters{};
  std::ranges::transform(protocol::kLengthRegisters, counters.begin(),
                         [this](std::uint8_t number) { return values_[number]; });
  return {.device_start = Get(protocol::kDeviceAddressRegisters),
          .buffer_start = Get(protocol::kBufferAddressRegisters),
          .length = DecodeCounters(counters)};
}

}  // namespace korvane::sim
