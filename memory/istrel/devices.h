// Istrel's device table: fast CMOS EPROMs.
#pragma once

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::istrel {

inline constexpr DeviceTraits kSmallEprom{.driver = {"istrel-small", 1}};
inline constexpr DeviceTraits kLargeEprom{.driver = {"istrel-large", 2}};
inline constexpr DeviceTraits kProm{.driver = {"istrel-prom", 3}};

// clang-format off
inline constexpr DeviceRecord kCypress[] = {
    {"27C128", 16_K, kSmallEprom},
    {"27C256", 32_K, kLargeEprom},
    {"27H256", 32_K, kLargeEprom},
    {"CY27C512", 64_K, kLargeEprom},
    {"CY27H512", 64_K, kLargeEprom},
    {"CY7C274", 32_K, kProm},
    {"CY7C277", 32_K, kProm},
    {"CY7C279", 32_K, kProm},
    {"CY7C271", 32_K, kProm},
    {"CY7C271A", 32_K, kProm},
    {"CY7C266", 8_K, kProm},
    {"CY7C243", 4_K, kProm},
    {"CY7C244", 4_K, kProm},
    {"CY7C261", 8_K, kProm},
    {"CY7C263", 8_K, kProm},
    {"CY7C264", 8_K, kProm},
    {"CY7C251", 16_K, kProm},
    {"CY7C253", 16_K, kProm},
    {"CY7C254", 16_K, kProm},
};

inline constexpr DeviceRecord kCatalyst[] = {
    {"CAT2764A", 8_K, kSmallEprom},
    {"CAT27128A", 16_K, kSmallEprom},
    {"CAT27256", 32_K, kLargeEprom},
    {"CAT27HC256L", 32_K, kLargeEprom},
    {"CAT27512", 64_K, kLargeEprom},
};

inline constexpr DeviceRecord kHyundai[] = {
    {"27C64", 8_K, kSmallEprom},
};

inline constexpr DeviceRecord kIct[] = {
    {"27CX256", 32_K, kLargeEprom},
};

inline constexpr DeviceRecord kIssi[] = {
    {"27HC256", 32_K, kLargeEprom},
    {"27HC512", 64_K, kLargeEprom},
};

inline constexpr DeviceRecord kMostek[] = {
    {"27C256", 32_K, kLargeEprom},
    {"27L256", 32_K, kLargeEprom},
    {"27C512", 64_K, kLargeEprom},
    {"27L512", 64_K, kLargeEprom},
};

inline constexpr DeviceRecord kOmniWave[] = {
    {"27C256", 32_K, kLargeEprom},
};

inline constexpr DeviceRecord kPhilips[] = {
    {"27C64A", 8_K, kSmallEprom},
    {"27C128", 16_K, kSmallEprom},
    {"27C256", 32_K, kLargeEprom},
    {"27C512", 64_K, kLargeEprom},
};

inline constexpr DeviceRecord kSony[] = {
    {"CXK27C256", 32_K, kLargeEprom},
    {"CXK27C512", 64_K, kLargeEprom},
};

inline constexpr DeviceRecord kSmos[] = {
    {"27C64H", 8_K, kSmallEprom},
    {"27C128H", 16_K, kSmallEprom},
    {"27C256H", 32_K, kLargeEprom},
};

inline constexpr DeviceRecord kSharp[] = {
    {"LH5763", 8_K, kSmallEprom},
};

inline constexpr DeviceRecord kVlsi[] = {
    {"VT27C64", 8_K, kSmallEprom},
    {"VT27C128", 16_K, kSmallEprom},
    {"VT27C256", 32_K, kLargeEprom},
    {"VT27C512", 64_K, kLargeEprom},
};

inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"CYPRESS", kCypress},
    {"CATALYST", kCatalyst},
    {"HYUNDAI", kHyundai},
    {"ICT", kIct},
    {"ISSI", kIssi},
    {"MOSTEK", kMostek},
    {"OMNI-WAVE", kOmniWave},
    {"PHILIPS", kPhilips},
    {"SONY", kSony},
    {"SMOS", kSmos},
    {"SHARP", kSharp},
    {"VLSI", kVlsi},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 47);

}  // namespace korvane::memory::istrel
