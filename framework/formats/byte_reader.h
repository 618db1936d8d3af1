// The bytes of a file, or of a text in memory, one at a time.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "platform/files.h"

namespace korvane {

class ByteReader {
 public:
  // Fills a block and tells how much of it: 0 at the end, no value after a read error.
  using Source = std::function<std::optional<std::size_t>(std::span<std::uint8_t>)>;

  static constexpr int kEnd = -1;

  ByteReader(Source source, std::uint64_t size);
  explicit ByteReader(InputFile& file);
  explicit ByteReader(std::string_view text);

  // The next byte, or kEnd. A read error ends the bytes too, so ask failed() afterwards.
  int ReadFileByteBuffered() {
    if (position_ == filled_ && !Refill()) return kEnd;
    return ReadBlock_[position_++];
  }

  [[nodiscard]] bool failed() const { return failed_; }
  [[nodiscard]] std::uint64_t consumed() const { return before_block_ + position_; }
  [[nodiscard]] std::uint64_t size() const { return size_; }

 private:
  bool Refill();

  Source source_;
  std::uint64_t size_;
  std::array<std::uint8_t, 3072> ReadBlock_{};
  std::size_t filled_ = 0;
  std::size_t position_ = 0;
  std::uint64_t before_block_ = 0;
  bool failed_ = false;
};

}  // namespace korvane
