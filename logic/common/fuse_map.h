// The fuses of a device on the PC: a cell of one byte for each, in JEDEC order.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "logic/common/device_record.h"

namespace korvane::logic {

using Cells = std::vector<std::uint8_t>;

// A cell is '1', kNoFuse, or else counts as '0': the programmer may send any byte.
inline constexpr std::uint8_t kNoFuse = '.';

constexpr bool IsSet(std::uint8_t cell) { return cell == '1'; }
constexpr char DigitOf(std::uint8_t cell) { return IsSet(cell) ? '1' : '0'; }

// The sum of the fuses packed into bytes, fuse 0 in the lowest bit.
std::uint16_t CalcFuseChecksum(std::span<const std::uint8_t> fuses);

// The fuses as they lie in the device's physical array, with kNoFuse where it has none; and back.
Cells ExpandFuseMap(std::span<const std::uint8_t> fuses, const Geometry& geometry);
void CompactFuseMap(const Cells& EditorFuseMap, const Geometry& geometry,
                    std::span<std::uint8_t> fuses);

}  // namespace korvane::logic
