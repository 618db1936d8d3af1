// Hestor's device table: assorted NEC and TI microcontrollers.
#pragma once

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::hestor {

inline constexpr DeviceTraits k77P25{.driver = {"hestor-77p25", 1}};
inline constexpr DeviceTraits k75P402{.driver = {"hestor-75p402", 2}};
// Its EPROM lies at the top of the processor's address space.
inline constexpr DeviceTraits k77C82{
    .driver = {"hestor-77c82", 3}, .SecurityFlag = true, .buffer_start = 0xE000};
inline constexpr DeviceTraits k320E1x{.driver = {"hestor-320e1x", 4}, .SecurityFlag = true};

// clang-format off
inline constexpr DeviceRecord kNec[] = {
    {"uPD77P25D", 10_K, k77P25},
    {"uPD77P25L", 10_K, k77P25},
    {"uPD75P402C", 1920, k75P402},
    {"uPD75P402CT", 1920, k75P402},
};

inline constexpr DeviceRecord kTi[] = {
    {"TMS77C82", 8_K, k77C82},
    {"TMS320E17", 8_K, k320E1x},
    {"TMS320P17", 8_K, k320E1x},
    {"TMS320E15", 8_K, k320E1x},
    {"TMS320P15", 8_K, k320E1x},
};

inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"NEC", kNec},
    {"TI", kTi},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 9);

}  // namespace korvane::memory::hestor
