// Vandry's device table: PLC and TIBPAL22V10 devices.
#pragma once

#include "logic/common/device_record.h"
#include "logic/common/geometries.h"

namespace korvane::logic::vandry {

inline constexpr Driver kDriver{"vandry"};

// 36 * 72 = 2592 array fuses and 8 + 16 + 1 in the sections make 2617.
inline constexpr Geometry kPLC16V8{.columns = 36, .rows = 72, .sections = {8, 16, 1}};
static_assert(FuseCount(kPLC16V8) == 2617);

inline constexpr Geometry kPLC20V8{.columns = 44, .rows = 72, .sections = {8, 16, 1}};
static_assert(FuseCount(kPLC20V8) == 3193);

// Adds two sections to those of kPLC16V8, each as long as the array is wide: 2 * 36 = 72 fuses
// more, from 2617 to 2689.
inline constexpr Geometry kPLC18V8Z{.columns = 36, .rows = 72, .sections = {8, 16, 1, 36, 36}};
static_assert(FuseCount(kPLC18V8Z) == 2689);

// The same step from kPLC20V8: two sections of 44 add 88 fuses to its 3193.
inline constexpr Geometry kPLC22V8Z{.columns = 44, .rows = 72, .sections = {8, 16, 1, 44, 44}};
static_assert(FuseCount(kPLC22V8Z) == 3281);

inline constexpr DeviceRecord kPhilips[] = {
    {"PLC16V8", kPLC16V8},
    {"PLC20V8", kPLC20V8},
    {"PLC18V8Z/P3C18V8Z", kPLC18V8Z},
    {"PLC22V8Z", kPLC22V8Z},
};

inline constexpr DeviceRecord kTi[] = {
    {"TIBPAL22V10/A/-7/-10/-15", k22V10},
    {"TIBPAL22VP10-20/-25", k22VP10},
};

// Shares its geometry with the PHILIPS entry but needs its own, since the manufacturer's index
// goes to the driver too.
inline constexpr DeviceRecord kAtmel[] = {
    {"AT18V8Z", kPLC18V8Z},
};

// The driver is sent the indexes of the manufacturer and the type, so the order is fixed.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {"PHILIPS", kPhilips},
    {"TI", kTi},
    {"ATMEL", kAtmel},
};

inline constexpr int FuseMapSize = 6144;

// 4 + 2 + 1 types; a new entry needs this number raised with it.
static_assert(CountTypes(kDeviceTable) == 7);
static_assert(FitsFuseMap(kDeviceTable, FuseMapSize));

}  // namespace korvane::logic::vandry
