// A buffer that writes down its transfers, and can fail one of them.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "framework/buffer/buffer.h"
#include "platform/text.h"
#include "tests/support/scratch.h"

namespace korvane::test {

// Memory is a plain vector, so a test can set or compare contents through `bytes` without leaving
// a trace in the log.
class LoggedBuffer final : public Buffer {
 public:
  explicit LoggedBuffer(Bytes contents) : bytes(std::move(contents)) {}

  [[nodiscard]] std::uint32_t size() const override { return bytes.size(); }

  Transfer Read(std::uint32_t address, std::span<std::uint8_t> block) override {
    // Noted before any byte moves: a failed transfer appears in the log but leaves both the block
    // and the contents untouched.
    if (!Note('r', address, block.size())) return Transfer::kDownloadFailed;
    // A transfer past the end throws from at() and fails the test, where a real buffer might cut
    // it.
    for (std::uint8_t& byte : block) byte = bytes.at(address++);
    return Transfer::kDone;
  }

  Transfer Write(std::uint32_t address, ByteView block) override {
    if (!Note('w', address, block.size())) return Transfer::kUploadFailed;
    for (const std::uint8_t byte : block) bytes.at(address++) = byte;
    return Transfer::kDone;
  }

  Transfer WriteByte(std::uint32_t address, std::uint8_t byte) override {
    // Logged as a write of one byte, and counted like any other transfer.
    return Write(address, {&byte, 1});
  }

  Bytes bytes;
  std::string log;                      // "r100+20 w800+20 ", in hexadecimal
  std::optional<int> failing_transfer;  // counted from 0

 private:
  bool Note(char kind, std::uint32_t address, std::size_t count) {
    log += Format("%c%X+%X ", kind, address, count);
    // Reads and writes share one count, and it goes on after a failure, so exactly one transfer
    // fails. An empty failing_transfer equals no number, so then none does.
    return transfers_++ != failing_transfer;
  }

  int transfers_ = 0;
};

}  // namespace korvane::test
