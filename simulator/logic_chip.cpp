#include "simulator/logic_chip.h"

#include <algorithm>

#include "framework/link/protocol.h"

namespace korvane::sim {
namespace {

constexpr std::uint16_t kDriverVersion = 0x305;

Outcome FailureAt(std::uint32_t position) { return {protocol::kPldFailingFuse, position}; }

std::uint8_t BlankOf(const LogicType& type) { return type.packed ? 0 : kIntactFuse; }

// As a fuse, any byte but '1' is a '0'. Both kinds of cell are then programmed by setting bits.
std::uint8_t CellAt(const Bytes& memory, std::size_t position, const LogicType& type) {
  const std::uint8_t byte = Peek(memory, position);
  return type.packed || byte == kBlownFuse ? byte : kIntactFuse;
}

// Whether the chip in the socket is of this type. One that is still blank will do for any.
bool Identify(Chip& chip, const LogicType& type) {
  Bytes& contents = chip.contents;
  // A fuse list that was typed into a file ends in a line feed.
  if (contents.size() == type.size + 1 && contents.back() == '\n') contents.pop_back();
  if (contents.size() == type.size) return true;

  const auto all = [&](std::uint8_t blank) {
    return std::ranges::count(contents, blank) == std::ssize(contents);
  };
  if (!all(kIntactFuse) && !all(0)) return false;
  contents.assign(type.size, BlankOf(type));
  return true;
}

// Reports the JEDEC fuse checksum, or the sum of a packed image's bytes.
Outcome Read(Hardware& hardware, const LogicType& type) {
  std::uint16_t sum = 0;
  for (std::uint32_t i = 0; i < type.size; ++i) {
    const std::uint8_t cell =
        hardware.chip.secured ? BlankOf(type) : CellAt(hardware.chip.contents, i, type);
    Poke(hardware.buffer, i, cell);
    sum += type.packed ? cell : (cell - kIntactFuse) << (i % 8);
  }
  return {protocol::kGood, sum};
}

// Blank check, verify and program.
Outcome Compare(Hardware& hardware, const LogicType& type, Action action) {
  Chip& chip = hardware.chip;
  if (chip.secured) return FailureAt(0);
  for (std::uint32_t i = 0; i < type.size; ++i) {
    const std::uint8_t wanted =
        action == Action::kBlankCheck ? BlankOf(type) : CellAt(hardware.buffer, i, type);
    if (action == Action::kProgram) {
      chip.contents[i] = type.erasable ? wanted : CellAt(chip.contents, i, type) | wanted;
    }
    if (CellAt(chip.contents, i, type) != wanted) return FailureAt(i);
  }
  return {};
}

}  // namespace

Outcome RunLogicOperation(Hardware& hardware, const DriverDescription& driver, Action action) {
  // Hosts fetch the value only after a failing status, so the version comes with one.
  if (action == Action::kVersion) return {protocol::kPldFailingFuse, kDriverVersion};

  Chip& chip = hardware.chip;
  const auto found = driver.types.find({hardware.registers[protocol::kManufacturerRegister],
                                        hardware.registers[protocol::kDeviceRegister]});
  if (found == driver.types.end() || !Identify(chip, found->second)) {
    return {driver.dialect == Dialect::kEpld ? protocol::kEpldWrongId : protocol::kPldWrongId};
  }
  const LogicType& type = found->second;
  switch (action) {
    case Action::kRead: return Read(hardware, type);
    case Action::kErase:
      if (!type.erasable) return FailureAt(0);
      chip = {.contents = Bytes(type.size, BlankOf(type))};
      return {};
    case Action::kSecure:
      if (!type.security) return FailureAt(0);
      chip.secured = true;
      return {};
    default: return Compare(hardware, type, action);
  }
}

}  // namespace korvane::sim
