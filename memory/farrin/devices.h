// Farrin's device table: EEPROMs and battery-backed RAMs.
#pragma once

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::farrin {

// No driver has an id: Farrin downloads it every time.
inline constexpr DeviceTraits kEeprom{.driver = {"farrin-eeprom"}};
inline constexpr DeviceTraits kErasableEeprom{.driver = {"farrin-eeprom-erase"}, .EraseFlag = true};
inline constexpr DeviceTraits kProtectedEeprom{.driver = {"farrin-eeprom-protect"},
                                               .ProtectFlag = true};
inline constexpr DeviceTraits kErasableProtectedEeprom{
    .driver = {"farrin-eeprom-erase-protect"}, .EraseFlag = true, .ProtectFlag = true};
inline constexpr DeviceTraits kBatteryRam{.driver = {"farrin-ram"}};
inline constexpr DeviceTraits kProtectedBatteryRam{.driver = {"farrin-ram-protect"},
                                                   .ProtectFlag = true};

// clang-format off
inline constexpr DeviceRecord kAmd[] = {
    {"Am2817A", 2_K, kEeprom},
    {"Am2864AE/A", 8_K, kEeprom},
    {"Am2864BE/B", 8_K, kEeprom},
    {"Am9864", 8_K, kEeprom},
    {"Am28C256", 32_K, kProtectedEeprom},
};

inline constexpr DeviceRecord kAtmel[] = {
    {"AT28C04", 512, kErasableEeprom},
    {"AT28C16/T", 2_K, kErasableEeprom},
    {"AT28HC16/L", 2_K, kErasableEeprom},
    {"AT28C17", 2_K, kErasableEeprom},
    {"AT28C64/X", 8_K, kErasableEeprom},
    {"AT28HC64/L", 8_K, kErasableEeprom},
    {"AT28PC64", 8_K, kErasableEeprom},
    {"AT28LV64", 8_K, kErasableEeprom},
    {"AT28C64B", 8_K, kErasableProtectedEeprom},
    {"AT28HC64B", 8_K, kErasableProtectedEeprom},
    {"AT28C256", 32_K, kErasableProtectedEeprom},
    {"AT28HC256/L", 32_K, kErasableProtectedEeprom},
    {"AT29C256", 32_K, kErasableProtectedEeprom},
    {"AT29C257", 32_K, kErasableProtectedEeprom},
    {"AT29C512", 64_K, kErasableProtectedEeprom},
    {"AT28LV256", 32_K, kErasableEeprom},
    {"AT29LV256", 32_K, kErasableEeprom},
    {"AT29LV512", 64_K, kErasableEeprom},
    {"AT28HC191/L", 2_K, kErasableEeprom},
    {"AT28HC291/L", 2_K, kErasableEeprom},
};

inline constexpr DeviceRecord kCatalyst[] = {
    {"CAT28C16V3", 2_K, kEeprom},
    {"CAT28C16A/AI", 2_K, kEeprom},
    {"CAT28C17A/AI", 2_K, kEeprom},
    {"CAT28C64A/AI", 8_K, kEeprom},
    {"CAT28C64B/BI", 8_K, kProtectedEeprom},
    {"CAT28C65A/AI", 8_K, kEeprom},
    {"CAT28C65B/BI", 8_K, kProtectedEeprom},
    {"CAT28C256/I", 32_K, kProtectedEeprom},
};

inline constexpr DeviceRecord kIntel[] = {
    {"2816", 2_K, kErasableEeprom},
    {"2816A", 2_K, kEeprom},
    {"2817A", 2_K, kEeprom},
    {"2864A", 8_K, kEeprom},
    {"28256A", 32_K, kEeprom},
};

inline constexpr DeviceRecord kSeeq[] = {
    {"DQ2804A", 512, kEeprom},
    {"DQ2816A(AH)", 2_K, kErasableEeprom},
    {"DQ5516A(AH)", 2_K, kErasableEeprom},
    {"DQ2817A(AH)", 2_K, kErasableEeprom},
    {"DQ5517A(AH)", 2_K, kErasableEeprom},
    {"DQ36C16", 2_K, kEeprom},
    {"DQ36C32", 4_K, kEeprom},
    {"DQ38C16", 2_K, kEeprom},
    {"DQ38C32", 4_K, kEeprom},
    {"DQ2864/H", 8_K, kErasableEeprom},
    {"DQ28C64/A", 8_K, kErasableEeprom},
    {"DQ28C65", 8_K, kErasableEeprom},
    {"DQ28HC64/H", 8_K, kErasableProtectedEeprom},
    {"DQ28256", 32_K, kErasableEeprom},
    {"DQ28C256(A)", 32_K, kErasableEeprom},
    {"DQ28HC256", 32_K, kErasableProtectedEeprom},
    {"DQM28C010", 128_K, kErasableEeprom},
    {"DQM28C010A", 128_K, kErasableEeprom},
    {"DQ28C010", 128_K, kErasableProtectedEeprom},
};

inline constexpr DeviceRecord kDallas[] = {
    {"DS1286", 64, kBatteryRam},
    {"DS1220Y", 2_K, kBatteryRam},
    {"DS1220AB/AD", 2_K, kBatteryRam},
    {"DS1213B (2K*8)", 2_K, kBatteryRam},
    {"DS1216B (2K*8)", 2_K, kBatteryRam},
    {"DS1225AB/AD", 8_K, kBatteryRam},
    {"DS1225D/E/Y", 8_K, kBatteryRam},
    {"DS1213B (8K*8)", 8_K, kBatteryRam},
    {"DS1213C (8K*8)", 8_K, kBatteryRam},
    {"DS1213D (8K*8)", 8_K, kBatteryRam},
    {"DS1216B (8K*8)", 8_K, kBatteryRam},
    {"DS1216C (8K*8)", 8_K, kBatteryRam},
    {"DS1216E (8K*8)", 8_K, kBatteryRam},
    {"DS1216F (8K*8)", 8_K, kBatteryRam},
    {"DS1386 (8K*8)", 8_K, kBatteryRam},
    {"DS1243Y", 8_K, kBatteryRam},
    {"DS1235Y/AB", 32_K, kBatteryRam},
    {"DS1244Y", 32_K, kBatteryRam},
    {"DS1213C (32K*8)", 32_K, kBatteryRam},
    {"DS1213D (32K*8)", 32_K, kBatteryRam},
    {"DS1216C (32K*8)", 32_K, kBatteryRam},
    {"DS1216D (32K*8)", 32_K, kBatteryRam},
    {"DS1216E (32K*8)", 32_K, kBatteryRam},
    {"DS1216F (32K*8)", 32_K, kBatteryRam},
    {"DS1386 (32K*8)", 32_K, kBatteryRam},
    {"DS1630Y/AB", 32_K, kProtectedBatteryRam},
    {"DS1213D (128K*8)", 128_K, kBatteryRam},
    {"DS1216D/F (128K*8)", 128_K, kBatteryRam},
    {"DS1245Y/AB", 128_K, kBatteryRam},
    {"DS1645Y/AB", 128_K, kProtectedBatteryRam},
    {"DS1245EE", 128_K, kBatteryRam},
    {"DS1645EE", 128_K, kProtectedBatteryRam},
    {"DS1650Y/AB", 512_K, kProtectedBatteryRam},
    {"DS1213D (512K*8)", 512_K, kBatteryRam},
};

inline constexpr DeviceRecord kHitachi[] = {
    {"HN58064", 8_K, kErasableEeprom},
    {"HN58C65", 8_K, kEeprom},
    {"HN58C66", 8_K, kEeprom},
    {"HN58C256", 32_K, kEeprom},
    {"HN58C257", 32_K, kErasableProtectedEeprom},
    {"HN58V257", 32_K, kErasableProtectedEeprom},
    {"HN58C1000", 128_K, kProtectedEeprom},
    {"HN58C1001", 128_K, kProtectedEeprom},
    {"HN58V1001", 128_K, kProtectedEeprom},
};

inline constexpr DeviceRecord kExel[] = {
    {"XL28C04/A", 512, kEeprom},
    {"XL2817A", 2_K, kEeprom},
    {"XL2864A", 8_K, kErasableProtectedEeprom},
    {"XL28C64", 8_K, kErasableEeprom},
    {"XL28C64B", 8_K, kErasableProtectedEeprom},
    {"XL2865A", 8_K, kErasableEeprom},
    {"XL2816A", 2_K, kErasableEeprom},
    {"XL28C16A/B", 2_K, kErasableEeprom},
    {"XL28C256", 32_K, kErasableProtectedEeprom},
    {"XL46C15", 2_K, kEeprom},
};

inline constexpr DeviceRecord kMicrochip[] = {
    {"28C04A/AF", 512, kErasableEeprom},
    {"28C16A/AF", 2_K, kErasableEeprom},
    {"28HC16", 2_K, kErasableEeprom},
    {"28C17A/AF", 2_K, kErasableEeprom},
    {"28HC17", 2_K, kErasableEeprom},
    {"28C64A/AF", 8_K, kErasableEeprom},
    {"28C64AX", 8_K, kErasableEeprom},
    {"28C256", 32_K, kErasableProtectedEeprom},
};

inline constexpr DeviceRecord kNec[] = {
    {"uPD28C04", 512, kErasableEeprom},
    {"uPD28C05", 512, kErasableEeprom},
    {"uPD28C64/A", 8_K, kErasableEeprom},
    {"uPD28C256", 32_K, kErasableProtectedEeprom},
};

inline constexpr DeviceRecord kNs[] = {
    {"9816A", 2_K, kErasableEeprom},
    {"9817/A", 2_K, kEeprom},
    {"98C64", 8_K, kEeprom},
};

inline constexpr DeviceRecord kOki[] = {
    {"MSM2816A", 2_K, kEeprom},
    {"MSM28C16A", 2_K, kEeprom},
    {"MSM28C64A/B", 8_K, kEeprom},
    {"MSM28C256", 32_K, kErasableProtectedEeprom},
};

inline constexpr DeviceRecord kRockwell[] = {
    {"2816A", 2_K, kEeprom},
};

inline constexpr DeviceRecord kSamsung[] = {
    {"KM28C17", 2_K, kEeprom},
    {"KM2817A", 2_K, kEeprom},
    {"KM28C64", 8_K, kEeprom},
    {"KM2864AH", 8_K, kEeprom},
    {"KM28C65", 8_K, kEeprom},
    {"KM2865AH", 8_K, kEeprom},
    {"KM28C16", 2_K, kEeprom},
    {"KM2816A", 2_K, kEeprom},
    {"KM28C256", 32_K, kProtectedEeprom},
};

inline constexpr DeviceRecord kXicor[] = {
    {"X2804A/AI", 512, kErasableEeprom},
    {"X2816A/AI", 2_K, kErasableEeprom},
    {"X2816B/BI", 2_K, kErasableEeprom},
    {"X2816C/CI", 2_K, kErasableEeprom},
    {"X28C16", 2_K, kErasableProtectedEeprom},
    {"X28HC16", 2_K, kErasableProtectedEeprom},
    {"X28HC64", 8_K, kErasableProtectedEeprom},
    {"X2864A/AI", 8_K, kErasableEeprom},
    {"X2864H/HI", 8_K, kErasableEeprom},
    {"X28C64/B", 8_K, kErasableProtectedEeprom},
    {"X28C64I/BI", 8_K, kErasableProtectedEeprom},
    {"X28256", 32_K, kErasableProtectedEeprom},
    {"X28(C)256/B", 32_K, kErasableProtectedEeprom},
    {"X28(C)256I", 32_K, kErasableProtectedEeprom},
    {"X28HC256", 32_K, kErasableProtectedEeprom},
    {"X28VC256", 32_K, kErasableProtectedEeprom},
    {"X28C512/I", 64_K, kErasableProtectedEeprom},
    {"X28C513", 64_K, kErasableProtectedEeprom},
    {"X(M)28C010/I", 128_K, kErasableProtectedEeprom},
};

inline constexpr DeviceRecord kMitsubishi[] = {
    {"M5M28C64AP/FP", 8_K, kEeprom},
    {"M5M28C64VP/RV", 8_K, kEeprom},
};

inline constexpr DeviceRecord kVlsi[] = {
    {"28HC64", 8_K, kEeprom},
};

inline constexpr DeviceRecord kFujitsu[] = {
    {"28C64", 8_K, kEeprom},
    {"28C65", 8_K, kEeprom},
};

inline constexpr DeviceRecord kIdt[] = {
    {"78C16A", 2_K, kEeprom},
};

inline constexpr DeviceRecord kTurboIc[] = {
    {"28C64", 8_K, kErasableProtectedEeprom},
    {"28C256", 32_K, kErasableProtectedEeprom},
};

inline constexpr DeviceRecord kSgsThomson[] = {
    {"MK/M48Z02/B", 2_K, kBatteryRam},
    {"MK/M48Z12/B", 2_K, kBatteryRam},
    {"MK48C02A", 2_K, kBatteryRam},
    {"MK48C12A", 2_K, kBatteryRam},
    {"MKI48Z02", 2_K, kBatteryRam},
    {"MKI48Z12", 2_K, kBatteryRam},
    {"MK/M48Z08", 8_K, kBatteryRam},
    {"MK/M48Z18", 8_K, kBatteryRam},
    {"MK/M48Z09", 8_K, kBatteryRam},
    {"MK/M48Z19", 8_K, kBatteryRam},
    {"MKI48Z18", 8_K, kBatteryRam},
    {"M48Z58", 8_K, kBatteryRam},
    {"M48Z59", 8_K, kBatteryRam},
    {"M28C64C", 8_K, kEeprom},
    {"MK48Z30/Y", 32_K, kBatteryRam},
    {"MK48Z32/Y", 32_K, kBatteryRam},
    {"MK48Z128/Y", 128_K, kBatteryRam},
    {"MK48Z256/Y", 256_K, kBatteryRam},
    {"MK48Z512/Y", 512_K, kBatteryRam},
};

inline constexpr DeviceRecord kBowmarWhite[] = {
    {"8023", 32_K, kEeprom},
};

inline constexpr DeviceRecord kAsahiKasei[] = {
    {"AK28C64", 8_K, kEeprom},
};

inline constexpr DeviceRecord kSeiko[] = {
    {"S2840A/R", 2_K, kEeprom},
    {"S2812A", 2_K, kEeprom},
    {"S2817A", 2_K, kEeprom},
    {"S2860A", 8_K, kEeprom},
    {"S2864A", 8_K, kEeprom},
};

inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"AMD", kAmd},
    {"ATMEL", kAtmel},
    {"CATALYST", kCatalyst},
    {"INTEL", kIntel},
    {"SEEQ", kSeeq},
    {"DALLAS", kDallas},
    {"HITACHI", kHitachi},
    {"EXEL", kExel},
    {"MICROCHIP", kMicrochip},
    {"NEC", kNec},
    {"NS", kNs},
    {"OKI", kOki},
    {"ROCKWELL", kRockwell},
    {"SAMSUNG", kSamsung},
    {"XICOR", kXicor},
    {"MITSUBISHI", kMitsubishi},
    {"VLSI", kVlsi},
    {"FUJITSU", kFujitsu},
    {"IDT", kIdt},
    {"Turbo IC", kTurboIc},
    {"SGS-THOMSON", kSgsThomson},
    {"BOWMAR-WHITE", kBowmarWhite},
    {"ASAHI-KASEI", kAsahiKasei},
    {"SEIKO", kSeiko},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 192);

}  // namespace korvane::memory::farrin
