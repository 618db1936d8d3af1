// Lurrow's device table: EPROMs of 1 to 4 Mbit.
#pragma once

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::lurrow {

// The part numbers count Mbit and the sizes are in bytes: 1 Mbit is 1024 / 8 = 128K. In this table
// the driver follows from the size, 128K, 256K or 512K, so the two columns of a row must change
// together.
inline constexpr DeviceTraits k1Mbit{.driver = {"lurrow-1mbit", 1}};
inline constexpr DeviceTraits k2Mbit{.driver = {"lurrow-2mbit", 2}};
// Goes with the 512K rows, the largest size in this table.
inline constexpr DeviceTraits k4Mbit{.driver = {"lurrow-4mbit", 3}};

// clang-format off
inline constexpr DeviceRecord kAmd[] = {
    {"Am27C010", 128_K, k1Mbit},
    {"Am27H010", 128_K, k1Mbit},
    {"Am27LV010", 128_K, k1Mbit},
    {"Am27HB010", 128_K, k1Mbit},
    {"Am27C020", 256_K, k2Mbit},
    {"Am27LV020", 256_K, k2Mbit},
    {"Am27C040", 512_K, k4Mbit},
};

// The L suffix and the LV names have no traits of their own: AT27C010, AT27C010L and AT27LV010 all
// run with k1Mbit.
inline constexpr DeviceRecord kAtmel[] = {
    {"AT27C010", 128_K, k1Mbit},
    {"AT27C010L", 128_K, k1Mbit},
    {"AT27LV010", 128_K, k1Mbit},
    {"AT27C020", 256_K, k2Mbit},
    {"AT27LV020", 256_K, k2Mbit},
    {"AT27C040", 512_K, k4Mbit},
    {"AT27LV040", 512_K, k4Mbit},
};

// A single part still needs an array, because the table at the end takes a list of rows for each
// manufacturer.
inline constexpr DeviceRecord kCatalyst[] = {
    {"CAT27C010", 128_K, k1Mbit},
};

inline constexpr DeviceRecord kCypress[] = {
    {"CY27C010", 128_K, k1Mbit},
    {"CY27H010", 128_K, k1Mbit},
    {"CY27C020", 256_K, k2Mbit},
};

// MBM27C1000 and MBM27C1001 are separate types with the same size and driver, so the traits do not
// tell them apart.
inline constexpr DeviceRecord kFujitsu[] = {
    {"MBM27C1000", 128_K, k1Mbit},
    {"MBM27C1001", 128_K, k1Mbit},
    {"MBM27C4001", 512_K, k4Mbit},
};

inline constexpr DeviceRecord kHitachi[] = {
    {"HN27C101", 128_K, k1Mbit},
    {"HN27C101A", 128_K, k1Mbit},
    {"HN27C4001", 512_K, k4Mbit},
};

inline constexpr DeviceRecord kIct[] = {
    {"27CX010", 128_K, k1Mbit},
};

// 27HC010 is also the name of ISSI's only part and 27C010 that of Philips's, so a name has to be
// looked up within its manufacturer.
inline constexpr DeviceRecord kIntel[] = {
    {"27C100", 128_K, k1Mbit},
    {"27010", 128_K, k1Mbit},
    {"27C010", 128_K, k1Mbit},
    {"27C010A", 128_K, k1Mbit},
    {"27HC010", 128_K, k1Mbit},
    {"27C020", 256_K, k2Mbit},
    {"27C040", 512_K, k4Mbit},
};

inline constexpr DeviceRecord kIssi[] = {
    {"27HC010", 128_K, k1Mbit},
};

inline constexpr DeviceRecord kMxic[] = {
    {"MX27C1000", 128_K, k1Mbit},
    {"MX27L1000", 128_K, k1Mbit},
    {"MX27C2000", 256_K, k2Mbit},
    {"MX27C4000", 512_K, k4Mbit},
    {"MX27L4000", 512_K, k4Mbit},
};

// The digit after 27C gives the Mbit: M5M27C201 is 2 Mbit, 256K, and M5M27C401 is 4 Mbit, 512K.
inline constexpr DeviceRecord kMitsubishi[] = {
    {"M5M27C101", 128_K, k1Mbit},
    {"M5M27C201", 256_K, k2Mbit},
    {"M5M27C401", 512_K, k4Mbit},
    {"M5M27C401K", 512_K, k4Mbit},
    {"M5M27401AK", 512_K, k4Mbit},
};

inline constexpr DeviceRecord kNs[] = {
    {"NMC27C010", 128_K, k1Mbit},
    {"NMC27LV010", 128_K, k1Mbit},
    {"NMC27C020", 256_K, k2Mbit},
    {"NMC27C040", 512_K, k4Mbit},
    {"NMC27P040", 512_K, k4Mbit},
};

// Endings in 000 and 001 do not affect the size; 27C1000 and 27C1001 are both 128K, while the
// leading 2 of 27C2001 makes it 256K.
inline constexpr DeviceRecord kNec[] = {
    {"27C1000", 128_K, k1Mbit},
    {"27C1000A", 128_K, k1Mbit},
    {"27C1001", 128_K, k1Mbit},
    {"27C1001A", 128_K, k1Mbit},
    {"27C2001", 256_K, k2Mbit},
    {"27C4001", 512_K, k4Mbit},
};

// Names with and without the C lead to the same data: 271000 and 27C101 are both 128K parts with
// k1Mbit.
inline constexpr DeviceRecord kOki[] = {
    {"271000", 128_K, k1Mbit},
    {"27C101", 128_K, k1Mbit},
    {"27C101H", 128_K, k1Mbit},
    {"272000", 256_K, k2Mbit},
    {"27C401", 512_K, k4Mbit},
};

inline constexpr DeviceRecord kOmniWave[] = {
    {"27C101", 128_K, k1Mbit},
};

inline constexpr DeviceRecord kPhilips[] = {
    {"27C010", 128_K, k1Mbit},
};

// The V and C names of one capacity share a driver, as M27V201 and M27C2001 do with k2Mbit.
inline constexpr DeviceRecord kSgsThomson[] = {
    {"M27C1000", 128_K, k1Mbit},
    {"M27V101", 128_K, k1Mbit},
    {"M27C1001", 128_K, k1Mbit},
    {"M27V201", 256_K, k2Mbit},
    {"M27C2001", 256_K, k2Mbit},
    {"M27V401", 512_K, k4Mbit},
    {"M27C4001", 512_K, k4Mbit},
};

inline constexpr DeviceRecord kSony[] = {
    {"CXK27C1000", 128_K, k1Mbit},
    {"CXK27C1001", 128_K, k1Mbit},
};

inline constexpr DeviceRecord kTi[] = {
    {"TMS27C010A", 128_K, k1Mbit},
    {"TMS27PC010A", 128_K, k1Mbit},
    {"TMS27C020", 256_K, k2Mbit},
    {"TMS27C040", 512_K, k4Mbit},
    {"TMS27PC040", 512_K, k4Mbit},
};

// The TC53, TC54 and TC57 names are not kept apart by driver; only the capacity counts, so
// TC532000 and TC572000 both use k2Mbit.
inline constexpr DeviceRecord kToshiba[] = {
    {"TC541000", 128_K, k1Mbit},
    {"TC541001", 128_K, k1Mbit},
    {"TC54H1001", 128_K, k1Mbit},
    {"TC571000", 128_K, k1Mbit},
    {"TC57H1000", 128_K, k1Mbit},
    {"TC571001", 128_K, k1Mbit},
    {"TC57H1001", 128_K, k1Mbit},
    {"TC572000", 256_K, k2Mbit},
    {"TC532000", 256_K, k2Mbit},
    {"TC574000", 512_K, k4Mbit},
    {"TC534000", 512_K, k4Mbit},
};

// The assertion below expects 86 rows over all manufacturers, so a list that is declared but not
// entered here stops the build: without the 11 rows of kToshiba the count would be 75. Update the
// number together with the rows.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"AMD", kAmd},
    {"ATMEL", kAtmel},
    {"CATALYST", kCatalyst},
    {"CYPRESS", kCypress},
    {"FUJITSU", kFujitsu},
    {"HITACHI", kHitachi},
    {"ICT", kIct},
    {"INTEL", kIntel},
    {"ISSI", kIssi},
    {"MXIC", kMxic},
    {"MITSUBISHI", kMitsubishi},
    {"NS", kNs},
    {"NEC", kNec},
    {"OKI", kOki},
    {"OMNI-WAVE", kOmniWave},
    {"PHILIPS", kPhilips},
    {"SGS-THOMSON", kSgsThomson},
    {"SONY", kSony},
    {"TI", kTi},
    {"TOSHIBA", kToshiba},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 86);

}  // namespace korvane::memory::lurrow
