// What a program knows of its link to the programmer, and of what the programmer holds.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/link/driver.h"
#include "framework/link/protocol.h"
#include "platform/clock.h"
#include "platform/serial_line.h"

namespace korvane {

inline constexpr int ComPortCount = 9;

enum class LinkError : std::uint8_t {
  kNone = 0,
  kNoFailingAddress = 1,
  kNotReady = 2,  // DSR is off
  kNoPageReply = 3,
  kNoAnswer = 4,  // to the frame
  kUserTerminated = 5,
  kWrongAdapter = 6,
  kNoAdapterReply = 7,
  kOffline = 8,
};

// The part of the device that operations cover, and where it lies in the programmer's buffer.
struct BufferMapping {
  std::uint32_t DeviceStart = 0;
  std::uint32_t DeviceEnd = 0;
  std::uint32_t BufferStart = 0;
  std::uint32_t BufferEnd = 0;

  bool operator==(const BufferMapping&) const = default;
};

constexpr std::uint32_t DeviceSpan(const BufferMapping& mapping) {
  return mapping.DeviceEnd - mapping.DeviceStart + 1;
}

// Where the programs differ in their use of the link.
struct LinkDialect {
  bool identifies_after_failed_detection = false;
  bool clears_signal_register = false;  // before the pass and idle signals
  // A wrong socket adapter leaves its code, plus 100h, in the low half of ErrorAddress.
  bool adapter_code_in_error_address = true;
  int checksum_ticks = 1000;
  std::uint32_t encryption_byte_polls = 0xFFFFFF;
};

struct LinkState {
  SerialLine& line;
  Clock& clock;
  LinkDialect dialect;

  int ComPortIndex = 3;
  std::array<bool, ComPortCount> ComPortPresent{};
  int BaudRateIndex = 0;
  std::uint32_t CurrentBaudRate = protocol::BaudRateTable[0];
  bool BaudDetectPending = true;  // until the programmer has answered once
  bool OfflineMode = false;       // nothing is sent, and every frame is refused

  LinkError LastErrorCode = LinkError::kNone;
  std::uint32_t ErrorAddress = 0;

  int ProgrammerMemoryKB = 0;
  bool MonitorLoadFailed = false;
  int LoadedDriverId = kNoDriverId;
  // What the mapping registers are known to hold. Every transfer overwrites them.
  std::optional<BufferMapping> mapping_in_programmer;
};

}  // namespace korvane
