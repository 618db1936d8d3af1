// What commands and operations work on: the programmer's memories, its registers and its socket.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "simulator/chip.h"

namespace korvane::sim {

// Beyond its end a memory reads FFh and drops what is written.
inline std::uint8_t Peek(const Bytes& memory, std::size_t address) {
  return address < memory.size() ? memory[address] : kBlankByte;
}
inline void Poke(Bytes& memory, std::size_t address, std::uint8_t value) {
  if (address < memory.size()) memory[address] = value;
}

// A length travels as nested down-counters, innermost first, in which 0 stands for 256.
constexpr std::uint32_t DecodeCounters(std::span<const std::uint8_t> counters) {
  std::uint32_t last = 0;
  for (std::size_t i = 0; i < counters.size(); ++i) last |= ((counters[i] - 1U) & 0xFF) << (8 * i);
  return last + 1;
}

// The range that the registers describe. `length` counts device addresses.
struct Mapping {
  std::uint32_t device_start = 0;
  std::uint32_t buffer_start = 0;
  std::uint32_t length = 0;
};

class Registers {
 public:
  std::uint8_t& operator[](std::uint8_t number) { return values_[number]; }
  std::uint8_t operator[](std::uint8_t number) const { return values_[number]; }

  // A value that is spread over several registers, listed from the low byte up.
  [[nodiscard]] std::uint32_t Get(std::span<const std::uint8_t> numbers) const;
  void Set(std::span<const std::uint8_t> numbers, std::uint32_t value);

  [[nodiscard]] Mapping mapping() const;

 private:
  std::array<std::uint8_t, 256> values_{};
};

struct Hardware {
  Bytes buffer;
  Bytes encryption_table = Bytes(256, kBlankByte);
  Registers registers;
  Chip chip;
};

}  // namespace korvane::sim
