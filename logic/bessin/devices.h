// Bessin's device table: ispGDS switches.
#pragma once

#include "logic/common/device_record.h"

namespace korvane::logic::bessin {

inline constexpr Driver kDriver{"bessin"};

// The switch matrix, three longer switch rows and a closing section.
inline constexpr Geometry kGDS{
    .columns = 11, .rows = 11, .second_array = {.columns = 22, .rows = 3}, .sections = {32}};
static_assert(FuseCount(kGDS) == 219);

inline constexpr DeviceTraits kNoSecurity{.SecurityFlag = false};

inline constexpr DeviceRecord kLattice[] = {
    {"ispGDS14", kGDS, kNoSecurity},
    {"ispGDS22", kGDS, kNoSecurity},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"LATTICE", kLattice},
};

inline constexpr int FuseMapSize = 512;

static_assert(CountTypes(kDeviceTable) == 2);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::bessin
