// Sorvin's device table: bipolar and CMOS PALs, 10H8 to 20X10.
#pragma once

#include <cstdint>

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::sorvin {

// No record below carries traits, so none names a driver of its own; this is the one for the whole
// table.
inline constexpr Driver kDriver{"sorvin"};

// With no sections and no second array, the count is just 32 x 16 = 512.
inline constexpr Geometry k16N8{.columns = 32, .rows = 16};
static_assert(FuseCount(k16N8) == 512);

inline constexpr Geometry k18N8{.columns = 36, .rows = 8, .sections = {8, 8}};
static_assert(FuseCount(k18N8) == 304);

// The small 20-pin PALs lie in an array of 32 columns and 64 rows.

inline constexpr std::uint8_t k10L8Rows[] = {0,  1,  8,  9,  16, 17, 24, 25,
                                             32, 33, 40, 41, 48, 49, 56, 57};
// Entry n of a map is the place in the array of the device's own column or row n. The 10L8 has the
// first two rows of each block of eight, so its row 5 is array row 17. The maps need 20 and 16
// entries, to match the geometry.
inline constexpr FuseLayoutMap k10L8Layout{
    .PhysColumns = 32, .PhysRows = 64, .ColumnMap = kColumnsOf10Inputs, .RowMap = k10L8Rows};
// Columns and rows are the device's own, while EditorRowWidth is the array's 32. The layout has to
// be declared before the geometry that reads its PhysColumns and keeps its address.
inline constexpr Geometry k10L8{
    .columns = 20, .rows = 16, .EditorRowWidth = k10L8Layout.PhysColumns, .layout = &k10L8Layout};
// 20 x 16 checks the dimensions alone; a wrong number in a map would not show here.
static_assert(FuseCount(k10L8) == 320);

// The blocks of eight at both ends, rows 0 to 7 and 56 to 63, are unused. Of the six others, the
// first and last give four rows and the rest two: 4 + 4 x 2 + 4 = 16.
inline constexpr std::uint8_t k12L6Rows[] = {8,  9,  10, 11, 16, 17, 24, 25,
                                             32, 33, 40, 41, 48, 49, 50, 51};
inline constexpr FuseLayoutMap k12L6Layout{
    .PhysColumns = 32, .PhysRows = 64, .ColumnMap = kColumnsOf12Inputs, .RowMap = k12L6Rows};
inline constexpr Geometry k12L6{
    .columns = 24, .rows = 16, .EditorRowWidth = k12L6Layout.PhysColumns, .layout = &k12L6Layout};
static_assert(FuseCount(k12L6) == 384);

// Four rows from each of the four middle blocks, so row 5 is array row 25.
inline constexpr std::uint8_t k14L4Rows[] = {16, 17, 18, 19, 24, 25, 26, 27,
                                             32, 33, 34, 35, 40, 41, 42, 43};
inline constexpr FuseLayoutMap k14L4Layout{
    .PhysColumns = 32, .PhysRows = 64, .ColumnMap = kColumnsOf14Inputs, .RowMap = k14L4Rows};
inline constexpr Geometry k14L4{
    .columns = 28, .rows = 16, .EditorRowWidth = k14L4Layout.PhysColumns, .layout = &k14L4Layout};
static_assert(FuseCount(k14L4) == 448);

// Rows 24 to 39 are the two middle blocks, whole, and no column is left out, so plain runs do for
// both maps.
inline constexpr FuseLayoutMap k16L2Layout{
    .PhysColumns = 32, .PhysRows = 64, .ColumnMap = kRun<0, 31>, .RowMap = kRun<24, 39>};
inline constexpr Geometry k16L2{
    .columns = 32, .rows = 16, .EditorRowWidth = k16L2Layout.PhysColumns, .layout = &k16L2Layout};
static_assert(FuseCount(k16L2) == 512);

// The 24-pin PALs lie in an array of 40 columns and 80 rows.

inline constexpr std::uint8_t k12L10Columns[] = {0,  1,  2,  3,  4,  5,  8,  9,  12, 13, 16, 17,
                                                 20, 21, 24, 25, 28, 29, 32, 33, 36, 37, 38, 39};
// Two rows from each of the ten blocks, 20 in all.
inline constexpr std::uint8_t k12L10Rows[] = {0,  1,  8,  9,  16, 17, 24, 25, 32, 33,
                                              40, 41, 48, 49, 56, 57, 64, 65, 72, 73};
// Of the 40 columns, 16 are skipped in pairs. The first pair is 6 and 7, so the device's column 6
// is array column 8.
inline constexpr FuseLayoutMap k12L10Layout{
    .PhysColumns = 40, .PhysRows = 80, .ColumnMap = k12L10Columns, .RowMap = k12L10Rows};
inline constexpr Geometry k12L10{
    .columns = 24, .rows = 20, .EditorRowWidth = k12L10Layout.PhysColumns, .layout = &k12L10Layout};
static_assert(FuseCount(k12L10) == 480);

// Twelve columns are skipped, in pairs from 10 and 11 to 30 and 31; column 10 is array column 12.
inline constexpr std::uint8_t k14L8Columns[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                12, 13, 16, 17, 20, 21, 24, 25, 28, 29,
                                                32, 33, 34, 35, 36, 37, 38, 39};
// The first and last of the ten blocks are unused. The next ones in, at 8 and 64, give four rows,
// and the six between them two: 4 + 12 + 4 = 20.
inline constexpr std::uint8_t k14L8Rows[] = {8,  9,  10, 11, 16, 17, 24, 25, 32, 33,
                                             40, 41, 48, 49, 56, 57, 64, 65, 66, 67};
inline constexpr FuseLayoutMap k14L8Layout{
    .PhysColumns = 40, .PhysRows = 80, .ColumnMap = k14L8Columns, .RowMap = k14L8Rows};
inline constexpr Geometry k14L8{
    .columns = 28, .rows = 20, .EditorRowWidth = k14L8Layout.PhysColumns, .layout = &k14L8Layout};
static_assert(FuseCount(k14L8) == 560);

// Eight columns are skipped, 14 and 15 first, 26 and 27 last.
inline constexpr std::uint8_t k16L6Columns[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10,
                                                11, 12, 13, 16, 17, 20, 21, 24, 25, 28, 29,
                                                30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
// The two middle blocks, at 32 and 40, give two rows each, and the four around them four: 4 + 16 =
// 20.
inline constexpr std::uint8_t k16L6Rows[] = {16, 17, 18, 19, 24, 25, 26, 27, 32, 33,
                                             40, 41, 48, 49, 50, 51, 56, 57, 58, 59};
inline constexpr FuseLayoutMap k16L6Layout{
    .PhysColumns = 40, .PhysRows = 80, .ColumnMap = k16L6Columns, .RowMap = k16L6Rows};
inline constexpr Geometry k16L6{
    .columns = 32, .rows = 20, .EditorRowWidth = k16L6Layout.PhysColumns, .layout = &k16L6Layout};
// The 20L2 comes to 640 as well, from 40 x 16, so the count doesn't tell the two apart.
static_assert(FuseCount(k16L6) == 640);

// Only 18, 19, 22 and 23 are skipped, so column 18 is array column 20.
inline constexpr std::uint8_t k18L4Columns[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                                12, 13, 14, 15, 16, 17, 20, 21, 24, 25, 26, 27,
                                                28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
// Six rows at 24, four at 32, four at 40 and six at 48. Row 6 is therefore array row 32, not 30.
inline constexpr std::uint8_t k18L4Rows[] = {24, 25, 26, 27, 28, 29, 32, 33, 34, 35,
                                             40, 41, 42, 43, 48, 49, 50, 51, 52, 53};
inline constexpr FuseLayoutMap k18L4Layout{
    .PhysColumns = 40, .PhysRows = 80, .ColumnMap = k18L4Columns, .RowMap = k18L4Rows};
inline constexpr Geometry k18L4{
    .columns = 36, .rows = 20, .EditorRowWidth = k18L4Layout.PhysColumns, .layout = &k18L4Layout};
static_assert(FuseCount(k18L4) == 720);

// The two middle blocks of the ten, whole. That makes 16 rows, where the 12L10, 14L8, 16L6 and
// 18L4 have 20.
inline constexpr FuseLayoutMap k20L2Layout{
    .PhysColumns = 40, .PhysRows = 80, .ColumnMap = kRun<0, 39>, .RowMap = kRun<32, 47>};
inline constexpr Geometry k20L2{
    .columns = 40, .rows = 16, .EditorRowWidth = k20L2Layout.PhysColumns, .layout = &k20L2Layout};
static_assert(FuseCount(k20L2) == 640);

// Eight whole blocks; the first and last of the ten stay unused. The device's row 0 is array row
// 8, so the two numbers always differ by 8.
inline constexpr FuseLayoutMap k20L8Layout{
    .PhysColumns = 40, .PhysRows = 80, .ColumnMap = kRun<0, 39>, .RowMap = kRun<8, 71>};
inline constexpr Geometry k20L8{
    .columns = 40, .rows = 64, .EditorRowWidth = k20L8Layout.PhysColumns, .layout = &k20L8Layout};
static_assert(FuseCount(k20L8) == 2560);

// Four rows from each of the ten blocks. Row n is at 8 x (n / 4) + n % 4, in whole numbers: row 5
// is array row 9, and row 39 is array row 75.
inline constexpr std::uint8_t k20L10Rows[] = {
    0,  1,  2,  3,  8,  9,  10, 11, 16, 17, 18, 19, 24, 25, 26, 27, 32, 33, 34, 35,
    40, 41, 42, 43, 48, 49, 50, 51, 56, 57, 58, 59, 64, 65, 66, 67, 72, 73, 74, 75};
inline constexpr FuseLayoutMap k20L10Layout{
    .PhysColumns = 40, .PhysRows = 80, .ColumnMap = kRun<0, 39>, .RowMap = k20L10Rows};
inline constexpr Geometry k20L10{
    .columns = 40, .rows = 40, .EditorRowWidth = k20L10Layout.PhysColumns, .layout = &k20L10Layout};
static_assert(FuseCount(k20L10) == 1600);

// clang-format off
inline constexpr DeviceRecord kMmi[] = {
    {"10H8/-2", k10L8},
    {"10L8/-2", k10L8},
    {"12H6/-2", k12L6},
    {"12L6/-2", k12L6},
    {"14H4/-2", k14L4},
    {"14L4/-2", k14L4},
    {"16H2/-2", k16L2},
    {"16L2/-2", k16L2},
    {"16C1/-2", k16L2},
    {"16L8/B-2/B-4/A/A-2/A-4", k16L8},
    {"16R8/B-2/B-4/A/A-2/A-4", k16L8},
    {"16R6/B-2/B-4/A/A-2/A-4", k16L8},
    {"16R4/B-2/B-4/A/A-2/A-4", k16L8},
    {"16L8D/B", k16L8},
    {"16R8D/B", k16L8},
    {"16R6D/B", k16L8},
    {"16R4D/B", k16L8},
    {"C16L8Z-35", k16L8},
    {"C16R8Z-35", k16L8},
    {"C16R6Z-35", k16L8},
    {"C16R4Z-35", k16L8},
    {"16X4", k16L8},
    {"12L10", k12L10},
    {"14L8", k14L8},
    {"16L6", k16L6},
    {"18L4", k18L4},
    {"20L2", k20L2},
    {"20C1", k20L2},
    {"20L10/A", k20L10},
    {"20X10/A", k20L10},
    {"20X8/A", k20L10},
    {"20X4/A", k20L10},
    {"20L8B/B-2/A/A-2/D", k20L8},
    {"20R8B/B-2/A/A-2/D", k20L8},
    {"20R6B/B-2/A/A-2/D", k20L8},
    {"20R4B/B-2/A/A-2/D", k20L8},
    {"20L8-10", k20L8},
    {"20R8-10", k20L8},
    {"20R6-10", k20L8},
    {"20R4-10", k20L8},
    {"C20L8Z", k20L8},
    {"C20R8Z", k20L8},
    {"C20R6Z", k20L8},
    {"C20R4Z", k20L8},
};

// One geometry can serve several types: the 10H8 and 10L8 both have k10L8, and the 16C1 has that
// of the 16L2. Such records can't be merged, as each has its own index.
inline constexpr DeviceRecord kNs[] = {
    {"10H8/A/A2", k10L8},
    {"10L8/A/A2", k10L8},
    {"12H6/A/A2", k12L6},
    {"12L6/A/A2", k12L6},
    {"14H4/A/A2", k14L4},
    {"14L4/A/A2", k14L4},
    {"16H2/A/A2", k16L2},
    {"16L2/A/A2", k16L2},
    {"16C1/A/A2", k16L2},
    {"16L8/A/A2/B/B2", k16L8},
    {"16R8/A/A2/B/B2", k16L8},
    {"16R6/A/A2/B/B2", k16L8},
    {"16R4/A/A2/B/B2", k16L8},
    {"12L10/A", k12L10},
    {"14L8/A", k14L8},
    {"16L6/A", k16L6},
    {"18L4/A", k18L4},
    {"20L2/A", k20L2},
    {"20C1/A", k20L2},
    {"20L10/A", k20L10},
    {"20X10/A", k20L10},
    {"20X8/A", k20L10},
    {"20X4/A", k20L10},
    {"20L8A/B", k20L8},
    {"20R8A/B", k20L8},
    {"20R6A/B", k20L8},
    {"20R4A/B", k20L8},
};

// The list isn't grouped by family: the 16L8-5 is at 24, counted from 0, after the 20X4. Sorting
// it would change the indexes.
inline constexpr DeviceRecord kTi[] = {
    {"16L8-12/-15/-25", k16L8},
    {"16R8-12/-15/-25", k16L8},
    {"16R6-12/-15/-25", k16L8},
    {"16R4-12/-15/-25", k16L8},
    {"16L8-10", k16L8},
    {"16R8-10", k16L8},
    {"16R6-10", k16L8},
    {"16R4-10", k16L8},
    {"16L8-7/H-15", k16L8},
    {"16R8-7/H-15", k16L8},
    {"16R6-7/H-15", k16L8},
    {"16R4-7/H-15", k16L8},
    {"20L8-7/-10", k20L8},
    {"20R8-7/-10", k20L8},
    {"20R6-7/-10", k20L8},
    {"20R4-7/-10", k20L8},
    {"20L8-15/-25", k20L8},
    {"20R8-15/-25", k20L8},
    {"20R6-15/-25", k20L8},
    {"20R4-15/-25", k20L8},
    {"20L10", k20L10},
    {"20X10", k20L10},
    {"20X8", k20L10},
    {"20X4", k20L10},
    {"16L8-5", k16L8},
    {"16R8-5", k16L8},
    {"16R6-5", k16L8},
    {"16R4-5", k16L8},
    {"20L8-5", k20L8},
    {"20R8-5", k20L8},
    {"20R6-5", k20L8},
    {"20R4-5", k20L8},
    {"TIBPAD16N8-7", k16N8},
    {"TIBPAD18N8-6", k18N8},
};

inline constexpr DeviceRecord kAmd[] = {
    {"AmPAL16L8/B/AL/A/Q/L", k16L8},
    {"AmPAL16R8/B/AL/A/Q/L", k16L8},
    {"AmPAL16R6/B/AL/A/Q/L", k16L8},
    {"AmPAL16R4/B/AL/A/Q/L", k16L8},
    {"16L8-5/-7/H-10/(D/2)", k16L8},
    {"16R8-5/-7/H-10/(D/2)", k16L8},
    {"16R6-5/-7/H-10/(D/2)", k16L8},
    {"16R4-5/-7/H-10/(D/2)", k16L8},
    {"20L8-5/-7/(-10/2)", k20L8},
    {"20R8-5/-7/(-10/2)", k20L8},
    {"20R6-5/-7/(-10/2)", k20L8},
    {"20R4-5/-7/(-10/2)", k20L8},
    {"AmPAL20L10B/-20/AL", k20L10},
    {"16L8-4", k16L8},
    {"16R8-4", k16L8},
    {"16R6-4", k16L8},
    {"16R4-4", k16L8},
    {"20L8-4", k20L8},
    {"20R8-4", k20L8},
    {"20R6-4", k20L8},
    {"20R4-4", k20L8},
};

inline constexpr DeviceRecord kCypress[] = {
    {"PALC16L8", k16L8},
    {"PALC16R8", k16L8},
    {"PALC16R6", k16L8},
    {"PALC16R4", k16L8},
    {"PAL16L8-5/-7/B", k16L8},
    {"PAL16R8-5/-7/B", k16L8},
    {"PAL16R6-5/-7/B", k16L8},
    {"PAL16R4-5/-7/B", k16L8},
};

// Here the registered types run R4, R6, R8, the reverse of the Cypress and Samsung lists. Index 1
// is the PLUS16R4D, so bringing the order into line with theirs would have the driver take one
// type for another.
inline constexpr DeviceRecord kPhilips[] = {
    {"PLUS16L8D/-7", k16L8},
    {"PLUS16R4D/-7", k16L8},
    {"PLUS16R6D/-7", k16L8},
    {"PLUS16R8D/-7", k16L8},
    {"PLUS20L8D/-7", k20L8},
    {"PLUS20R4D/-7", k20L8},
    {"PLUS20R6D/-7", k20L8},
    {"PLUS20R8D/-7", k20L8},
    {"PHD16N8-5", k16N8},
};

inline constexpr DeviceRecord kSamsung[] = {
    {"CPL16L8", k16L8},
    {"CPL16R8", k16L8},
    {"CPL16R6", k16L8},
    {"CPL16R4", k16L8},
    {"CPL20L8", k20L8},
    {"CPL20R8", k20L8},
    {"CPL20R6", k20L8},
    {"CPL20R4", k20L8},
    {"CPL20L10", k20L10},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"MMI PAL", kMmi},
    {"NS DMPAL A/B", kNs},
    {"TI TIBPAL", kTi},
    {"AMD PAL", kAmd},
    {"CYPRESS PAL", kCypress},
    {"PHILIPS", kPhilips},
    {"SAMSUNG CPL", kSamsung},
};
// clang-format on

inline constexpr int FuseMapSize = 6144;

// 44 + 27 + 34 + 21 + 8 + 9 + 9 = 152. This notices a type lost or added, but not two exchanged.
static_assert(CountTypes(kDeviceTable) == 152);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::sorvin
