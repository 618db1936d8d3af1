// Mordane's device table: PLDs and EPLDs, EP220 to EP910.
#pragma once

#include <cstdint>

#include "logic/common/device_record.h"

namespace korvane::logic::mordane {

// Mordane's files have a line for block 3 even where it is empty, hence the sections of 0.
inline constexpr Geometry kEP224{.columns = 44, .rows = 72, .sections = {36, 0}};
// 44 x 72 + 36 + 0 = 3204. The asserts make a mistyped geometry stop the build instead of shifting
// fuses.
static_assert(FuseCount(kEP224) == 3204);

inline constexpr Geometry kEP310{.columns = 36, .rows = 74, .sections = {56, 0}};
static_assert(FuseCount(kEP310) == 2720);

inline constexpr Geometry kEP312{.columns = 68, .rows = 200, .sections = {112, 1}};
static_assert(FuseCount(kEP312) == 13713);

// Also used for the packed types of code 36. NineRowLayout takes 72 of the 80 rows as its main
// part and the other 8 as the extra ones, and splits the 36 fuses of block 2 into 16 + 18 + 2.
inline constexpr Geometry kEP320{.columns = 36, .rows = 80, .sections = {36, 0}};
static_assert(FuseCount(kEP320) == 2916);

inline constexpr Geometry kEP324{.columns = 120, .rows = 394, .sections = {212, 1}};
static_assert(FuseCount(kEP324) == 47493);

// MacrocellLayout derives 160 / 20 = 8 macrocells for each half, which fill one byte's bits. The
// 16 macrocells with 5 fuses each make up the 80 of block 2, and the last 2 fuses become flag
// bytes.
inline constexpr Geometry kEP610{.columns = 40, .rows = 160, .sections = {80, 2}};
static_assert(FuseCount(kEP610) == 6482);

// 240 / 20 = 12 macrocells in each half, too many for one byte, so the layout spreads them over
// two groups of 8 and 4.
inline constexpr Geometry kEP910{.columns = 72, .rows = 240, .sections = {120, 2}};
static_assert(FuseCount(kEP910) == 17402);

// From code 30 on, the fuses travel as a packed image and each code has a driver of its own.
inline constexpr DeviceTraits kPackedEP610{.driver = {"mordane-ep610", 1}, .DeviceCode = 30};
// The code also picks the bit layout: 30, 34 and 35 share one, 31 to 33 another, 36 and 37 a
// third. A new packed code needs a case in LayoutOf, or its image carries no fuses.
inline constexpr DeviceTraits kPackedEP910{.driver = {"mordane-ep910", 3}, .DeviceCode = 31};
inline constexpr DeviceTraits kPacked5C090{.driver = {"mordane-5c090", 9}, .DeviceCode = 32};
inline constexpr DeviceTraits kPackedEP910T{.driver = {"mordane-ep910t", 4}, .DeviceCode = 33};
inline constexpr DeviceTraits kPacked5C060{.driver = {"mordane-5c060", 8}, .DeviceCode = 34};
inline constexpr DeviceTraits kPackedEP610T{.driver = {"mordane-ep610t", 2}, .DeviceCode = 35};
inline constexpr DeviceTraits kPackedEP220{.driver = {"mordane-ep220", 5}, .DeviceCode = 36};
inline constexpr DeviceTraits kPackedEP224{.driver = {"mordane-ep224", 6}, .DeviceCode = 37};

inline constexpr bool kNoSecurityFuse = false;

// One driver serves all the codes below 30, a byte per fuse. They repeat between manufacturers.
constexpr DeviceTraits Unpacked(std::uint8_t code, bool security = true) {
  // The code must stay below 30, because IsPacked takes the rest for bit images.
  return {.driver = {"mordane-unpacked", 7}, .DeviceCode = code, .SecurityFlag = security};
}

// clang-format off
inline constexpr DeviceRecord kTi[] = {
    {"EP610", kEP610, kPackedEP610},
    {"EP630", kEP610, kPackedEP610},
    {"EP610-XXT", kEP610, kPackedEP610T},
    {"EP630-XXT", kEP610, kPackedEP610T},
    {"EP910", kEP910, kPackedEP910},
    {"EP330", kEP320, Unpacked(0)},
};

// Codes are not row numbers: the first kEP310 row is the sixteenth here and has code 0.
inline constexpr DeviceRecord kAltera[] = {
    {"EP600", kEP610, kPackedEP610},
    {"EP610", kEP610, kPackedEP610},
    {"EP630", kEP610, kPackedEP610},
    {"EP600I", kEP610, kPackedEP610},
    {"EP610I", kEP610, kPackedEP610},
    {"EP630I", kEP610, kPackedEP610},
    {"EP610-XXT", kEP610, kPackedEP610T},
    {"EP630-XXT", kEP610, kPackedEP610T},
    {"EP910", kEP910, kPackedEP910},
    {"EP910-XXT", kEP910, kPackedEP910T},
    {"EP910I", kEP910, kPackedEP910},
    {"EP900I", kEP910, kPackedEP910},
    {"EP220", kEP320, kPackedEP220},
    {"EP224", kEP224, kPackedEP224},
    {"EP910A", kEP910, kPackedEP910},
    {"EP310/-2/-3", kEP310, Unpacked(0)},
    {"EP320DC/-1/-2", kEP320, Unpacked(1)},
    {"EP330/-12/-15", kEP320, Unpacked(2)},
    {"EP320PC/-1/-2", kEP320, Unpacked(18)},
    {"EP310I", kEP310, Unpacked(19)},
    {"EP320IDC", kEP320, Unpacked(20)},
    {"EP320IPC", kEP320, Unpacked(21)},
    {"EP312", kEP312, Unpacked(24)},
    {"EP324", kEP324, Unpacked(25, kNoSecurityFuse)},
};

// A code means little without its manufacturer: 0 is a kEP310 type here and a kEP320 type in kTi.
inline constexpr DeviceRecord kIntel[] = {
    {"5C060", kEP610, kPacked5C060},
    {"85C060", kEP610, kPacked5C060},
    {"iPLD610", kEP610, kPacked5C060},
    {"5C090", kEP910, kPacked5C090},
    {"85C090", kEP910, kPacked5C090},
    {"iPLD910", kEP910, kPacked5C090},
    {"85C220", kEP320, kPackedEP220},
    {"85C224", kEP224, kPackedEP224},
    {"5C031", kEP310, Unpacked(0)},
    {"D5C032-25/-30", kEP320, Unpacked(1)},
    {"5AC312-25/-30", kEP312, Unpacked(8)},
    {"P5C032-25/-30", kEP320, Unpacked(11)},
    {"5AC324", kEP324, Unpacked(12, kNoSecurityFuse)},
};

// It has the geometry of kEP610 but travels unpacked, as 6482 bytes instead of an image of 812.
inline constexpr DeviceRecord kCypress[] = {
    {"CY7B326(PLD610)", kEP610, Unpacked(0)},
};

// The driver is sent the manufacturer's index, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"TI", kTi},
    {"ALTERA", kAltera},
    {"INTEL", kIntel},
    {"CYPRESS", kCypress},
};
// clang-format on

inline constexpr int FuseMapSize = 65536;

// 6 + 24 + 13 + 1.
static_assert(CountTypes(kDeviceTable) == 44);
// LogicShell::fuses() takes its span from the front of FuseMap without a check of its own. The
// largest type, kEP324, needs 47493 of the 65536 cells.
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::mordane
