// Kestin's device table: XC72xx and XC73xx EPLDs.
#pragma once

#include <iterator>
#include <string_view>

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::kestin {

// A driver does not identify a type: the table below maps 18 types to these eight drivers, and
// types that share one differ in name, adapter or checksum family.
inline constexpr Driver kXC7272{"kestin-xc7272", 10};
inline constexpr Driver kXC7272A{"kestin-xc7272a", 20};
// Serves XC7236A as well, whereas XC7272A has a driver apart from XC7272.
inline constexpr Driver kXC7236{"kestin-xc7236", 30};
// Also drives XC7318, so a change made for XC7336 reaches that type too.
inline constexpr Driver kXC7336{"kestin-xc7336", 40};
// Also drives XC7318A and XC7336Q; the latter has no A in its name but does not use kXC7336.
inline constexpr Driver kXC7336A{"kestin-xc7336a", 50};
inline constexpr Driver kXC7354{"kestin-xc7354", 60};
inline constexpr Driver kXC7372{"kestin-xc7372", 70};
inline constexpr Driver kXC73108{"kestin-xc73108", 80};

// A chip offered in two packages is two types with one driver and different adapters: XC7272
// appears once with PLCC 68 and once with PLCC 84.
inline constexpr std::string_view kPlcc44 = "PLCC 44 adapter";
inline constexpr std::string_view kPlcc68 = "PLCC 68 adapter";
inline constexpr std::string_view kPlcc84 = "PLCC 84 adapter";
inline constexpr std::string_view kQfp44 = "QFP 44 adapter";
inline constexpr std::string_view kQfp100 = "QFP 100 adapter";
inline constexpr std::string_view kQfp160 = "QFP 160 adapter";
// Used by one type, the last XC73108. It shares its driver with the other three packages but has
// the checksum family kPlain where they have kAskedTwice, so the family cannot be worked out from
// the driver.
inline constexpr std::string_view kPga144 = "PGA 144 adapter";

// clang-format off
inline constexpr DeviceRecord kXilinx[] = {
    {"XC7236 (PLCC 44)", 16_K, {kXC7236, kPlcc44}},
    {"XC7236A (PLCC 44)", 16_K, {kXC7236, kPlcc44}},
    {"XC7272 (PLCC 68)", 64_K, {kXC7272, kPlcc68}},
    {"XC7272 (PLCC 84)", 64_K, {kXC7272, kPlcc84}},
    {"XC7272A (PLCC 68)", 64_K, {kXC7272A, kPlcc68}},
    {"XC7272A (PLCC 84)", 64_K, {kXC7272A, kPlcc84}},
    {"XC7318 (PLCC 44)", 16_K, {kXC7336, kPlcc44}},
    {"XC7318A (PLCC 44)", 16_K, {kXC7336A, kPlcc44}},
    {"XC7336 (PLCC 44)", 16_K, {kXC7336, kPlcc44}},
    {"XC7336A (PLCC 44)", 16_K, {kXC7336A, kPlcc44}},
    {"XC7336Q (QFP 44)", 16_K, {kXC7336A, kQfp44}},
    {"XC7354 (PLCC 44)", 32_K, {kXC7354, kPlcc44}},
    {"XC7354 (PLCC 68)", 32_K, {kXC7354, kPlcc68}},
    {"XC7372 (PLCC 68)", 32_K, {kXC7372, kPlcc68}},
    {"XC73108 (PLCC 84)", 128_K, {kXC73108, kPlcc84}},
    {"XC73108 (QFP 100)", 128_K, {kXC73108, kQfp100}},
    {"XC73108 (QFP 160)", 128_K, {kXC73108, kQfp160}},
    {"XC73108 (PGA 144)", 128_K, {kXC73108, kPga144}},
};

// With a single manufacturer, a type's index is simply its row in kXilinx: XC7318 (PLCC 44) is the
// seventh row and so has index 6. A second manufacturer would need its types numbered on from 18
// to fit the checksum families below.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"XILINX", kXilinx},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 18);

// How a type's buffer checksum is worked out from the programmer's answers.
enum class ChecksumFamily { kPlain, kMinus510, kMinusSubRanges, kAskedTwice };

// By type index.
inline constexpr ChecksumFamily kChecksumFamilies[] = {
    ChecksumFamily::kMinus510,        // XC7236 (PLCC 44)
    ChecksumFamily::kMinus510,        // XC7236A (PLCC 44)
    ChecksumFamily::kPlain,           // XC7272 (PLCC 68)
    ChecksumFamily::kPlain,           // XC7272 (PLCC 84)
    ChecksumFamily::kPlain,           // XC7272A (PLCC 68)
    ChecksumFamily::kPlain,           // XC7272A (PLCC 84)
    ChecksumFamily::kMinusSubRanges,  // XC7318 (PLCC 44)
    ChecksumFamily::kMinusSubRanges,  // XC7318A (PLCC 44)
    ChecksumFamily::kMinusSubRanges,  // XC7336 (PLCC 44)
    ChecksumFamily::kMinusSubRanges,  // XC7336A (PLCC 44)
    ChecksumFamily::kMinusSubRanges,  // XC7336Q (QFP 44)
    ChecksumFamily::kAskedTwice,      // XC7354 (PLCC 44)
    ChecksumFamily::kAskedTwice,      // XC7354 (PLCC 68)
    ChecksumFamily::kAskedTwice,      // XC7372 (PLCC 68)
    ChecksumFamily::kAskedTwice,      // XC73108 (PLCC 84)
    ChecksumFamily::kAskedTwice,      // XC73108 (QFP 100)
    ChecksumFamily::kAskedTwice,      // XC73108 (QFP 160)
    ChecksumFamily::kPlain,           // XC73108 (PGA 144)
};
// Compares lengths only, not order. If a type is inserted in the middle of kXilinx and its family
// is appended at the end, both counts are 19 and the build passes, but the types after the
// insertion read a neighbour's family. Insert both at the same position.
static_assert(std::size(kChecksumFamilies) == CountTypes(kDeviceTable));

}  // namespace korvane::memory::kestin
