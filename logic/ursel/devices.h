// Ursel's device table: GALs, 16V8 to 22V10.
#pragma once

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::ursel {

inline constexpr Driver kDriver{"ursel"};

// 32 * 64 = 2048 array fuses and 154 in the six sections make 2202.
inline constexpr Geometry k16VP8{.columns = 32, .rows = 64, .sections = {8, 64, 8, 64, 2, 8}};
static_assert(FuseCount(k16VP8) == 2202);

// Has the same sections as k16VP8; eight more columns over 64 rows add 512 fuses, from 2202 to
// 2714.
inline constexpr Geometry k20VP8{.columns = 40, .rows = 64, .sections = {8, 64, 8, 64, 2, 8}};
static_assert(FuseCount(k20VP8) == 2714);

inline constexpr Geometry k18V10{.columns = 36, .rows = 96, .sections = {20, 64}};
static_assert(FuseCount(k18V10) == 3540);

// LATTICE uses this geometry for its UES entry and k20RA10 for the one without, so each name has
// to keep its own geometry.
inline constexpr Geometry k20RA10WithUes{.columns = 40, .rows = 80, .sections = {10, 64}};
static_assert(FuseCount(k20RA10WithUes) == 3274);

inline constexpr Geometry k20XV10{.columns = 40, .rows = 40, .sections = {31, 40}};
static_assert(FuseCount(k20XV10) == 1671);

// GAL20VP8B is the one entry in this table that carries an adapter name; the others leave their
// traits at the defaults.
inline constexpr DeviceTraits kOnVP8Adapter{.AdaptorName = "GAL20VP8B adapter"};

inline constexpr DeviceRecord kLattice[] = {
    {"GAL16V8", k16V8},
    {"GAL20V8", k20V8},
    {"GAL16V8A/B/B-7/C/Z", k16V8},
    {"GAL20V8A/B/B-7/C/Z", k20V8},
    {"GAL22V10/B/C UES", k22V10WithUes},
    {"GAL22V10/B/C (no UES)", k22V10},
    {"GAL20RA10/B UES", k20RA10WithUes},
    {"GAL20RA10/B (no UES)", k20RA10},
    {"GAL18V10/B", k18V10},
    {"GAL20XV10/B", k20XV10},
    {"GAL16VP8B", k16VP8},
    {"GAL20VP8B", k20VP8, kOnVP8Adapter},
    {"GAL16LV8C/D/Z", k16V8},
    {"GAL20LV8C/D/Z", k20V8},
    {"GAL22LV10C/D/Z", k22V10WithUes},
};

// Several part names share one geometry, yet each entry keeps its place, because the driver is
// told the index and not the name.
inline constexpr DeviceRecord kSgsThomson[] = {
    {"GAL16V8/S", k16V8},
    {"GAL20V8/S", k20V8},
    {"GAL16V8A/AS/GAL16AS", k16V8},
    {"GAL20V8A/AS/GAL20AS", k20V8},
};

inline constexpr DeviceRecord kNs[] = {
    {"GAL16V8", k16V8},
    {"GAL20V8", k20V8},
    {"GAL16V8A/QS/GAL16V8-7/-10", k16V8},
    {"GAL20V8A/QS/GAL20V8-7/-10", k20V8},
    {"GAL22V10/B", k22V10WithUes},
    {"GAL20RA10", k20RA10WithUes},
};

inline constexpr DeviceRecord kVlsi[] = {
    {"VP16V8", k16V8},
    {"VP20V8", k20V8},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"LATTICE", kLattice},
    {"SGS-THOMSON", kSgsThomson},
    {"NS", kNs},
    {"VLSI", kVlsi},
};

inline constexpr int FuseMapSize = 6144;

// 15 + 4 + 6 + 2 types. The count catches an entry that was dropped or added by mistake, but not
// two that were swapped, which would send the driver the wrong index.
static_assert(CountTypes(kDeviceTable) == 27);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::ursel
