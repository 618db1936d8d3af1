// Writes a fuse map as a JEDEC file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logic/common/device_record.h"

namespace korvane::logic {

// The number of fuses on each L line. They add up to the geometry's FuseCount.
std::vector<int> LinePlan(const Geometry& geometry);

// The file ends with the fuse checksum: there is no ETX and no transmission checksum.
std::string FormatJedecFile(std::string_view type_name, std::span<const std::uint8_t> fuses,
                            std::span<const int> line_lengths);

}  // namespace korvane::logic
