/*
 * Reads, checks, programs, erases and protects a simulated chip whose contents are a plain byte
 * vector. Work arrives page by page through WalkMemory, and CompleteMemoryOperation does whatever
 * the pages left over: it settles locks, security and encryption without a walk and sends the rest
 * through one. The walk passes one device address at a time to Apply, which compares or changes a
 * single cell. PIC parts go on to their ID and configuration words once the main range has
 * succeeded.
 */
#include "simulator/memory_chip.h"

#include <algorithm>

#include "framework/link/protocol.h"

namespace korvane::sim {
namespace {

constexpr std::uint32_t kLargestChip = 512 * 1024;

// PIC word addresses. The smallest part keeps its ID where the 512-word parts do.
constexpr std::uint32_t kConfigAddress = 0xFFF;
constexpr std::uint32_t kSmallestPic = 384;
constexpr std::uint32_t kSmallestPicIdAddress = 512;
constexpr std::uint16_t kCodeProtectionOff = 0x08;

// How the value at one device address lies in the buffer and in the chip's contents.
struct CellFormat {
  std::uint32_t width;
  // Doubles as the mask of the bits that a cell has; Load drops whatever lies outside it.
  std::uint16_t blank;

  [[nodiscard]] std::uint16_t Load(const Bytes& memory, std::size_t at) const {
    // Two bytes are fetched whatever the width, low byte first, and for a byte cell the mask
    // removes the neighbour's bits again.
    return (Peek(memory, at) | Peek(memory, at + 1) << 8) & blank;
  }
  void Store(Bytes& memory, std::size_t at, std::uint16_t value) const {
    for (std::size_t i = 0; i < width; ++i) Poke(memory, at + i, value >> (8 * i));
  }
};
constexpr CellFormat kByteCell{1, kBlankByte};
constexpr CellFormat kWordCell{2, kBlankWord};

CellFormat CellsOf(const DriverDescription& driver) {
  return driver.dialect == Dialect::kPic ? kWordCell : kByteCell;
}

bool Readable(const Chip& chip) { return !chip.secured && !chip.lock_bits[1]; }
bool Writable(const Chip& chip) {
  return Readable(chip) && !chip.lock_bits[0] && !chip.write_protected;
}

Outcome FailureAt(std::uint32_t address) { return {kFailed, address}; }
Outcome OutcomeOf(bool good) { return {good ? protocol::kGood : kFailed}; }

// Adds blank cells until the chip has `addresses` of them.
void Grow(Chip& chip, CellFormat cell, std::uint32_t addresses) {
  const std::size_t size = std::size_t{std::min(addresses, kLargestChip)} * cell.width;
  // Starting at the present size keeps the existing contents, and a larger chip is left as it is.
  // In word cells, even positions get the low byte of the blank value and odd ones the high byte.
  for (std::size_t at = chip.contents.size(); at < size; ++at) {
    chip.contents.push_back(cell.blank >> (8 * (at % cell.width)));
  }
}

// Applies the action to one cell, which holds `stored`. False when it fails there.
bool Apply(Hardware& hardware, const DriverDescription& driver, Action action,
           std::uint16_t& stored, std::size_t buffer_address) {
  const CellFormat cell = CellsOf(driver);
  const std::uint16_t wanted = action == Action::kProgram || action == Action::kVerify
                                   ? cell.Load(hardware.buffer, buffer_address)
                                   : cell.blank;
  if (action == Action::kRead) {
    cell.Store(hardware.buffer, buffer_address, stored);
    return true;
  }
  // A cell that may not be written keeps its value, so the action still passes where that value is
  // already the wanted one.
  if (Writable(hardware.chip)) {
    if (action == Action::kErase) stored = wanted;
    // Without overwriting, programming can clear bits but not set them: 0x0F programmed with 0xF0
    // becomes 0x00 and fails the comparison below.
    if (action == Action::kProgram) stored = driver.overwrites ? wanted : stored & wanted;
  }
  return stored == wanted;
}

// The bits that an encrypted chip flips on their way out. Verifying flips them back with the
// programmer's own table, so it passes for whoever has the key.
std::uint8_t Scrambling(const Hardware& hardware, Action action, std::uint32_t address) {
  const Bytes& key = hardware.chip.encryption;
  if (key.empty()) return 0;
  const std::size_t index = address % key.size();
  // The caller XORs this in, so a key byte of 0xF0 turns a stored 0x3C into 0x33, and 0xFF leaves
  // it plain.
  if (action == Action::kRead) return ~key[index];
  // Equal tables cancel to zero and the plain value is compared; each differing bit causes a
  // mismatch.
  if (action == Action::kVerify) return key[index] ^ Peek(hardware.encryption_table, index);
  return 0;
}

// A PIC's ID words and configuration word have fixed places in the buffer, and stay readable under
// code protection. One whose place the mapped range has taken is left out.
Outcome WalkConfiguration(Hardware& hardware, const DriverDescription& driver, Action action) {
  const Mapping range = hardware.registers.mapping();
  const auto apply = [&](std::uint16_t& word, std::uint32_t address) {
    const std::uint32_t at = 2 * address;
    const bool taken = at >= range.buffer_start && at < range.buffer_start + 2 * range.length;
    return taken || Apply(hardware, driver, action, word, at);
  };
  // The ID words follow the mapped range directly: 512 words from address 0 put the first one at
  // 512, and so at buffer byte 1024.
  std::uint32_t address = range.device_start + range.length;
  if (address == kSmallestPic) address = kSmallestPicIdAddress;
  for (std::uint16_t& word : hardware.chip.id_words) {
    if (!apply(word, address)) return FailureAt(address);
    ++address;
  }
  return apply(hardware.chip.config_word, kConfigAddress) ? Outcome{} : FailureAt(kConfigAddress);
}

// The whole-image drivers know their chip by its size; one that is still blank will do for any.
std::uint8_t Identify(Chip& chip, std::uint32_t size) {
  if (chip.secured) return protocol::kEpldSecured;
  if (chip.contents.size() == size) return protocol::kGood;
  // Empty contents count as blank too, so a fresh chip takes on the driver's size.
  if (!std::ranges::all_of(chip.contents, [](std::uint8_t byte) { return byte == kBlankByte; })) {
    return protocol::kEpldWrongId;
  }
  chip.contents.assign(size, kBlankByte);
  return protocol::kGood;
}

// Takes the locks and the encryption table with it.
bool EraseChip(Hardware& hardware) {
  Chip& chip = hardware.chip;
  if (chip.write_protected) return false;
  const Mapping range = hardware.registers.mapping();
  chip = {.contents = Bytes(chip.contents.size(), kBlankByte)};
  Grow(chip, kByteCell, range.device_start + range.length);
  return true;
}

bool Encrypt(Hardware& hardware, std::uint32_t length) {
  if (!Writable(hardware.chip)) return false;
  Bytes& key = hardware.chip.encryption;
  // Bytes that the key already has are kept, and the loop can just clear bits in them, so a second
  // table succeeds only if it sets no bit that is already cleared.
  key.resize(length, kBlankByte);
  bool good = true;
  for (std::size_t i = 0; i < length; ++i) {
    const std::uint8_t wanted = Peek(hardware.encryption_table, i);
    key[i] &= wanted;
    good = good && key[i] == wanted;
  }
  return good;
}

bool Lock(Chip& chip, const DriverDescription& driver, std::uint8_t operand) {
  // An operand below the first lock code wraps to a huge index and is turned away by the range
  // check.
  const std::size_t bit = operand - protocol::kLockBits[0];
  if (bit >= driver.lock_bits || bit >= chip.lock_bits.size()) return false;
  chip.lock_bits[bit] = true;
  return true;
}

}  // namespace

// Works from the buffer alone, so the chip's contents play no part, and the sum wraps at 16 bits.
std::uint16_t PicChecksum(const Hardware& hardware) {
  const Mapping range = hardware.registers.mapping();
  std::uint16_t sum = kWordCell.Load(hardware.buffer, 2 * kConfigAddress);
  for (std::uint32_t i = 0; i < range.length; ++i) {
    sum += kWordCell.Load(hardware.buffer, range.buffer_start + 2 * i);
  }
  return sum;
}

Outcome WalkMemory(Hardware& hardware, const DriverDescription& driver, Action action,
                   std::uint32_t from, std::uint32_t to) {
  const Mapping range = hardware.registers.mapping();
  const CellFormat cell = CellsOf(driver);
  Chip& chip = hardware.chip;
  // Cells beyond the inserted contents come into being as blank ones, so the loop finds a value at
  // each address under the limit.
  Grow(chip, cell, range.device_start + range.length);

  for (std::uint32_t offset = from; offset < std::min(to, range.length); ++offset) {
    const std::uint32_t address = range.device_start + offset;
    const std::size_t buffer_address = range.buffer_start + offset * cell.width;
    if (address >= kLargestChip) return FailureAt(address);
    // A protected chip reads as blank and reports success, while any other action fails at its
    // first address.
    if (!Readable(chip)) {
      if (action != Action::kRead) return FailureAt(address);
      cell.Store(hardware.buffer, buffer_address, cell.blank);
      continue;
    }
    std::uint16_t value =
        cell.Load(chip.contents, address * cell.width) ^ Scrambling(hardware, action, address);
    const bool good = Apply(hardware, driver, action, value, buffer_address);
    // Scrambling is zero for these two actions, so the encrypted form does not get into the chip.
    // Storing comes before the check, so a cell that failed keeps the bits that programming did
    // clear.
    if (action == Action::kProgram || action == Action::kErase) {
      cell.Store(chip.contents, address * cell.width, value);
    }
    if (!good) return FailureAt(address);
  }
  return {};
}

Outcome CompleteMemoryOperation(Hardware& hardware, const DriverDescription& driver,
                                const Request& request, std::uint8_t operand, std::uint32_t done) {
  Chip& chip = hardware.chip;
  const Action action = request.action;
  if (driver.dialect == Dialect::kWhole && action != Action::kPrepareChecksum) {
    const std::uint8_t status = Identify(chip, driver.size);
    if (status != protocol::kGood) return {status};
  }
  switch (action) {
    case Action::kPrepareChecksum: return {};
    case Action::kChecksum: return {protocol::kGood, PicChecksum(hardware)};
    case Action::kEncrypt: return OutcomeOf(Encrypt(hardware, driver.encryption));
    case Action::kLock: return OutcomeOf(Lock(chip, driver, operand));
    case Action::kProtect:
    case Action::kUnprotect: chip.write_protected = action == Action::kProtect; return {};
    case Action::kSecure:
      chip.secured = true;
      if (driver.dialect == Dialect::kPic) chip.config_word &= ~kCodeProtectionOff;
      return {};
    default: break;
  }
  if (action == Action::kErase && !request.paged) return OutcomeOf(EraseChip(hardware));

  const std::uint32_t length = hardware.registers.mapping().length;
  // The pages may stop short of the range's end, and this covers the tail; once `done` has reached
  // the length, the walk has no steps left.
  const Outcome outcome = WalkMemory(hardware, driver, action, done, length);
  if (outcome.status != protocol::kGood || driver.dialect != Dialect::kPic) return outcome;
  return WalkConfiguration(hardware, driver, action);
}

}  // namespace korvane::sim
