// What the hex formats share: a record is a mark and hexadecimal byte pairs, to the end of a line.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "framework/formats/byte_reader.h"

namespace korvane {

struct DataRecord {
  std::uint64_t address = 0;           // wide enough never to wrap
  std::span<const std::uint8_t> data;  // good until the next record is read
};

class RecordReader {
 public:
  explicit RecordReader(ByteReader& text) : text_(text) {}
  virtual ~RecordReader() = default;

  // The next data record; none at the end record or at the end of the text. A malformed record is
  // skipped. One whose only fault is its checksum is taken, because people patch files by hand.
  [[nodiscard]] virtual std::optional<DataRecord> Next() = 0;

  // The line, counted from 1, of the first record with either kind of fault.
  [[nodiscard]] std::optional<int> first_bad_line() const { return first_bad_line_; }

 protected:
  struct Line {
    std::string_view text;  // after the mark, without trailing blanks
    bool mark_stood_first;  // and not inside some other text
  };

  // Skips to the next of the `marks` and reads the rest of its line.
  [[nodiscard]] std::optional<Line> NextLine(std::string_view marks);

  // The bytes that the digits spell, when the first of them counts all but `uncounted` of them.
  // They should add up to `sum`. Any fault is noted.
  [[nodiscard]] std::optional<std::span<const std::uint8_t>> Decode(std::string_view digits,
                                                                    std::size_t uncounted,
                                                                    std::uint8_t sum);
  void NoteBadRecord();

  [[nodiscard]] static std::uint64_t BigEndian(std::span<const std::uint8_t> bytes);

 private:
  int NextCharacter();

  ByteReader& text_;
  std::array<char, 1024> FileLineBuffer_{};  // twice the longest valid record
  std::array<std::uint8_t, 512> bytes_{};
  int previous_ = 0;
  int line_ = 1;
  int record_line_ = 1;
  std::optional<int> first_bad_line_;
};

}  // namespace korvane
