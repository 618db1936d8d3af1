// Calmet's device table: PA7024, PA7128 and PA7140 logic arrays.
#pragma once

#include "logic/common/device_record.h"

namespace korvane::logic::calmet {

// The fuses are cut into lines of one length, and the section is what remains.
inline constexpr Geometry kPA7024{.columns = 84, .rows = 167, .sections = {60}};
static_assert(FuseCount(kPA7024) == 14088);

inline constexpr Geometry kPA7128{.columns = 76, .rows = 111, .sections = {52}};
static_assert(FuseCount(kPA7128) == 8488);

inline constexpr Geometry kPA7140{.columns = 175, .rows = 126, .sections = {53}};
static_assert(FuseCount(kPA7140) == 22103);

inline constexpr DeviceRecord kIct[] = {
    {"PA7024", kPA7024, {.driver = {"calmet-pa7024"}}},
    {"PA7128", kPA7128, {.driver = {"calmet-pa7128"}}},
    {"PA7140", kPA7140, {.driver = {"calmet-pa7140"}}},
};

inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"ICT", kIct},
};

inline constexpr int FuseMapSize = 22200;

static_assert(CountTypes(kDeviceTable) == 3);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::calmet
