// The bytes that files are loaded into, that the editor shows and that the tools work on. Most
// programs leave them in the programmer's memory; some keep an image of it on the PC.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "framework/link/link_state.h"
#include "framework/link/transfers.h"

namespace korvane {

// Both ends belong to it.
struct AddressRange {
  std::uint32_t start = 0;
  std::uint32_t end = 0;
};

constexpr std::uint32_t LengthOf(AddressRange range) { return range.end - range.start + 1; }

// A read may run past the end; what it gives there is not defined. Writes stay inside.
class Buffer {
 public:
  virtual ~Buffer() = default;

  [[nodiscard]] virtual std::uint32_t size() const = 0;
  virtual Transfer Read(std::uint32_t address, std::span<std::uint8_t> bytes) = 0;
  virtual Transfer Write(std::uint32_t address, ByteView bytes) = 0;
  virtual Transfer WriteByte(std::uint32_t address, std::uint8_t byte) = 0;
};

constexpr std::uint32_t ProgrammerMemorySize(const LinkState& link) {
  return link.ProgrammerMemoryKB * 1024;
}

class ProgrammerBuffer final : public Buffer {
 public:
  ProgrammerBuffer(LinkState& link, const BufferMapping& mapping);

  [[nodiscard]] std::uint32_t size() const override;
  Transfer Read(std::uint32_t address, std::span<std::uint8_t> bytes) override;
  Transfer Write(std::uint32_t address, ByteView bytes) override;
  Transfer WriteByte(std::uint32_t address, std::uint8_t byte) override;

  // The programmer does this itself. What lies beyond its memory is left out.
  Transfer Fill(AddressRange range, std::uint8_t value);

 private:
  LinkState& link_;
  const BufferMapping& mapping_;
};

// Image byte A stands for the programmer's address A. It starts as zeros, and never fails.
class BufferImage final : public Buffer {
 public:
  explicit BufferImage(std::uint32_t size) : bytes_(size) {}

  [[nodiscard]] std::uint32_t size() const override;
  Transfer Read(std::uint32_t address, std::span<std::uint8_t> bytes) override;
  Transfer Write(std::uint32_t address, ByteView bytes) override;
  Transfer WriteByte(std::uint32_t address, std::uint8_t byte) override;

  [[nodiscard]] std::span<std::uint8_t> bytes() { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace korvane
