/*
 * Keeps each byte in the slot given by its address modulo 4096, next to the full address, so a
 * newer byte displaces an older one 4096 away.
 */
#include "framework/buffer/transfer_cache.h"

#include <vector>

namespace korvane {

Transfer TransferCache::DownloadToCache(Buffer& buffer, std::uint32_t address,
                                        std::uint32_t count) {
  std::vector<std::uint8_t> bytes(count);
  const Transfer result = buffer.Read(address, bytes);
  for (const std::uint8_t byte : bytes) {
    // A failed fetch also overwrites the slots, so that no stale byte is shown as current.
    Store(address++, result == Transfer::kDone ? std::optional(byte) : std::nullopt);
  }
  return result;
}

Transfer TransferCache::WriteByte(Buffer& buffer, std::uint32_t address, std::uint8_t byte) {
  const Transfer result = buffer.WriteByte(address, byte);
  Store(address, result == Transfer::kDone ? std::optional(byte) : std::nullopt);
  return result;
}

std::optional<std::uint8_t> TransferCache::At(std::uint32_t address) const {
  const Slot& slot = slots_[address % slots_.size()];
  // Addresses 0x0010 and 0x1010 share slot 16; only the one stored last is found.
  return slot.address == address ? slot.byte : std::nullopt;
}

void TransferCache::Store(std::uint32_t address, std::optional<std::uint8_t> byte) {
  slots_[address % slots_.size()] = {address, byte};
}

}  // namespace korvane
