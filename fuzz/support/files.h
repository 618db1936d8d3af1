// Files made of the input, and their loading.
#pragma once

#include <memory>
#include <string>

#include "framework/buffer/load.h"
#include "framework/formats/record_reader.h"
#include "fuzz/support/fuzz.h"

namespace korvane::fuzz {

// Takes all that is left of the input. It comes in blocks of any size, and may fail at any byte.
class ShakyFile {
 public:
  explicit ShakyFile(Input& input);
  ShakyFile(const ShakyFile&) = delete;
  ShakyFile& operator=(const ShakyFile&) = delete;

  [[nodiscard]] ByteReader& reader() { return reader_; }
  [[nodiscard]] const std::string& text() const { return text_; }

 private:
  std::optional<std::size_t> Read(std::span<std::uint8_t> block);

  std::size_t block_size_;
  std::size_t fails_at_;
  std::string text_;
  std::size_t position_ = 0;
  ByteReader reader_;
};

struct HexFormat {
  std::unique_ptr<RecordReader> (*records)(ByteReader& file);
  LoadOutcome (*load)(ByteReader& file, const Placement& placement, Buffer& buffer,
                      Progress& progress);
};

template <typename Reader>
std::unique_ptr<RecordReader> RecordsOf(ByteReader& file) {
  return std::make_unique<Reader>(file);
}

// Any text, window, buffer start and buffer size. Exactly those bytes of the records are written
// that lie in the window and have a place in the buffer; after a failed read or write, the first of
// them, and the failure is known.
void FuzzHexLoad(Input& input, const HexFormat& format);

}  // namespace korvane::fuzz
