// The geometries and layout maps that the device tables of several programs share.
#pragma once

#include <array>
#include <cstdint>
#include <numeric>

#include "logic/common/device_record.h"

namespace korvane::logic {

inline constexpr Geometry k16L8{.columns = 32, .rows = 64};
static_assert(FuseCount(k16L8) == 2048);

inline constexpr Geometry k20RA10{.columns = 40, .rows = 80, .sections = {10}};
static_assert(FuseCount(k20RA10) == 3210);

inline constexpr Geometry k22V10{.columns = 44, .rows = 132, .sections = {20}};
static_assert(FuseCount(k22V10) == 5828);

// UES is the user's electronic signature.
inline constexpr Geometry k22V10WithUes{.columns = 44, .rows = 132, .sections = {20, 64}};
static_assert(FuseCount(k22V10WithUes) == 5892);

inline constexpr Geometry k22VP10{.columns = 44, .rows = 132, .sections = {30}};
static_assert(FuseCount(k22VP10) == 5838);

inline constexpr Geometry k82S167{.columns = 70, .rows = 48, .sections = {1}};
static_assert(FuseCount(k82S167) == 3361);

// The sections are XOR, UES, AC1, the product-term disables, and SYN with AC0.
inline constexpr Geometry k16V8{.columns = 32, .rows = 64, .sections = {8, 64, 8, 64, 2}};
static_assert(FuseCount(k16V8) == 2194);

inline constexpr Geometry k20V8{.columns = 40, .rows = 64, .sections = {8, 64, 8, 64, 2}};
static_assert(FuseCount(k20V8) == 2706);

// The same fuses, with all that follows the UES joined into one line.
inline constexpr Geometry k16V8Joined{.columns = 32, .rows = 64, .sections = {8, 64, 74}};
static_assert(FuseCount(k16V8Joined) == 2194);

inline constexpr Geometry k20V8Joined{.columns = 40, .rows = 64, .sections = {8, 64, 74}};
static_assert(FuseCount(k20V8Joined) == 2706);

// For a FuseLayoutMap: every place from First to Last.
template <std::uint8_t First, std::uint8_t Last>
inline constexpr auto kRun = [] {
  std::array<std::uint8_t, Last - First + 1> places{};
  std::iota(places.begin(), places.end(), First);
  return places;
}();

// The columns of the 32-column array that a 20-pin PAL with so many inputs has.
inline constexpr std::uint8_t kColumnsOf10Inputs[] = {0,  1,  2,  3,  4,  5,  8,  9,  12, 13,
                                                      16, 17, 20, 21, 24, 25, 28, 29, 30, 31};
inline constexpr std::uint8_t kColumnsOf12Inputs[] = {
    0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 13, 16, 17, 20, 21, 24, 25, 26, 27, 28, 29, 30, 31};
inline constexpr std::uint8_t kColumnsOf14Inputs[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,
                                                      10, 11, 12, 13, 16, 17, 20, 21, 22, 23,
                                                      24, 25, 26, 27, 28, 29, 30, 31};

}  // namespace korvane::logic
