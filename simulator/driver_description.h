// The simulator's firmware files. A driver file is a few lines of text that say which dialect of
// 'P' to speak and how the chip behaves; docs/protocol.md gives the format.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace korvane::sim {

enum class Dialect {
  kPaged,  // the page handshake; erase, encryption, locks and protection are single commands
  kFlash,  // the page handshake, for erasing too; protection by 'U' and 'u'
  kPic,    // the page handshake over 12-bit words, with a supply level after every letter
  kWhole,  // a memory image, handled in one go
  kEpld,   // logic chips; results in the failing-address registers
  kPld,    // logic chips; results in the result registers
};

// The values of the manufacturer and device registers that pick a logic type.
struct Selector {
  std::uint8_t manufacturer = 0;
  std::uint8_t device = 0;

  bool operator==(const Selector&) const = default;
  bool operator<(const Selector& other) const {
    return std::pair(manufacturer, device) < std::pair(other.manufacturer, other.device);
  }
};

struct LogicType {
  std::uint32_t size = 0;  // fuses, or bytes of the packed image
  bool packed = false;
  bool erasable = false;
  bool security = false;

  bool operator==(const LogicType&) const = default;
};

struct DriverDescription {
  Dialect dialect = Dialect::kPaged;

  // Memory chips.
  bool overwrites = false;  // an EEPROM or a RAM; otherwise bits only go from 1 to 0
  bool erasable = false;
  bool second_pass = false;
  bool protection = false;
  bool security = false;
  std::uint32_t lock_bits = 0;
  std::uint32_t encryption = 0;  // bytes in the encryption table
  std::uint32_t size = 0;        // kWhole: the size by which a chip is recognised

  // Logic chips.
  std::map<Selector, LogicType> types;

  bool operator==(const DriverDescription&) const = default;
};

constexpr bool IsLogic(Dialect dialect) {
  return dialect == Dialect::kEpld || dialect == Dialect::kPld;
}

std::string WriteDriverFile(const DriverDescription& driver);
std::optional<DriverDescription> ParseDriverFile(std::string_view text);

// The contents of MON.BIN. The simulator has the monitor's services built in, and unlocks them
// after any complete download.
std::string MonitorFile();

}  // namespace korvane::sim
