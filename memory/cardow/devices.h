// Cardow's device table: 8748-family microcontrollers.
#pragma once

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::cardow {

// Ten sets of traits serve the twelve types. The number beside the file name belongs to the
// traits, so types that share traits share it as well.
inline constexpr DeviceTraits k8748{.driver = {"cardow-8748", 1}};
inline constexpr DeviceTraits k8748H{.driver = {"cardow-8748h", 2}};
inline constexpr DeviceTraits k8749H{.driver = {"cardow-8749h", 3}};
inline constexpr DeviceTraits k8750H{.driver = {"cardow-8750h", 4}};
inline constexpr DeviceTraits k8741A{.driver = {"cardow-8741a", 5}};
// Also the traits of the 8748AH, which has the same size of 1K. SecurityFlag is set here, in
// k8742AH and in k87C42 alone.
inline constexpr DeviceTraits k8741AH{.driver = {"cardow-8741ah", 6}, .SecurityFlag = true};
// Shared by the 8742AH and the 8749AH, both of 2K.
inline constexpr DeviceTraits k8742AH{.driver = {"cardow-8742ah", 7}, .SecurityFlag = true};
inline constexpr DeviceTraits k8742H{.driver = {"cardow-8742h", 8}};
inline constexpr DeviceTraits k8742{.driver = {"cardow-8742", 9}};
inline constexpr DeviceTraits k87C42{.driver = {"cardow-87c42", 10}, .SecurityFlag = true};

// clang-format off
inline constexpr DeviceRecord k8748Series[] = {
    {"8748", 1_K, k8748},
    {"8748H", 1_K, k8748H},
    {"8749H", 2_K, k8749H},
    {"8750H", 4_K, k8750H},
    {"8741A", 1_K, k8741A},
    {"8741AH", 1_K, k8741AH},
    {"8748AH", 1_K, k8741AH},
    {"8742AH", 2_K, k8742AH},
    {"8749AH", 2_K, k8742AH},
    {"8742H", 2_K, k8742H},
    {"8742", 2_K, k8742},
    {"87C42", 4_K, k87C42},
};

// No TypeCount is given here, and all twelve records count as types, as the assertion confirms.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"8748-series", k8748Series},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 12);

}  // namespace korvane::memory::cardow
