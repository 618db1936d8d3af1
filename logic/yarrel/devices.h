// Yarrel's device table: 22V10, V750 and flash PALs.
#pragma once

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::yarrel {

inline constexpr Driver kDriver{"yarrel"};

// The four 20RP geometries share 41 columns and 10 section fuses. Each step from here to k20RP10
// loses two rows, or 82 fuses: 3536, 3454, 3372, 3290.
inline constexpr Geometry k20RP4{.columns = 41, .rows = 86, .sections = {10}};
static_assert(FuseCount(k20RP4) == 3536);

inline constexpr Geometry k20RP6{.columns = 41, .rows = 84, .sections = {10}};
static_assert(FuseCount(k20RP6) == 3454);

inline constexpr Geometry k20RP8{.columns = 41, .rows = 82, .sections = {10}};
static_assert(FuseCount(k20RP8) == 3372);

inline constexpr Geometry k20RP10{.columns = 41, .rows = 80, .sections = {10}};
static_assert(FuseCount(k20RP10) == 3290);

inline constexpr Geometry k22P10{.columns = 44, .rows = 90, .sections = {10}};
static_assert(FuseCount(k22P10) == 3970);

// 84 * 171 = 14364 array fuses, and the section brings them to 14394.
inline constexpr Geometry kV750{.columns = 84, .rows = 171, .sections = {30}};
static_assert(FuseCount(kV750) == 14394);

// The same array as kV750 with 41 more section fuses. At 14435 it is the largest geometry defined
// here, so FuseMapSize can't go below that.
inline constexpr Geometry kV750B{.columns = 84, .rows = 171, .sections = {71}};
static_assert(FuseCount(kV750B) == 14435);

// 110 * 97 = 10670 array fuses plus 10.
inline constexpr Geometry kPLS506{.columns = 110, .rows = 97, .sections = {10}};
static_assert(FuseCount(kPLS506) == 10680);

inline constexpr Geometry kPSG507{.columns = 92, .rows = 80, .sections = {10}};
static_assert(FuseCount(kPSG507) == 7370);

// Erasability is marked per entry, as the program's definition has Erasing::kSome. An entry
// without this trait keeps the default.
inline constexpr DeviceTraits kErasable{.Erasable = true};
// Used by both TI entries, which switch the security flag off; the other entries don't touch it.
inline constexpr DeviceTraits kNoSecurity{.SecurityFlag = false};

// clang-format off
inline constexpr DeviceRecord kAmd[] = {
    {"AmPAL22V10/A/-15/-20", k22V10},
    {"PAL22V10-7/-10/-15", k22V10},
    {"AmPAL22P10", k22P10},
    {"AmPAL20RP4", k20RP4},
    {"AmPAL20RP6", k20RP6},
    {"AmPAL20RP8", k20RP8},
    {"AmPAL20RP10", k20RP10},
};

// The order follows the driver's indexes and not the geometry: AT22V10B, at index 10, stands
// between the ATF16V8B and ATF20V8B variants. Entries such as ATF16V8B(16R4) and ATF16V8B(16R6)
// have the same geometry and traits, so the index is what tells them apart for the driver, and
// they can't be merged.
inline constexpr DeviceRecord kAtmel[] = {
    {"AT22V10/LV10/L", k22V10},
    {"ATV750/L", kV750},
    {"ATV750B/BL/BQ/BQL", kV750B},
    {"ATF22V10B/BL/BQ/BQL", k22V10WithUes, kErasable},
    {"ATF20V8B/BL/BQ/BQL", k20V8Joined, kErasable},
    {"ATF16V8B/BL/BQ/BQL", k16V8Joined, kErasable},
    {"ATF16V8B(16R4)", k16V8Joined, kErasable},
    {"ATF16V8B(16R6)", k16V8Joined, kErasable},
    {"ATF16V8B(16R8)", k16V8Joined, kErasable},
    {"ATF16V8B(16L8)", k16V8Joined, kErasable},
    {"AT22V10B", k22V10},
    {"ATF20V8B(20R4)", k20V8Joined, kErasable},
    {"ATF20V8B(20R6)", k20V8Joined, kErasable},
    {"ATF20V8B(20R8)", k20V8Joined, kErasable},
    {"ATF20V8B(20RP4)", k20V8Joined, kErasable},
    {"ATF20V8B(20RP6)", k20V8Joined, kErasable},
    {"ATF20V8B(20RP8)", k20V8Joined, kErasable},
    {"ATF20V8B(20L8)", k20V8Joined, kErasable},
    {"ATF16V8C", k16V8Joined, kErasable},
    {"ATF16V8CZ", k16V8Joined, kErasable},
    {"ATF16V8CEXT", k16V8Joined, kErasable},
};

inline constexpr DeviceRecord kTi[] = {
    {"TIBFPLS506", kPLS506, kNoSecurity},
    {"TIBPSG507", kPSG507, kNoSecurity},
};

// Reuses kV750 and k22V10 unchanged, so a correction to either geometry reaches the AMD or ATMEL
// entries as well.
inline constexpr DeviceRecord kPhilips[] = {
    {"PLV750", kV750},
    {"ABT(PLQ)22V10", k22V10},
    {"LVT(P3Q)22V10", k22V10},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"AMD", kAmd},
    {"ATMEL", kAtmel},
    {"TI", kTi},
    {"PHILIPS", kPhilips},
};
// clang-format on

inline constexpr int FuseMapSize = 15000;

// 7 + 21 + 2 + 3 types. Swapped entries pass this check unnoticed, so it doesn't replace care with
// the order.
static_assert(CountTypes(kDeviceTable) == 33);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::yarrel
