// The rows of a buffer that the editor has fetched. It is a ring, so rows that were fetched at
// different times stay in place while the view scrolls.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "framework/buffer/buffer.h"

namespace korvane {

inline constexpr int kBytesPerRow = 16;

class TransferCache {
 public:
  static constexpr int kRows = 4096 / kBytesPerRow;

  // After a failure, those rows are not known.
  Transfer DownloadToCache(Buffer& buffer, std::uint32_t address, std::uint32_t count);

  // Writes through. After a failure nobody knows what the buffer holds there.
  Transfer WriteByte(Buffer& buffer, std::uint32_t address, std::uint8_t byte);

  [[nodiscard]] std::optional<std::uint8_t> At(std::uint32_t address) const;
  void Forget() { slots_.fill({}); }

 private:
  struct Slot {
    std::uint32_t address = 0;
    std::optional<std::uint8_t> byte;
  };

  void Store(std::uint32_t address, std::optional<std::uint8_t> byte);

  std::array<Slot, kRows * kBytesPerRow> slots_{};
};

}  // namespace korvane
