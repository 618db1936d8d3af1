// The drivers of the larger devices don't take a byte for each fuse. They take an image of bits, in
// an order that follows the devices' physical arrays.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "logic/common/device_record.h"

namespace korvane::logic::mordane {

using DeviceImage = std::array<std::uint8_t, 8192>;

constexpr bool IsPacked(const DeviceRecord& device) { return device.traits.DeviceCode >= 30; }

// Only the first bytes of the image carry fuses; the others are left alone.
void PackFuseMap(std::span<const std::uint8_t> fuses, const DeviceRecord& device,
                 DeviceImage& image);
void UnpackFuseMap(const DeviceImage& image, const DeviceRecord& device,
                   std::span<std::uint8_t> fuses);

}  // namespace korvane::logic::mordane
