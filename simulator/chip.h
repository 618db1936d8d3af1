// The chip in the simulator's socket. It has no type of its own: the loaded driver says how its
// cells behave, and it takes the size that operations give it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace korvane::sim {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::uint8_t kBlankByte = 0xFF;
inline constexpr std::uint16_t kBlankWord = 0x0FFF;  // a PIC's words have 12 bits
inline constexpr std::uint8_t kIntactFuse = '0';
inline constexpr std::uint8_t kBlownFuse = '1';

// A default Chip is a blank one of any type.
struct Chip {
  // Memory chips: a byte for each address. PICs: two, low byte first. Logic chips: '0' or '1' for
  // each fuse, or the bytes of the packed image, which are 00h when blank.
  Bytes contents;

  bool secured = false;             // reads as blank; blank check, program and verify fail
  std::array<bool, 3> lock_bits{};  // the first bars programming, the second acts as `secured`
  bool write_protected = false;     // bars programming and erasing
  Bytes encryption;                 // empty until programmed; reading XNORs it over the contents

  std::uint16_t config_word = kBlankWord;
  std::array<std::uint16_t, 4> id_words = {kBlankWord, kBlankWord, kBlankWord, kBlankWord};

  bool operator==(const Chip&) const = default;
};

}  // namespace korvane::sim
