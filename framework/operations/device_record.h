// One type in the device table of a memory-device program.
#pragma once

#include <cstdint>
#include <string_view>

#include "framework/link/driver.h"
#include "framework/operations/device_table.h"

namespace korvane {

constexpr std::uint32_t operator""_K(unsigned long long kilobytes) {
  return static_cast<std::uint32_t>(kilobytes * 1024);
}

// What types of different names and sizes have in common. A table states only what applies.
struct DeviceTraits {
  Driver driver;
  std::string_view AdaptorName = "NONE";

  bool SecondPass = false;   // programming walks the pages twice
  bool WordWide = false;     // two buffer bytes for each device address, low byte first
  bool EraseFlag = false;    // erased electrically
  bool ProtectFlag = false;  // software data protection

  bool SecurityFlag = false;  // one security bit
  int LockBitCount = 0;
  int EncryptionLength = 0;  // bytes in the encryption table

  int PicFamily = 0;  // PIC parts: where the configuration word and the ID lie
  int VddClass = 0;   // PIC parts: the supply range at which they are checked

  std::uint32_t buffer_start = 0;  // where the device's first byte lies in the buffer
};

struct DeviceRecord {
  std::string_view TypeName;
  std::uint32_t DeviceSize = 0;  // in device addresses
  DeviceTraits traits;
};

constexpr bool IsErasable(const DeviceRecord& device) { return device.traits.EraseFlag; }
constexpr bool HasProtection(const DeviceRecord& device) { return device.traits.ProtectFlag; }
constexpr bool HasSecurity(const DeviceRecord& device) { return device.traits.SecurityFlag; }
constexpr bool HasEncryption(const DeviceRecord& device) {
  return device.traits.EncryptionLength != 0;
}
template <int kBit>
constexpr bool HasLockBit(const DeviceRecord& device) {
  return device.traits.LockBitCount >= kBit;
}

}  // namespace korvane
