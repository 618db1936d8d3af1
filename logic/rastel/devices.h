// Rastel's device table: PALCE devices.
#pragma once

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::rastel {

inline constexpr Driver kDriver{"rastel"};

// The array has 32 x 64 = 2048 fuses, and the nine sections add 178.
inline constexpr Geometry k16V8HD{
    .columns = 32, .rows = 64, .sections = {8, 64, 8, 64, 2, 8, 8, 8, 8}};
static_assert(FuseCount(k16V8HD) == 2226);

// 58 x 188 = 10904, and 136 more make 11040, the most of the geometries defined here.
inline constexpr Geometry k29M16{.columns = 58, .rows = 188, .sections = {136}};
static_assert(FuseCount(k29M16) == 11040);

inline constexpr Geometry k29MA16{.columns = 58, .rows = 178, .sections = {136}};
static_assert(FuseCount(k29MA16) == 10460);

inline constexpr Geometry kPALCE610{.columns = 40, .rows = 160, .sections = {82}};
static_assert(FuseCount(kPALCE610) == 6482);

// Types that differ only in name must stay separate and in place: the PALCE22V10H(Q) and its /4
// and /5 forms all have k22V10, but are at 3, 8 and 9, counted from 0. A new type goes at the end.
inline constexpr DeviceRecord kAmd[] = {
    {"PALCE16V8H(Q)/4(5)/PALLV16V8", k16V8},
    {"PALCE16V8Z/PALLV16V8Z", k16V8},
    {"PALCE20V8H(Q)", k20V8},
    {"PALCE22V10H(Q)", k22V10},
    {"PALCE22V10Z/PALLV22V10Z", k22V10},
    {"PALCE610H", kPALCE610},
    {"PALCE29M16H/4", k29M16},
    {"PALCE29MA16H/4", k29MA16},
    {"PALCE22V10H(Q)/4", k22V10},
    {"PALCE22V10H(Q)/5/PALLV22V10", k22V10},
    {"PALCE16V8HD", k16V8HD},
    {"PALCE20RA10H(Q)/4", k20RA10},
    {"PALCE20V8H(Q)/4(5)", k20V8},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"AMD", kAmd},
};

// This is 11 x 1024, which leaves 224 beyond the 29M16.
inline constexpr int FuseMapSize = 11264;

static_assert(CountTypes(kDeviceTable) == 13);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::rastel
