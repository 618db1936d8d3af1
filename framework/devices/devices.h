// Alvern's device table: 8751-family microcontrollers.
#pragma once

#include <algorithm>

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::alvern {

// A type's LockBitKind is one of: no protection, one security bit (SecurityFlag), or two or three
// lock bits (LockBitCount).
inline constexpr DeviceTraits k8751{.driver = {"alvern-8751", 1}, .SecurityFlag = true};
// Each DeviceTraits constant names its own driver. The encryption length is in bytes, and the
// encryption window shows 16 of them in a row, so 32 gives two rows.
inline constexpr DeviceTraits kAmdCmos{
    .driver = {"alvern-amd-87c51", 2}, .LockBitCount = 2, .EncryptionLength = 32};
// The settings equal those of kAmdCmos, but the driver differs, so the two cannot be merged.
inline constexpr DeviceTraits kIntelTwoLocks{
    .driver = {"alvern-intel-87c51", 3}, .LockBitCount = 2, .EncryptionLength = 32};
// Ten Intel types and the DS87C520 from Dallas share this constant, so a change here reaches both
// manufacturers.
inline constexpr DeviceTraits kFxCore{
    .driver = {"alvern-87c51fx", 4}, .LockBitCount = 3, .EncryptionLength = 64};
// Sets neither SecurityFlag, LockBitCount nor EncryptionLength: this is the case without
// protection. The 8755A uses it under Intel, NEC and Toshiba.
inline constexpr DeviceTraits k8755{.driver = {"alvern-8755", 5}};
// The longest encryption table here: 128 bytes fill eight rows of the encryption window.
inline constexpr DeviceTraits k87C251{
    .driver = {"alvern-87c251", 6}, .LockBitCount = 3, .EncryptionLength = 128};
// Apart from the driver this matches kFxCore.
inline constexpr DeviceTraits kFxLowVoltage{
    .driver = {"alvern-87l51fx", 7}, .LockBitCount = 3, .EncryptionLength = 64};
inline constexpr DeviceTraits kPhilipsCmos{
    .driver = {"alvern-philips-87c51", 8}, .LockBitCount = 2, .EncryptionLength = 32};
inline constexpr DeviceTraits kPhilips87C58{
    .driver = {"alvern-philips-87c58", 9}, .LockBitCount = 2, .EncryptionLength = 32};
inline constexpr DeviceTraits kPhilips87C550{
    .driver = {"alvern-philips-87c550", 10}, .LockBitCount = 2, .EncryptionLength = 32};
inline constexpr DeviceTraits kPhilips87C528{
    .driver = {"alvern-philips-87c528", 11}, .LockBitCount = 2, .EncryptionLength = 64};
// Unlike the 87C528 above, this type has three lock bits, though both tables are 64 bytes long.
inline constexpr DeviceTraits kPhilips87C524{
    .driver = {"alvern-philips-87c524", 12}, .LockBitCount = 3, .EncryptionLength = 64};
inline constexpr DeviceTraits kPhilips87C575{
    .driver = {"alvern-philips-87c575", 13}, .LockBitCount = 2, .EncryptionLength = 32};
// Three lock bits go with a table of only 32 bytes here, while Intel's type of the same name uses
// kFxCore with 64.
inline constexpr DeviceTraits kPhilips87C51FC{
    .driver = {"alvern-philips-87c51fc", 14}, .LockBitCount = 3, .EncryptionLength = 32};
// The flash types set EraseFlag and give no encryption length. Designated initialisers must follow
// the order in which the members are declared, so EraseFlag stays ahead of LockBitCount.
inline constexpr DeviceTraits kAtmelFlash{
    .driver = {"alvern-89c51", 15}, .EraseFlag = true, .LockBitCount = 3};
inline constexpr DeviceTraits kAtmelFlash20Pin{
    .driver = {"alvern-89c2051", 16}, .EraseFlag = true, .LockBitCount = 2};
inline constexpr DeviceTraits kAtmel89C55{
    .driver = {"alvern-89c55", 17}, .EraseFlag = true, .LockBitCount = 3};

// clang-format off
inline constexpr DeviceRecord kAmd[] = {
    {"8751H", 4_K, k8751},
    {"8753H", 8_K, k8751},
    {"87C51", 4_K, kAmdCmos},
    {"87C521", 8_K, kAmdCmos},
    {"87C541", 16_K, kAmdCmos},
    {"87C52T2", 8_K, kAmdCmos},
};

// A type name is only unambiguous together with its manufacturer: 87C51 also stands under AMD and
// Philips, each time with other traits. Within this list, 87C51 has two lock bits and 87C51(FX
// CORE) has three.
inline constexpr DeviceRecord kIntel[] = {
    {"8751", 4_K, k8751},
    {"8751H", 4_K, k8751},
    {"8752", 8_K, k8751},
    {"8752H", 8_K, k8751},
    {"8744", 4_K, k8751},
    {"8744H", 4_K, k8751},
    {"8751BH", 4_K, kIntelTwoLocks},
    {"8752BH", 8_K, kIntelTwoLocks},
    {"87C51", 4_K, kIntelTwoLocks},
    {"87C252", 8_K, kIntelTwoLocks},
    {"87C51FA", 8_K, kFxCore},
    {"87C51FB", 16_K, kFxCore},
    {"87C51FC", 32_K, kFxCore},
    {"8755A", 2_K, k8755},
    {"87C52", 8_K, kFxCore},
    {"87C54", 16_K, kFxCore},
    {"87C58", 32_K, kFxCore},
    {"87C51(FX CORE)", 4_K, kFxCore},
    {"87C251SB", 16_K, k87C251},
    {"87C51RA", 8_K, kFxCore},
    {"87C51RB", 16_K, kFxCore},
    {"87C51RC", 32_K, kFxCore},
    {"87L51FA", 8_K, kFxLowVoltage},
    {"87L51FB", 16_K, kFxLowVoltage},
    {"87L51FC", 32_K, kFxLowVoltage},
    {"87L52", 8_K, kFxLowVoltage},
    {"87L54", 16_K, kFxLowVoltage},
    {"87L58", 32_K, kFxLowVoltage},
};

// The 87L types share kPhilipsCmos with their 87C counterparts, whereas Intel's 87L types have a
// driver of their own. The 87C51FC does not follow the FA and FB, and takes separate traits.
inline constexpr DeviceRecord kPhilips[] = {
    {"87C51", 4_K, kPhilipsCmos},
    {"87C52", 8_K, kPhilipsCmos},
    {"87C54", 16_K, kPhilipsCmos},
    {"87C58", 32_K, kPhilips87C58},
    {"87C550", 4_K, kPhilips87C550},
    {"87C652", 8_K, kPhilipsCmos},
    {"87C654", 16_K, kPhilipsCmos},
    {"87C528", 32_K, kPhilips87C528},
    {"87C524", 16_K, kPhilips87C524},
    {"87C575", 8_K, kPhilips87C575},
    {"87C51FA", 8_K, kPhilipsCmos},
    {"87L51FA", 8_K, kPhilipsCmos},
    {"87C51FB", 16_K, kPhilipsCmos},
    {"87L51FB", 16_K, kPhilipsCmos},
    {"87C51FC", 32_K, kPhilips87C51FC},
    {"87C504", 16_K, kPhilipsCmos},
    {"87C508", 32_K, kPhilips87C58},
};

inline constexpr DeviceRecord kNec[] = {
    {"8755A", 2_K, k8755},
};

inline constexpr DeviceRecord kToshiba[] = {
    {"8755A", 2_K, k8755},
};

// The 20_K of the AT89C55 is not a power of two, so its size less one cannot serve as an address
// mask.
inline constexpr DeviceRecord kAtmel[] = {
    {"AT89C51", 4_K, kAtmelFlash},
    {"AT89LV51", 4_K, kAtmelFlash},
    {"AT89C52", 8_K, kAtmelFlash},
    {"AT89LV52", 8_K, kAtmelFlash},
    {"AT89C2051", 2_K, kAtmelFlash20Pin},
    {"AT89C1051", 1_K, kAtmelFlash20Pin},
    {"AT89C55", 20_K, kAtmel89C55},
};

inline constexpr DeviceRecord kDallas[] = {
    {"DS87C520", 16_K, kFxCore},
};

// The first choice is found by type name at compile time, so it follows its record when others are
// inserted before it: 87C51 is at index 2 for AMD and 8744 at index 4 for Intel. The lists hold 6,
// 28, 17, 1, 1, 7 and 1 records, which make up the 61 asserted below; adding or removing a type
// means changing that number too.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {.ManufacturerName = "AMD", .records = kAmd,
     .first_choice = IndexOfType<DeviceRecord>(kAmd, "87C51")},
    {.ManufacturerName = "INTEL", .records = kIntel,
     .first_choice = IndexOfType<DeviceRecord>(kIntel, "8744")},
    {"PHILIPS", kPhilips},
    {"NEC", kNec},
    {"TOSHIBA", kToshiba},
    {"ATMEL", kAtmel},
    {"DALLAS", kDallas},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 61);
// An index equal to TypeCount would already lie past the last record. A manufacturer without
// records fails as well, since even index 0 is not below a count of 0.
static_assert(std::ranges::all_of(kDeviceTable, [](const Manufacturer<DeviceRecord>& manufacturer) {
  return manufacturer.first_choice < manufacturer.TypeCount;
}));

}  // namespace korvane::alvern
