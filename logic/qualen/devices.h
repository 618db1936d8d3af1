// Qualen's device table: registered and small PALs.
#pragma once

#include <cstdint>

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::qualen {

// The traits in this table name no driver, since the program's definition gives this one for all
// the types.
inline constexpr Driver kDriver{"qualen"};

inline constexpr Geometry k16P8{.columns = 32, .rows = 64, .sections = {8}};
static_assert(FuseCount(k16P8) == 2056);

// The array is that of the 16P8, 2048 fuses, but with 24 extras instead of 8.
inline constexpr Geometry k16P8B{.columns = 32, .rows = 64, .sections = {24}};
static_assert(FuseCount(k16P8B) == 2072);

// Ricoh's small PALs lie in the 16P8B's array, of which they have four rows in every eight.
inline constexpr std::uint8_t kSmallPalRows[] = {0,  1,  2,  3,  8,  9,  10, 11, 16, 17, 18,
                                                 19, 24, 25, 26, 27, 32, 33, 34, 35, 40, 41,
                                                 42, 43, 48, 49, 50, 51, 56, 57, 58, 59};

// Each map leads from the device's own numbers to places in the array: entry 5 of kSmallPalRows is
// 9, so row 5 of the 10P8B lies in array row 9. The maps therefore need as many entries as the
// geometry has columns, rows and extras, here 20, 32 and 24.
inline constexpr FuseLayoutMap k10P8BLayout{.PhysColumns = 32,
                                            .PhysRows = 64,
                                            .PhysExtras = 24,
                                            .ColumnMap = kColumnsOf10Inputs,
                                            .RowMap = kSmallPalRows,
                                            .ExtraMap = kRun<0, 23>};
// The editor takes the array's 32 columns, not the device's 20. The layout has to come first, as
// its PhysColumns is read here, and its address stays good because it is a constant of namespace
// scope.
inline constexpr Geometry k10P8B{.columns = 20,
                                 .rows = 32,
                                 .sections = {24},
                                 .EditorRowWidth = k10P8BLayout.PhysColumns,
                                 .layout = &k10P8BLayout};
// 20 x 32 + 24: only the device's own fuses count, not the 2072 places of the array.
static_assert(FuseCount(k10P8B) == 664);

// The 18 extras sit in the middle of the 24 places: extra 0 is at place 3 and extra 17 at place
// 20, with three places unused at either end.
inline constexpr FuseLayoutMap k12P6BLayout{.PhysColumns = 32,
                                            .PhysRows = 64,
                                            .PhysExtras = 24,
                                            .ColumnMap = kColumnsOf12Inputs,
                                            .RowMap = kSmallPalRows,
                                            .ExtraMap = kRun<3, 20>};
inline constexpr Geometry k12P6B{.columns = 24,
                                 .rows = 32,
                                 .sections = {18},
                                 .EditorRowWidth = k12P6BLayout.PhysColumns,
                                 .layout = &k12P6BLayout};
static_assert(FuseCount(k12P6B) == 786);

// Twelve extras, at places 6 to 17, leave six unused at either end.
inline constexpr FuseLayoutMap k14P4BLayout{.PhysColumns = 32,
                                            .PhysRows = 64,
                                            .PhysExtras = 24,
                                            .ColumnMap = kColumnsOf14Inputs,
                                            .RowMap = kSmallPalRows,
                                            .ExtraMap = kRun<6, 17>};
inline constexpr Geometry k14P4B{.columns = 28,
                                 .rows = 32,
                                 .sections = {12},
                                 .EditorRowWidth = k14P4BLayout.PhysColumns,
                                 .layout = &k14P4BLayout};
static_assert(FuseCount(k14P4B) == 908);

// All 32 columns are in use, so a plain run does for them. The six extras lie at places 9 to 14,
// and the rows are still those of kSmallPalRows.
inline constexpr FuseLayoutMap k16P2BLayout{.PhysColumns = 32,
                                            .PhysRows = 64,
                                            .PhysExtras = 24,
                                            .ColumnMap = kRun<0, 31>,
                                            .RowMap = kSmallPalRows,
                                            .ExtraMap = kRun<9, 14>};
inline constexpr Geometry k16P2B{.columns = 32,
                                 .rows = 32,
                                 .sections = {6},
                                 .EditorRowWidth = k16P2BLayout.PhysColumns,
                                 .layout = &k16P2BLayout};
static_assert(FuseCount(k16P2B) == 1030);

// Used for the SEEQ type alone. The fields that these two constants don't name keep the defaults
// of DeviceTraits.
inline constexpr DeviceTraits kErasable{.Erasable = true};
inline constexpr DeviceTraits kNoSecurity{.SecurityFlag = false};

// clang-format off
inline constexpr DeviceRecord kNs[] = {
    {"16RA8", k16P8},
    {"20RA10", k20RA10},
};

// Five of these types share k16P8 and look alike but for their names. Their places in the list
// tell the driver which is meant.
inline constexpr DeviceRecord kMmi[] = {
    {"16P8", k16P8},
    {"16RP8", k16P8},
    {"16RP6", k16P8},
    {"16RP4", k16P8},
    {"16RA8", k16P8},
    {"20RA10", k20RA10},
};

inline constexpr DeviceRecord kSeeq[] = {
    {"PQ20RA10Z-45", k20RA10, kErasable},
};

inline constexpr DeviceRecord kRicoh[] = {
    {"16P8B", k16P8B},
    {"16RP8B", k16P8B},
    {"16RP6B", k16P8B},
    {"16RP4B", k16P8B},
    {"10P8B", k10P8B},
    {"12P6B", k12P6B},
    {"14P4B", k14P4B},
    {"16P2B", k16P2B},
};

inline constexpr DeviceRecord kTi[] = {
    {"TIB82S167", k82S167, kNoSecurity},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"NS", kNs},
    {"MMI", kMmi},
    {"SEEQ", kSeeq},
    {"RICOH", kRicoh},
    {"TI", kTi},
};
// clang-format on

inline constexpr int FuseMapSize = 4096;

// 2 + 6 + 1 + 8 + 1, in the order of the table.
static_assert(CountTypes(kDeviceTable) == 18);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::qualen
