// Nessel's device table: PLS and PLUS logic arrays and sequencers.
#pragma once

#include <cstdint>

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::nessel {

// The count is the array plus the sections, 36 x 72 + 8 = 2600. The assertions catch a mistyped
// dimension, but not two mistakes that cancel out.
inline constexpr Geometry k18P8{.columns = 36, .rows = 72, .sections = {8}};
static_assert(FuseCount(k18P8) == 2600);

inline constexpr Geometry kPLS100{.columns = 40, .rows = 48, .sections = {8}};
static_assert(FuseCount(kPLS100) == 1928);

// A second array is added on top: 46 x 32 = 1472, 36 x 10 = 360 and a section of 10 make 1842.
inline constexpr Geometry kPLS153{
    .columns = 46, .rows = 32, .second_array = {.columns = 36, .rows = 10}, .sections = {10}};
static_assert(FuseCount(kPLS153) == 1842);

// The PLS155, PLS157 and PLS159 differ only in how their last 50 fuses are divided, here 38 + 8 +
// 4. All three come to 1728 + 330 + 50 = 2108, so the assertions wouldn't notice if two were
// exchanged.
inline constexpr Geometry kPLS155{
    .columns = 54, .rows = 32, .second_array = {.columns = 33, .rows = 10}, .sections = {38, 8, 4}};
static_assert(FuseCount(kPLS155) == 2108);

inline constexpr Geometry kPLS157{
    .columns = 54, .rows = 32, .second_array = {.columns = 33, .rows = 10}, .sections = {40, 6, 4}};
static_assert(FuseCount(kPLS157) == 2108);

inline constexpr Geometry kPLS159{
    .columns = 54, .rows = 32, .second_array = {.columns = 33, .rows = 10}, .sections = {42, 4, 4}};
static_assert(FuseCount(kPLS159) == 2108);

inline constexpr Geometry kPLS168{.columns = 74, .rows = 48, .sections = {1}};
static_assert(FuseCount(kPLS168) == 3553);

inline constexpr Geometry kPLS173{
    .columns = 54, .rows = 32, .second_array = {.columns = 44, .rows = 10}, .sections = {10}};
static_assert(FuseCount(kPLS173) == 2178);

inline constexpr Geometry kPLS179{
    .columns = 62, .rows = 32, .second_array = {.columns = 41, .rows = 10}, .sections = {50, 4, 4}};
static_assert(FuseCount(kPLS179) == 2452);

// A sequencer's row has two halves, and the editor is as wide as the first.
inline constexpr Geometry kPLS105{.columns = 74, .rows = 48, .sections = {1}, .EditorRowWidth = 45};
// This is the count of the PLS168 too, whose geometry differs only in setting no EditorRowWidth.
// The width of the editor adds no fuses.
static_assert(FuseCount(kPLS105) == 3553);

inline constexpr Geometry kPLUS405{
    .columns = 84, .rows = 64, .sections = {1, 1, 32}, .EditorRowWidth = 50};
static_assert(FuseCount(kPLUS405) == 5410);

inline constexpr Geometry kPLC415{
    .columns = 86, .rows = 68, .sections = {32}, .EditorRowWidth = 52};
static_assert(FuseCount(kPLC415) == 5880);

// Names the second argument of the two functions below, where a bare false would tell the reader
// nothing. Left out, the argument gives the type a security fuse.
inline constexpr bool kNoSecurityFuse = false;

// There are three drivers, and each knows a type by the number of its algorithm.
constexpr DeviceTraits LogicArray(std::uint8_t AlgorithmIndex, bool security = true) {
  // The number has a meaning only together with its driver: 0 is the 18P8 to this one, but the
  // PLS105 to the sequencers' driver.
  return {.driver = {"nessel-array", 1}, .DeviceCode = AlgorithmIndex, .SecurityFlag = security};
}

constexpr DeviceTraits Sequencer(std::uint8_t AlgorithmIndex, bool security = true) {
  return {
      .driver = {"nessel-sequencer", 2}, .DeviceCode = AlgorithmIndex, .SecurityFlag = security};
}

// The PLS100/101 and the 82S100/101 share these traits whole. The array driver uses the same code,
// 4, for the PLUS173.
inline constexpr DeviceTraits kFpla{.driver = {"nessel-fpla", 3},
                                    .DeviceCode = 4,
                                    .SecurityFlag = false,
                                    .AdaptorName = "FPLA adapter"};

// Types of one geometry can still need numbers of their own: the PLS153/A and the PLUS153B both
// have 1842 fuses, but go by 1 and 2, and only the second has a security fuse.
inline constexpr DeviceRecord kPhilips[] = {
    {"PLHS18P8A/B", k18P8, LogicArray(0)},
    {"PLS152/153/A", kPLS153, LogicArray(1, kNoSecurityFuse)},
    {"PLUS153B/D/-10", kPLS153, LogicArray(2)},
    {"PLS173", kPLS173, LogicArray(3, kNoSecurityFuse)},
    {"PLUS173B/D/-10", kPLS173, LogicArray(4)},
    {"PLHS16L8A/B", k16L8, LogicArray(5)},
    {"PLS155 ", kPLS155, LogicArray(6, kNoSecurityFuse)},
    {"PLS159A", kPLS159, LogicArray(7, kNoSecurityFuse)},
    {"PLS157 ", kPLS157, LogicArray(8, kNoSecurityFuse)},
    {"PLS179 ", kPLS179, LogicArray(9, kNoSecurityFuse)},
    {"PLS167/A", k82S167, LogicArray(10, kNoSecurityFuse)},
    {"PLS168/A", kPLS168, LogicArray(11, kNoSecurityFuse)},
    {"PLS104/A/105/A", kPLS105, Sequencer(0, kNoSecurityFuse)},
    {"PLUS105-45/-55 ", kPLS105, Sequencer(1)},
    {"PLUS405-37/-45/-55", kPLUS405, Sequencer(2)},
    {"PLC415-16", kPLC415, Sequencer(3)},
    {"PLS100/101", kPLS100, kFpla},
    {"82S100/101", kPLS100, kFpla},
};

// Geometry, driver and number are those of the PLHS18P8A/B; what differs is the manufacturer's
// index.
inline constexpr DeviceRecord kAmd[] = {
    {"AmPAL18P8AL", k18P8, LogicArray(0)},
};

inline constexpr DeviceRecord kTi[] = {
    {"TIB82S105A/B", kPLS105, Sequencer(0, kNoSecurityFuse)},
};

// The driver is sent the manufacturer's index, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"PHILIPS", kPhilips},
    {"AMD", kAmd},
    {"TI", kTi},
};

inline constexpr int FuseMapSize = 8192;

// 18 + 1 + 1: adding a type means changing this number too.
static_assert(CountTypes(kDeviceTable) == 20);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::nessel
