// Reads a JEDEC fuse file into cells of one byte a fuse, '0' or '1'. Only the fields that set fuses
// (F, L and K) are interpreted. Nothing is checked and nothing is reported.
#pragma once

#include <cstdint>
#include <span>

#include "framework/formats/byte_reader.h"

namespace korvane {

// Every cell starts as '0'. Fuses that lie outside the cells are dropped.
void ParseJedecFile(ByteReader& file, std::span<std::uint8_t> cells);

}  // namespace korvane
