// The programmer's registers, and the ranges that are described in them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "framework/link/bytes.h"

namespace korvane {

// A length of 1 to 2^24 as three nested down-counters, the innermost first; 0 stands for 256.
constexpr std::array<std::uint8_t, 3> EncodeLengthCounters(std::uint32_t length) {
  const auto counter = [length](int index) {
    return static_cast<std::uint8_t>(ByteOf(length - 1, index) + 1);
  };
  return {counter(0), counter(1), counter(2)};
}

[[nodiscard]] bool WriteRegister(LinkState& link, std::uint8_t number, std::uint8_t value);

struct RegisterValue {
  std::uint32_t value = 0;  // a byte that did not come counts as 0
  bool complete = true;
};

// No value: a frame was refused. Several registers are read one by one, the low byte first.
[[nodiscard]] std::optional<RegisterValue> ReadRegister(LinkState& link, std::uint8_t number,
                                                        int ticks);
[[nodiscard]] std::optional<RegisterValue> ReadRegisters(LinkState& link, ByteView numbers,
                                                         int ticks);

// Each of these stops at the first refused frame.

// The buffer address and the length of a transfer.
[[nodiscard]] bool SendBufferRange(LinkState& link, std::uint32_t address, std::uint32_t count);
// The same, after the device start.
[[nodiscard]] bool SendTransferSetup(LinkState& link, const BufferMapping& mapping,
                                     std::uint32_t address, std::uint32_t count);

// The range that operations work on.
bool SendBufferMapping(LinkState& link, const BufferMapping& mapping);

// Sends the mapping unless the programmer is known to have it. This costs nothing while all goes
// well, and keeps an operation off the wrong range after a mapping failed to arrive.
[[nodiscard]] bool EnsureBufferMapping(LinkState& link, const BufferMapping& mapping);

}  // namespace korvane
