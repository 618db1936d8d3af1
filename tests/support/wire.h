// The bytes that a test expects on the line, spelt out without help from the link code.
#pragma once

#include <array>
#include <initializer_list>
#include <string>

namespace korvane::test {

// Each int is cut to its low byte, so 1234h goes out as 34h; that lets the functions below pass
// shifted addresses without a mask.
inline std::string Raw(std::initializer_list<int> bytes) { return {bytes.begin(), bytes.end()}; }

inline std::string Frame(char letter, std::initializer_list<int> operands = {}) {
  return std::string("AT") + letter + Raw(operands);
}

inline std::string Zeros(std::size_t count) { return std::string(count, '\0'); }

// The values of registers 10h, 11h and 1Bh.
using Counters = std::array<int, 3>;

inline std::string Register(int number, int value) { return Frame('W', {number, value}); }

// An address is spread over three registers: device_start 012345h puts 45h in 08h, 23h in 09h and
// 01h in 17h. The length is already split by the caller.
inline std::string TransferSetup(int device_start, int address, Counters length) {
  return Register(0x08, device_start) + Register(0x09, device_start >> 8) +
         Register(0x17, device_start >> 16) + Register(0x0C, address) +
         Register(0x0D, address >> 8) + Register(0x19, address >> 16) + Register(0x10, length[0]) +
         Register(0x11, length[1]) + Register(0x1B, length[2]);
}

// The same nine registers as in TransferSetup, but in another order: the third address bytes wait
// until after registers 10h and 11h.
inline std::string Mapping(int device_start, int buffer_start, Counters length) {
  return Frame('T', {0x55}) + Register(0x08, device_start) + Register(0x09, device_start >> 8) +
         Register(0x0C, buffer_start) + Register(0x0D, buffer_start >> 8) +
         Register(0x10, length[0]) + Register(0x11, length[1]) +
         Register(0x17, device_start >> 16) + Register(0x19, buffer_start >> 16) +
         Register(0x1B, length[2]);
}

}  // namespace korvane::test
