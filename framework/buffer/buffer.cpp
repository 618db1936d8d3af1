/*
 * Offers two kinds of storage behind one interface. ProgrammerBuffer keeps no bytes itself and
 * turns each call into a transfer over the link, whose result it passes on; BufferImage copies to
 * and from a vector.
 */
#include "framework/buffer/buffer.h"

#include <algorithm>

namespace korvane {

ProgrammerBuffer::ProgrammerBuffer(LinkState& link, const BufferMapping& mapping)
    : link_(link), mapping_(mapping) {}

std::uint32_t ProgrammerBuffer::size() const { return ProgrammerMemorySize(link_); }

Transfer ProgrammerBuffer::Read(std::uint32_t address, std::span<std::uint8_t> bytes) {
  return DownloadBuffer(link_, mapping_, address, bytes);
}

Transfer ProgrammerBuffer::Write(std::uint32_t address, ByteView bytes) {
  return WriteBufferBlock(link_, mapping_, address, bytes);
}

Transfer ProgrammerBuffer::WriteByte(std::uint32_t address, std::uint8_t byte) {
  return WriteBufferByte(link_, mapping_, address, byte);
}

Transfer ProgrammerBuffer::Fill(AddressRange range, std::uint8_t value) {
  // A start beyond the memory, or a memory size of 0, must leave here, or size() - 1 and the
  // length below could wrap. With 32 KB, a fill from 0x7FF0 to 0x8FFF ends at 0x7FFF and covers 16
  // bytes.
  if (range.start >= size()) return Transfer::kDone;
  range.end = std::min(range.end, size() - 1);
  return FillProgrammerBuffer(link_, mapping_, range.start, LengthOf(range), value);
}

std::uint32_t BufferImage::size() const { return bytes_.size(); }

Transfer BufferImage::Read(std::uint32_t address, std::span<std::uint8_t> bytes) {
  // The clamp keeps subspan within its precondition; an address past the end leaves an empty rest,
  // and nothing is copied.
  const auto rest = std::span(bytes_).subspan(std::min(address, size()));
  std::copy_n(rest.begin(), std::min(rest.size(), bytes.size()), bytes.begin());
  return Transfer::kDone;
}

Transfer BufferImage::Write(std::uint32_t address, ByteView bytes) {
  const auto rest = std::span(bytes_).subspan(std::min(address, size()));
  std::copy_n(bytes.begin(), std::min(rest.size(), bytes.size()), rest.begin());
  return Transfer::kDone;
}

Transfer BufferImage::WriteByte(std::uint32_t address, std::uint8_t byte) {
  return Write(address, {&byte, 1});
}

}  // namespace korvane
