// Brusk's device table: PIC16 microcontrollers.
#pragma once

#include <iterator>
#include <string_view>

#include "framework/operations/device_record.h"
#include "framework/operations/device_table.h"

namespace korvane::memory::brusk {

// The first field of each driver entry below. Types may share a file: kPic16C54File serves the ten
// records from PIC16C54 to PIC16C56-LP, keys 4 to 13, and kPic16C5xAFile the first three of the
// table.
inline constexpr std::string_view kPic16C5xAFile = "brusk-16c5xa";
inline constexpr std::string_view kPic16C54File = "brusk-16c54";
inline constexpr std::string_view kPic16C55File = "brusk-16c55";
inline constexpr std::string_view kPic16C71File = "brusk-16c71";
inline constexpr std::string_view kPic16C620File = "brusk-16c620";
inline constexpr std::string_view kPic16C62File = "brusk-16c62";
inline constexpr std::string_view kPic16C64File = "brusk-16c64";
inline constexpr std::string_view kPic14000File = "brusk-14000";
inline constexpr std::string_view kPic16C84File = "brusk-16c84";
inline constexpr std::string_view kPic17C4xFile = "brusk-17c4x";

// Values of PicFamily.
inline constexpr int k12BitCore = 1;
// Parts with the same driver file can differ in this: PIC16C71 has this value and PIC16C710 the
// next.
inline constexpr int k14BitCore = 2;  // five bits of the configuration word's low byte are used
inline constexpr int k14BitCoreFullConfig = 3;  // all eight are

// Values of VddClass, named after the oscillator grades of the PIC16C5x.
inline constexpr int kRcSupply = 0;
// The four values index the level-code arrays of operations.h, so their order is tied to the order
// of the entries there. For example, kHsSupply is 1 and picks the second entry of kMinLevels,
// 0x3C.
inline constexpr int kHsSupply = 1;
inline constexpr int kXtSupply = 2;
// Upper bound of the range test at the end of this namespace. A fifth class needs that bound moved
// and a fifth entry in the level-code arrays.
inline constexpr int kLpSupply = 3;

// Derives WordWide from the family, so that a record can't state the two at odds.
// Pic({kPic16C71File, 24}, k14BitCore, kHsSupply) gives WordWide false, PicFamily 2 and VddClass
// 1; with k12BitCore, WordWide would be true. Traits not named here keep their defaults.
constexpr DeviceTraits Pic(Driver driver, int family, int vdd_class) {
  return {.driver = driver,
          .WordWide = family == k12BitCore,
          .PicFamily = family,
          .VddClass = vdd_class};
}

// clang-format off
// Sizes are in program words. Every record has a DriverId of its own, so each change of type
// downloads the driver, even between types that name the same file.
inline constexpr DeviceRecord kMicrochip[] = {
    {"PIC16C52", 384, Pic({kPic16C5xAFile, 1}, k12BitCore, kRcSupply)},
    {"PIC16C54A", 512, Pic({kPic16C5xAFile, 2}, k12BitCore, kRcSupply)},
    {"PIC16C58A", 2048, Pic({kPic16C5xAFile, 3}, k12BitCore, kRcSupply)},
    {"PIC16C54", 512, Pic({kPic16C54File, 4}, k12BitCore, kRcSupply)},
    {"PIC16C54-RC", 512, Pic({kPic16C54File, 5}, k12BitCore, kRcSupply)},
    {"PIC16C54-HS", 512, Pic({kPic16C54File, 6}, k12BitCore, kHsSupply)},
    {"PIC16C54-XT", 512, Pic({kPic16C54File, 7}, k12BitCore, kXtSupply)},
    {"PIC16C54-LP", 512, Pic({kPic16C54File, 8}, k12BitCore, kLpSupply)},
    {"PIC16C56", 1024, Pic({kPic16C54File, 9}, k12BitCore, kRcSupply)},
    {"PIC16C56-RC", 1024, Pic({kPic16C54File, 10}, k12BitCore, kRcSupply)},
    {"PIC16C56-HS", 1024, Pic({kPic16C54File, 11}, k12BitCore, kHsSupply)},
    {"PIC16C56-XT", 1024, Pic({kPic16C54File, 12}, k12BitCore, kXtSupply)},
    {"PIC16C56-LP", 1024, Pic({kPic16C54File, 13}, k12BitCore, kLpSupply)},
    {"PIC16C55", 512, Pic({kPic16C55File, 14}, k12BitCore, kRcSupply)},
    {"PIC16C55-RC", 512, Pic({kPic16C55File, 15}, k12BitCore, kRcSupply)},
    {"PIC16C55-HS", 512, Pic({kPic16C55File, 16}, k12BitCore, kHsSupply)},
    {"PIC16C55-XT", 512, Pic({kPic16C55File, 17}, k12BitCore, kXtSupply)},
    {"PIC16C55-LP", 512, Pic({kPic16C55File, 18}, k12BitCore, kLpSupply)},
    {"PIC16C57", 2048, Pic({kPic16C55File, 19}, k12BitCore, kRcSupply)},
    {"PIC16C57-RC", 2048, Pic({kPic16C55File, 20}, k12BitCore, kRcSupply)},
    {"PIC16C57-HS", 2048, Pic({kPic16C55File, 21}, k12BitCore, kHsSupply)},
    {"PIC16C57-XT", 2048, Pic({kPic16C55File, 22}, k12BitCore, kXtSupply)},
    {"PIC16C57-LP", 2048, Pic({kPic16C55File, 23}, k12BitCore, kLpSupply)},
    // The records from here on are not offered.
    {"PIC16C61", 1024, Pic({kPic16C71File, 24}, k14BitCore, kHsSupply)},
    {"PIC16C71", 1024, Pic({kPic16C71File, 25}, k14BitCore, kHsSupply)},
    {"PIC16C710", 512, Pic({kPic16C71File, 26}, k14BitCoreFullConfig, kHsSupply)},
    {"PIC16C711", 1024, Pic({kPic16C71File, 27}, k14BitCoreFullConfig, kHsSupply)},
    {"PIC16C620", 512, Pic({kPic16C620File, 28}, k14BitCore, kRcSupply)},
    {"PIC16C621", 1024, Pic({kPic16C620File, 29}, k14BitCore, kRcSupply)},
    {"PIC16C622", 2048, Pic({kPic16C620File, 30}, k14BitCore, kRcSupply)},
    {"PIC16C554", 512, Pic({kPic16C620File, 31}, k14BitCore, kRcSupply)},
    {"PIC16C556", 1024, Pic({kPic16C620File, 32}, k14BitCore, kRcSupply)},
    {"PIC16C558", 2048, Pic({kPic16C620File, 33}, k14BitCore, kRcSupply)},
    {"PIC16C62", 2048, Pic({kPic16C62File, 34}, k14BitCore, kRcSupply)},
    {"PIC16C62A", 2048, Pic({kPic16C62File, 35}, k14BitCore, kRcSupply)},
    {"PIC16C63", 4096, Pic({kPic16C62File, 36}, k14BitCore, kRcSupply)},
    {"PIC16C72", 2048, Pic({kPic16C62File, 37}, k14BitCore, kRcSupply)},
    {"PIC16C73", 4096, Pic({kPic16C62File, 38}, k14BitCore, kRcSupply)},
    {"PIC16C73A", 4096, Pic({kPic16C62File, 39}, k14BitCore, kRcSupply)},
    {"PIC16C64", 2048, Pic({kPic16C64File, 40}, k14BitCore, kRcSupply)},
    {"PIC16C64A", 2048, Pic({kPic16C64File, 41}, k14BitCore, kRcSupply)},
    {"PIC16C65", 4096, Pic({kPic16C64File, 42}, k14BitCore, kRcSupply)},
    {"PIC16C65A", 4096, Pic({kPic16C64File, 43}, k14BitCore, kRcSupply)},
    {"PIC16C74", 4096, Pic({kPic16C64File, 44}, k14BitCore, kRcSupply)},
    {"PIC16C74A", 4096, Pic({kPic16C64File, 45}, k14BitCore, kRcSupply)},
    {"PIC14000", 4032, Pic({kPic14000File, 46}, k14BitCore, kRcSupply)},
    {"PIC16C84", 1024, Pic({kPic16C84File, 47}, k14BitCoreFullConfig, kRcSupply)},
    {"PIC16F83", 2048, Pic({kPic16C84File, 48}, k14BitCore, kRcSupply)},
    {"PIC16F84", 2048, Pic({kPic16C84File, 49}, k14BitCore, kRcSupply)},
    {"PIC17C42", 2048, Pic({kPic17C4xFile, 50}, k14BitCore, kRcSupply)},
    {"PIC17C42A", 2048, Pic({kPic17C4xFile, 51}, k14BitCore, kRcSupply)},
    {"PIC17C43", 4096, Pic({kPic17C4xFile, 52}, k14BitCore, kRcSupply)},
    {"PIC17C44", 8192, Pic({kPic17C4xFile, 53}, k14BitCore, kRcSupply)},
};

// Only the 12-bit-core parts are offered, and they come first.
inline constexpr std::size_t kOfferedTypes = [] {
  // The bound is tested before the record is read, so a table of 12-bit parts alone would end the
  // loop rather than run past the array. As it stands, the loop ends at index 23, PIC16C61, whose
  // family is 2.
  std::size_t count = 0;
  while (count < std::size(kMicrochip) && kMicrochip[count].traits.PicFamily == k12BitCore) ++count;
  // This is the length of the leading run, not the number of 12-bit records in the array: one
  // added after PIC16C61 would not be counted.
  return count;
}();

// The records field covers the whole array, while TypeCount limits the offer to its first 23
// entries.
inline constexpr Manufacturer<DeviceRecord> kDeviceTable[] = {
    {.ManufacturerName = "MICROCHIP", .records = kMicrochip, .TypeCount = kOfferedTypes},
};
// clang-format on
static_assert(CountTypes(kDeviceTable) == 23);
// Covers the records that are not offered as well; the assertion before it does not notice when
// one of those is added or lost.
static_assert(std::size(kMicrochip) == 53);
// The keys count up from 1, and the supply ranges are those that the level codes are given for.
static_assert([] {
  // Goes through the table in order, so a swapped, repeated or skipped DriverId stops the build. A
  // repeated key would break the rule that each change of type downloads the driver.
  int key = 0;
  for (const DeviceRecord& device : kMicrochip) {
    const DeviceTraits& traits = device.traits;
    // The increment stands in the first operand, which is evaluated for each record, so the count
    // stays in step with the table. The range test keeps VddClass within 0 to 3, the indexes that
    // AtVdd in operations.h can look up.
    if (traits.driver.DriverId != ++key || traits.VddClass < kRcSupply ||
        traits.VddClass > kLpSupply) {
      return false;
    }
  }
  return true;
}());

}  // namespace korvane::memory::brusk
