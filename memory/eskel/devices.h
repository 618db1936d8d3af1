// Eskel's device table: TMS320 signal processors.
#pragma once

#include <string_view>

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::eskel {

inline constexpr std::string_view kPlcc44 = "PLCC 44 adapter";

inline constexpr DeviceTraits k320E14{
    .driver = {"eskel-320e14"}, .AdaptorName = "TMS320E14 adapter", .SecurityFlag = true};
inline constexpr DeviceTraits k320E25{
    .driver = {"eskel-320e25"}, .AdaptorName = "TMS320E25 adapter", .SecurityFlag = true};
inline constexpr DeviceTraits k320E15{
    .driver = {"eskel-320e15"}, .AdaptorName = kPlcc44, .SecurityFlag = true};
inline constexpr DeviceTraits k320E17{
    .driver = {"eskel-320e17"}, .AdaptorName = kPlcc44, .SecurityFlag = true};

// clang-format off
inline constexpr DeviceRecord kTi[] = {
    {"TMS320E14", 8_K, k320E14},
    {"TMS320P14", 8_K, k320E14},
    {"TMS320E25", 8_K, k320E25},
    {"TMS320P25", 8_K, k320E25},
    {"TMS320E15(PL44)", 8_K, k320E15},
    {"TMS320P15(PL44)", 8_K, k320E15},
    {"TMS320E17(PL44)", 8_K, k320E17},
    {"TMS320P17(PL44)", 8_K, k320E17},
};

inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"TI", kTi},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 8);

}  // namespace korvane::memory::eskel
