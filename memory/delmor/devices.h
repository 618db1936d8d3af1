// Delmor's device table: flash memories and large EEPROMs.
#pragma once

#include <iterator>

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::delmor {

// Parts that are erased as a whole before they are programmed.
inline constexpr DeviceTraits kBmi29LV{.driver = {"delmor-bmi-29lv", 21}, .EraseFlag = true};
// A driver is given by a name and a number. No two different drivers in this table share a number,
// and a new one has to keep to that.
inline constexpr DeviceTraits kCatalyst28F010{.driver = {"delmor-catalyst-28f010", 30},
                                              .EraseFlag = true};
// Same flags as the plain 28F010; only the driver differs, so a row with the wrong one of the two
// would still compile.
inline constexpr DeviceTraits kCatalyst28F010V5{.driver = {"delmor-catalyst-28f010v5", 31},
                                                .EraseFlag = true};
inline constexpr DeviceTraits kCatalyst28F020{.driver = {"delmor-catalyst-28f020", 32},
                                              .EraseFlag = true};
inline constexpr DeviceTraits kCatalyst28F512{.driver = {"delmor-catalyst-28f512", 33},
                                              .EraseFlag = true};
inline constexpr DeviceTraits kCatalyst28F512V5{.driver = {"delmor-catalyst-28f512v5", 34},
                                                .EraseFlag = true};
// Used for the two M28V parts of SGS-Thomson, whose M28F parts of the same sizes use k28F or
// k28FA.
inline constexpr DeviceTraits k28V{.driver = {"delmor-28v", 40}, .EraseFlag = true};
inline constexpr DeviceTraits kMxic28F{.driver = {"delmor-mxic-28f", 41}, .EraseFlag = true};
// The three 27E sizes each have their own driver, so a row's capacity and traits must be changed
// together.
inline constexpr DeviceTraits kWinbond27E010{.driver = {"delmor-27e010", 60}, .EraseFlag = true};
inline constexpr DeviceTraits kWinbond27E257{.driver = {"delmor-27e257", 61}, .EraseFlag = true};
inline constexpr DeviceTraits kWinbond27E512{.driver = {"delmor-27e512", 62}, .EraseFlag = true};
// The most widely shared set: parts of eleven manufacturers point to it, so a change here reaches
// far beyond AMD.
inline constexpr DeviceTraits k28F{.driver = {"delmor-28f", 80}, .EraseFlag = true};
// An A at the end of a part's name does not settle the choice. A28F512A uses this set, while
// A28F256A and S28F512A use k28F, so go by the row.
inline constexpr DeviceTraits k28FA{.driver = {"delmor-28f-a", 81}, .EraseFlag = true};
// The B and T parts have their small boot sectors at opposite ends of the memory, and each has a
// driver of its own.
inline constexpr DeviceTraits k29F002Bottom{
    .driver = {"delmor-29f002-bottom", 82}, .EraseFlag = true, .ProtectFlag = true};
inline constexpr DeviceTraits k29F002Top{
    .driver = {"delmor-29f002-top", 83}, .EraseFlag = true, .ProtectFlag = true};
// Like the two 29F002 sets, this one carries both flags: the part is erased first and also has
// protection. Motorola's 29F010 shares it with AMD's.
inline constexpr DeviceTraits k29F010{
    .driver = {"delmor-29f010", 84}, .EraseFlag = true, .ProtectFlag = true};

// Byte-alterable parts, which need no erasing.
inline constexpr DeviceTraits kAtmel28C040{.driver = {"delmor-28c040", 10}, .ProtectFlag = true};
// Serves the AT28C parts up to 256_K and all three AT28MC parts. AT28C040 has a separate driver,
// though AT28MC040 of the same size is served here.
inline constexpr DeviceTraits kAtmel28C{.driver = {"delmor-28c", 11}, .ProtectFlag = true};
inline constexpr DeviceTraits kAtmel29C1024{.driver = {"delmor-29c1024", 12}, .ProtectFlag = true};
// The 29C parts are split by size: 64_K and 128_K belong here, 256_K and 512_K to kAtmel29CLarge.
// The 29LV parts are split at the same point.
inline constexpr DeviceTraits kAtmel29C{.driver = {"delmor-29c010", 15}, .ProtectFlag = true};
inline constexpr DeviceTraits kAtmel29CLarge{.driver = {"delmor-29c020", 16}, .ProtectFlag = true};
inline constexpr DeviceTraits kAtmel29LV{.driver = {"delmor-29lv010", 18}, .ProtectFlag = true};
inline constexpr DeviceTraits kAtmel29LVLarge{.driver = {"delmor-29lv020", 19},
                                              .ProtectFlag = true};
// The only Atmel set that leaves ProtectFlag at its default.
inline constexpr DeviceTraits kAtmel29LV1024{.driver = {"delmor-29lv1024", 20}};
// The EE, LE and VE families have equal flags and differ in the driver alone.
inline constexpr DeviceTraits kSst29EE{.driver = {"delmor-sst-29ee", 43}, .ProtectFlag = true};
inline constexpr DeviceTraits kSst29LE{.driver = {"delmor-sst-29le", 44}, .ProtectFlag = true};
inline constexpr DeviceTraits kSst29VE{.driver = {"delmor-sst-29ve", 45}, .ProtectFlag = true};
inline constexpr DeviceTraits kWinbond29EE{.driver = {"delmor-winbond-29ee", 63},
                                           .ProtectFlag = true};

// Borrows the driver of kBmi29LV but not its EraseFlag, so it is no substitute for that set in a
// real row.
inline constexpr DeviceTraits kAlliancePlaceholder{.driver = kBmi29LV.driver};

// clang-format off
inline constexpr DeviceRecord kAmd[] = {
    {"AM28F256 ", 32_K, k28F},
    {"AM28F512 ", 64_K, k28F},
    {"AM28F010 ", 128_K, k28F},
    {"AM28F020 ", 256_K, k28F},
    {"AM28F256A", 32_K, k28FA},
    {"AM28F512A", 64_K, k28FA},
    {"AM28F010A", 128_K, k28FA},
    {"AM28F020A", 256_K, k28FA},
    {"AM29F010 ", 128_K, k29F010},
    {"AM29F002T", 256_K, k29F002Top},
    {"AM29F002B", 256_K, k29F002Bottom},
};

// Part numbers count bits and the sizes count bytes: AT29C512 holds 512 Kbit, which is 64_K, and
// AT29C010 holds 1 Mbit, which is 128_K. AT29C1024 is also a 1 Mbit part, so it has 128_K as well.
inline constexpr DeviceRecord kAtmel[] = {
    {"AT28C010 ", 128_K, kAtmel28C},
    {"AT28C020 ", 256_K, kAtmel28C},
    {"AT28C040 ", 512_K, kAtmel28C040},
    {"AT28MC010", 128_K, kAtmel28C},
    {"AT28MC020", 256_K, kAtmel28C},
    {"AT28MC040", 512_K, kAtmel28C},
    {"AT29C512", 64_K, kAtmel29C},
    {"AT29C010", 128_K, kAtmel29C},
    {"AT29C010A", 128_K, kAtmel29C},
    {"AT29LV512", 64_K, kAtmel29LV},
    {"AT29LV010A", 128_K, kAtmel29LV},
    {"AT29C020", 256_K, kAtmel29CLarge},
    {"AT29C040A", 512_K, kAtmel29CLarge},
    {"AT29LV020", 256_K, kAtmel29LVLarge},
    {"AT29LV040A", 512_K, kAtmel29LVLarge},
    {"AT29C1024", 128_K, kAtmel29C1024},
    {"AT29LV1024", 128_K, kAtmel29LV1024},
};

// An array needs at least one element, so a maker without parts gets a dummy row. Its TypeCount of
// 0 in kDeviceTable keeps that row out of the count.
inline constexpr DeviceRecord kAlliance[] = {
    {"---------", 128_K, kAlliancePlaceholder},
};

inline constexpr DeviceRecord kBmi[] = {
    {"BM29LV010", 128_K, kBmi29LV},
};

// The row that is not offered has to stay last, because kDeviceTable leaves it out by counting one
// row fewer. A part added below it would be left out in its place, and CAT28F020I would be
// counted.
inline constexpr DeviceRecord kCatalyst[] = {
    {"CAT28F512   ", 64_K, kCatalyst28F512},
    {"CAT28F512I  ", 64_K, kCatalyst28F512},
    {"CAT28F512V5 ", 64_K, kCatalyst28F512V5},
    {"CAT28F512V5I", 64_K, kCatalyst28F512V5},
    {"CAT28F010   ", 128_K, kCatalyst28F010},
    {"CAT28F010I  ", 128_K, kCatalyst28F010},
    {"CAT28F010V5 ", 128_K, kCatalyst28F010V5},
    {"CAT28F010V5I", 128_K, kCatalyst28F010V5},
    {"CAT28F020   ", 256_K, kCatalyst28F020},
    // Not offered.
    {"CAT28F020I  ", 256_K, kCatalyst28F020},
};

inline constexpr DeviceRecord kExel[] = {
    {"XL28F010", 128_K, k28F},
    {"XL28F020", 256_K, k28F},
};

// Uses the Catalyst driver for a 28F010, where most other makers' parts of that name use k28F.
inline constexpr DeviceRecord kFujitsu[] = {
    {"28F010", 128_K, kCatalyst28F010},
};

// A dummy row as in kAlliance, here with a set that real Catalyst parts use.
inline constexpr DeviceRecord kHitachi[] = {
    {"---------", 128_K, kCatalyst28F010},
};

inline constexpr DeviceRecord kIntel[] = {
    {"A28F256", 32_K, k28F},
    {"A28F256A", 32_K, k28F},
    {"A28F512", 64_K, k28F},
    {"A28F512A", 64_K, k28FA},
    {"A28F010", 128_K, k28F},
    {"A28F010A", 128_K, k28FA},
    {"A28F020", 256_K, k28F},
    {"A28F020A", 256_K, k28FA},
};

inline constexpr DeviceRecord kIssi[] = {
    {"IS28F010 ", 128_K, k28F},
    {"IS28F020 ", 256_K, k28F},
};

inline constexpr DeviceRecord kMitsubishi[] = {
    {"M5M28F101", 128_K, k28F},
};

inline constexpr DeviceRecord kMotorola[] = {
    {"29F010", 128_K, k29F010},
};

// The suffixes C and P change only the name; all four parts share one driver, whatever their size.
inline constexpr DeviceRecord kMxic[] = {
    {"MX28F1000", 128_K, kMxic28F},
    {"MX28F1000C", 128_K, kMxic28F},
    {"MX28F1000P", 128_K, kMxic28F},
    {"MX28F2000", 256_K, kMxic28F},
};

inline constexpr DeviceRecord kOki[] = {
    {"MSM28F101", 128_K, k28F},
};

inline constexpr DeviceRecord kPhilips[] = {
    {"28F512", 64_K, k28F},
    {"28F010", 128_K, k28F},
};

// The last digit of the part number is not part of the size: M28F101 is a 1 Mbit part of 128_K and
// M28F201 a 2 Mbit part of 256_K.
inline constexpr DeviceRecord kSgsThomson[] = {
    {"M28F512", 64_K, k28F},
    {"M28F101", 128_K, k28F},
    {"M28F101A", 128_K, k28FA},
    {"M28F101B", 128_K, k28FA},
    {"M28V101A", 128_K, k28V},
    {"M28F201", 256_K, k28F},
    {"M28F201A", 256_K, k28FA},
    {"M28V201A", 256_K, k28V},
    {"M28F256", 32_K, k28F},
    {"M28F256A", 32_K, k28F},
};

inline constexpr DeviceRecord kSeeq[] = {
    {"------", 128_K, kCatalyst28F010},
};

inline constexpr DeviceRecord kSeiko[] = {
    {"S28F512A", 64_K, k28F},
};

// The two letters in the name pick the set, and the size plays no part: all three 29EE sizes share
// kSst29EE.
inline constexpr DeviceRecord kSst[] = {
    {"29EE512", 64_K, kSst29EE},
    {"29LE512", 64_K, kSst29LE},
    {"29VE512", 64_K, kSst29VE},
    {"29EE010", 128_K, kSst29EE},
    {"29LE010", 128_K, kSst29LE},
    {"29VE010", 128_K, kSst29VE},
    {"29EE020", 256_K, kSst29EE},
};

inline constexpr DeviceRecord kTi[] = {
    {"TMS28F512", 64_K, k28F},
    {"TMS28F010", 128_K, k28F},
};

inline constexpr DeviceRecord kToshiba[] = {
    {"TC58F010", 128_K, k28F},
};

// Mixes both kinds of part: the 27E rows are erased before programming, while the 29EE rows have
// no EraseFlag.
inline constexpr DeviceRecord kWinbond[] = {
    {"27E257", 32_K, kWinbond27E257},
    {"27E512", 64_K, kWinbond27E512},
    {"27E010", 128_K, kWinbond27E010},
    {"29EE512", 64_K, kWinbond29EE},
    {"29EE010", 128_K, kWinbond29EE},
    {"29EE011", 128_K, kWinbond29EE},
};

// Rows in the short form leave TypeCount to its default; the others set it to hide rows at the end
// of their list. The assertion below holds the total to 87, with 11 from AMD, 17 from Atmel, 9 of
// Catalyst's 10 rows and none from Alliance, Hitachi or Seeq. Adding or removing a counted part
// means changing that number too.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"AMD", kAmd},
    {"ATMEL", kAtmel},
    {.ManufacturerName = "ALLIANCE", .records = kAlliance, .TypeCount = 0},
    {"BMI", kBmi},
    {.ManufacturerName = "CATALYST", .records = kCatalyst, .TypeCount = std::size(kCatalyst) - 1},
    {"EXEL", kExel},
    {"FUJITSU", kFujitsu},
    {.ManufacturerName = "HITACHI", .records = kHitachi, .TypeCount = 0},
    {"INTEL", kIntel},
    {"ISSI", kIssi},
    {"MITSUBISHI", kMitsubishi},
    {"MOTOROLA", kMotorola},
    {"MXIC", kMxic},
    {"OKI", kOki},
    {"PHILIPS", kPhilips},
    {"SGS-THOMSON", kSgsThomson},
    {.ManufacturerName = "SEEQ", .records = kSeeq, .TypeCount = 0},
    {"SEIKO", kSeiko},
    {"SST", kSst},
    {"TI", kTi},
    {"TOSHIBA", kToshiba},
    {"WINBOND", kWinbond},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 87);

}  // namespace korvane::memory::delmor
