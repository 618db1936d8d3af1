// Tulvar's device table: GAL6001 and GAL6002.
#pragma once

#include "logic/common/device_record.h"

namespace korvane::logic::tulvar {

inline constexpr Driver kDriver{"tulvar"};

// The fuses add up as 78 * 64 for the main array, 36 * 64 for the OR columns, 78 * 10 for the
// second array and 218 in the sections: 4992 + 2304 + 780 + 218 = 8294.
inline constexpr Geometry kGAL6001{.columns = 78,
                                   .rows = 64,
                                   .or_columns = 36,
                                   .second_array = {.columns = 78, .rows = 10},
                                   .sections = {78, 24, 40, 4, 72}};
static_assert(FuseCount(kGAL6001) == 8294);

// Differs from kGAL6001 in the fourth section alone, 40 fuses instead of 4, which accounts for the
// 36 more in the total.
inline constexpr Geometry kGAL6002{.columns = 78,
                                   .rows = 64,
                                   .or_columns = 36,
                                   .second_array = {.columns = 78, .rows = 10},
                                   .sections = {78, 24, 40, 40, 72}};
static_assert(FuseCount(kGAL6002) == 8330);

inline constexpr DeviceRecord kLattice[] = {
    {"GAL6001", kGAL6001},
    {"GAL6001B", kGAL6001},
    {"GAL6002B", kGAL6002},
};

inline constexpr DeviceRecord kNs[] = {
    {"GAL6001", kGAL6001},
};

inline constexpr DeviceRecord kSgsThomson[] = {
    {"GAL6001", kGAL6001},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"LATTICE", kLattice},
    {"NS", kNs},
    {"SGS-THOMSON", kSgsThomson},
};

// Has to hold the largest device, kGAL6002 with 8330 fuses, which leaves 170 to spare.
inline constexpr int FuseMapSize = 8500;

static_assert(CountTypes(kDeviceTable) == 5);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::tulvar
