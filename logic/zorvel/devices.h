// Zorvel's device table: 20G10, 22V10 and 20RA10 PALs.
#pragma once

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::zorvel {

inline constexpr Driver kDriver{"zorvel"};

// 44 * 90 = 3960 array fuses and 30 in the section make 3990.
inline constexpr Geometry k20G10{.columns = 44, .rows = 90, .sections = {30}};
static_assert(FuseCount(k20G10) == 3990);

// 44 * 132 = 5808 array fuses and 40 in the section make 5848, the larger of the two geometries
// defined here. It leaves 296 of the map's 6144 to spare.
inline constexpr Geometry k85C22V10{.columns = 44, .rows = 132, .sections = {40}};
static_assert(FuseCount(k85C22V10) == 5848);

// Carried by PALC22V10D and the PALCE entries. The erase command in the program's definition has
// IsErasable as its condition.
inline constexpr DeviceTraits kErasable{.Erasable = true};

// clang-format off
inline constexpr DeviceRecord kCypress[] = {
    {"PLDC20G10/A", k20G10},
    {"PALC22V10/A", k22V10},
    {"PLDC20G10B", k20G10},
    {"PALC22V10B", k22V10},
    {"PLDC20RA10", k20RA10},
    {"PAL22V10C", k22V10},
    {"PAL22VP10C", k22VP10},
    {"PALC22V10D(PALCE22V10)", k22V10, kErasable},
    {"PAL22V10G", k22V10},
    {"PAL22VP10G", k22VP10},
    {"PLDC20G10C", k20G10},
    {"PALCE16V8", k16V8Joined, kErasable},
    {"PALCE16V8(16R4)", k16V8Joined, kErasable},
    {"PALCE16V8(16R6)", k16V8Joined, kErasable},
    {"PALCE16V8(16R8)", k16V8Joined, kErasable},
    {"PALCE16V8(16L8)", k16V8Joined, kErasable},
    {"PALCE20V8", k20V8Joined, kErasable},
};

inline constexpr DeviceRecord kMmiSamsung[] = {
    {"PALC22V10H-25/35", k22V10},
};

// One part in two modes: the geometry is the same, and the index sent to the driver is what tells
// the modes apart.
inline constexpr DeviceRecord kTi[] = {
    {"TICPAL22V10Z(ZERO POWER MODE)", k22V10},
    {"TICPAL22V10Z(TURBO MODE)", k22V10},
};

inline constexpr DeviceRecord kIntel[] = {
    {"85C22V10", k85C22V10},
    {"iPLD22V10", k22V10},
};

// The first entry takes the 132-row geometry of INTEL's 85C22V10 and the second takes k22V10, so
// the similar names are no guide to the geometry.
inline constexpr DeviceRecord kAltera[] = {
    {"EP22V10EDC/ELC/EPC", k85C22V10},
    {"EP22V10LC/PC", k22V10},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"CYPRESS", kCypress},
    {"MMI,SAMSUNG", kMmiSamsung},
    {"TI", kTi},
    {"INTEL", kIntel},
    {"ALTERA", kAltera},
};
// clang-format on

inline constexpr int FuseMapSize = 6144;

// 17 + 1 + 2 + 2 + 2 types.
static_assert(CountTypes(kDeviceTable) == 24);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::zorvel
