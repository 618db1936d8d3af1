// Orrin's device table: PEEL devices, PEEL153 to PEEL22CV10.
#pragma once

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::orrin {

inline constexpr Driver kDriver{"orrin"};

// A PLA's row is a term's AND fuses, then its OR fuses; the second array holds the control terms.
// The editor is as wide as there are terms.
inline constexpr Geometry kPEEL153{.columns = 46,
                                   .rows = 32,
                                   .second_array = {.columns = 36, .rows = 10},
                                   .sections = {10},
                                   .EditorRowWidth = 32};
static_assert(FuseCount(kPEEL153) == 1842);

inline constexpr Geometry kPEEL173{.columns = 54,
                                   .rows = 32,
                                   .second_array = {.columns = 44, .rows = 10},
                                   .sections = {10},
                                   .EditorRowWidth = 32};
static_assert(FuseCount(kPEEL173) == 2178);

inline constexpr Geometry kPEEL253{
    .columns = 56, .rows = 42, .sections = {10, 16}, .EditorRowWidth = 42};
static_assert(FuseCount(kPEEL253) == 2378);

inline constexpr Geometry kPEEL273{
    .columns = 64, .rows = 42, .sections = {10, 16}, .EditorRowWidth = 42};
static_assert(FuseCount(kPEEL273) == 2714);

inline constexpr Geometry k18CV8{.columns = 36, .rows = 74, .sections = {32}};
static_assert(FuseCount(k18CV8) == 2696);

inline constexpr Geometry k22CV8{.columns = 44, .rows = 74, .sections = {32, 1}};
static_assert(FuseCount(k22CV8) == 3289);

inline constexpr Geometry k22CV10Z{.columns = 44, .rows = 132, .sections = {40, 1, 24}};
static_assert(FuseCount(k22CV10Z) == 5873);

// clang-format off
inline constexpr DeviceRecord kIct[] = {
    {"PEEL153", kPEEL153},
    {"PEEL173", kPEEL173},
    {"PEEL253", kPEEL253},
    {"PEEL273", kPEEL273},
    {"PEEL18CV8", k18CV8},
    {"PEEL22CV10", k22V10},
    {"PEEL22CV10Z", k22CV10Z},
    {"PEEL22CV10A", k22V10},
    {"PEEL22CV10A+", k22CV10Z},
    {"PEEL22CV8", k22CV8},
};

inline constexpr DeviceRecord kAmiGould[] = {
    {"PEEL153", kPEEL153},
    {"PEEL173", kPEEL173},
    {"PEEL253", kPEEL253},
    {"PEEL273", kPEEL273},
    {"PEEL18CV8", k18CV8},
    {"PEEL22CV10", k22V10},
    {"PEEL22CV10Z", k22CV10Z},
    {"PEEL22CV10A", k22V10},
    {"PEEL22CV10A+", k22CV10Z},
};

inline constexpr DeviceRecord kHyundai[] = {
    {"HY18CV8", k18CV8},
};

inline constexpr DeviceRecord kPhilips[] = {
    {"PL22V10", k22V10},
};

inline constexpr DeviceRecord kNs[] = {
    {"GAL22CV10", k22V10},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"ICT", kIct},
    {"AMI,GOULD", kAmiGould},
    {"HYUNDAI", kHyundai},
    {"PHILIPS", kPhilips},
    {"NS", kNs},
};
// clang-format on

inline constexpr int FuseMapSize = 6144;

static_assert(CountTypes(kDeviceTable) == 22);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::orrin
