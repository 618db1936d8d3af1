#include "framework/formats/byte_reader.h"

#include <algorithm>
#include <utility>

namespace korvane {

ByteReader::ByteReader(Source source, std::uint64_t size)
    : source_(std::move(source)), size_(size) {}

ByteReader::ByteReader(InputFile& file)
    : ByteReader([&file](std::span<std::uint8_t> block) { return file.Read(block); }, file.size()) {
}

ByteReader::ByteReader(std::string_view text)
    : ByteReader(
          [text](std::span<std::uint8_t> block) mutable {
            const std::size_t count = std::min(text.size(), block.size());
            std::copy_n(text.begin(), count, block.begin());
            text.remove_prefix(count);
            return count;
          },
          text.size()) {}

bool ByteReader::Refill() {
  if (failed_) return false;
  const auto count = source_(ReadBlock_);
  failed_ = !count;
  before_block_ += filled_;
  filled_ = count.value_or(0);
  position_ = 0;
  return filled_ != 0;
}

}  // namespace korvane
