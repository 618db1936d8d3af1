// Gorvath's device table: Z86Exx microcontrollers.
#pragma once

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::gorvath {

inline constexpr DeviceTraits kSgsZ86{.driver = {"gorvath-sgs-z86"}, .SecurityFlag = true};
inline constexpr DeviceTraits kZ86E21{.driver = {"gorvath-z86e21"}, .SecurityFlag = true};
inline constexpr DeviceTraits kZ86E23{.driver = {"gorvath-z86e23"}, .SecurityFlag = true};
inline constexpr DeviceTraits kZ86E30{.driver = {"gorvath-z86e30"}, .SecurityFlag = true};
inline constexpr DeviceTraits kZ86E31{.driver = {"gorvath-z86e31"}, .SecurityFlag = true};
inline constexpr DeviceTraits kZ86E40{.driver = {"gorvath-z86e40"}, .SecurityFlag = true};
inline constexpr DeviceTraits kZ86E72{.driver = {"gorvath-z86e72"}, .SecurityFlag = true};
inline constexpr DeviceTraits kZ86E08{.driver = {"gorvath-z86e08"}, .SecurityFlag = true};

// clang-format off
inline constexpr DeviceRecord kSgsThomson[] = {
    {"Z86E11", 4_K, kSgsZ86},
    {"Z86E21", 8_K, kSgsZ86},
};

inline constexpr DeviceRecord kZilog[] = {
    {"Z86E21", 8_K, kZ86E21},
    {"Z86E23", 8_K, kZ86E23},
    {"Z86E30", 4_K, kZ86E30},
    {"Z86E31", 2_K, kZ86E31},
    {"Z86E40", 4_K, kZ86E40},
    {"Z86E61", 16_K, kZ86E21},
    {"Z86E63", 32_K, kZ86E21},
    {"Z86E72", 16_K, kZ86E72},
    {"Z86E73", 32_K, kZ86E72},
    {"Z86E04 186X", 1_K, kZ86E08},
    {"Z86E08 186X", 2_K, kZ86E08},
    {"Z86E03", 512, kZ86E08},
    {"Z86E06", 1_K, kZ86E08},
    {"Z86E02", 512, kZ86E08},
};

inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"SGS-THOMSON", kSgsThomson},
    {"ZILOG", kZilog},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 16);

}  // namespace korvane::memory::gorvath
