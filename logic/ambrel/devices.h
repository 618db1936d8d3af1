// Ambrel's device table: PEEL20CG10, PEEL16V8 and PEEL20V8.
#pragma once

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::ambrel {

inline constexpr Driver kDriver{"ambrel"};

inline constexpr Geometry k20CG10{.columns = 44, .rows = 92, .sections = {40}};
static_assert(FuseCount(k20CG10) == 4088);

// clang-format off
inline constexpr DeviceRecord kIct[] = {
    {"PEEL20CG10", k20CG10},
    {"PEEL20CG10A", k20CG10},
    {"PEEL16V8", k16V8Joined},
    {"PEEL20V8", k20V8Joined},
    {"PEEL16V8(16R4)", k16V8Joined},
    {"PEEL16V8(16R6)", k16V8Joined},
    {"PEEL16V8(16R8)", k16V8Joined},
    {"PEEL16V8(16L8)", k16V8Joined},
};

inline constexpr DeviceRecord kAmiGould[] = {
    {"PEEL20CG10", k20CG10},
    {"PEEL20CG10A", k20CG10},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"ICT", kIct},
    {"AMI,GOULD", kAmiGould},
};
// clang-format on

inline constexpr int FuseMapSize = 6144;

static_assert(CountTypes(kDeviceTable) == 10);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::ambrel
