#include "framework/formats/record_reader.h"

#include "framework/formats/hex_digits.h"

namespace korvane {
namespace {

constexpr std::uint8_t kNotADigit = 0xFF;

constexpr std::array<std::uint8_t, 256> kDigitValues = [] {
  std::array<std::uint8_t, 256> values{};
  for (int c = 0; c < 256; ++c) values[c] = HexDigit(c).value_or(kNotADigit);
  return values;
}();

bool IsLineEnd(int c) { return c == '\r' || c == '\n'; }

// Old editors end a file with Ctrl-Z, and some tools pad with NULs.
bool IsPadding(int c) { return c == ' ' || c == '\t' || c == 0x1A || c == 0; }

}  // namespace

int RecordReader::NextCharacter() {
  const int c = text_.ReadFileByteBuffered();
  if (c == '\r' || (c == '\n' && previous_ != '\r')) ++line_;
  previous_ = c;
  return c;
}

std::optional<RecordReader::Line> RecordReader::NextLine(std::string_view marks) {
  bool first = true;
  for (;;) {
    const int c = NextCharacter();
    if (c == ByteReader::kEnd) return std::nullopt;
    if (marks.find(static_cast<char>(c)) != std::string_view::npos) break;
    first = IsLineEnd(c) || (first && IsPadding(c));
  }
  record_line_ = line_;

  std::size_t stored = 0;
  std::size_t length = 0;
  for (int c = NextCharacter(); c != ByteReader::kEnd && !IsLineEnd(c); c = NextCharacter()) {
    if (stored < FileLineBuffer_.size()) FileLineBuffer_[stored++] = static_cast<char>(c);
    if (!IsPadding(c)) length = stored;
  }
  if (text_.failed()) return std::nullopt;
  return Line{{FileLineBuffer_.data(), length}, first};
}

std::optional<std::span<const std::uint8_t>> RecordReader::Decode(std::string_view digits,
                                                                  std::size_t uncounted,
                                                                  std::uint8_t sum) {
  const std::size_t count = digits.size() / 2;
  std::uint8_t seen = 0;
  std::uint8_t total = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t high = kDigitValues[static_cast<std::uint8_t>(digits[2 * i])];
    const std::uint8_t low = kDigitValues[static_cast<std::uint8_t>(digits[2 * i + 1])];
    seen |= high | low;
    bytes_[i] = static_cast<std::uint8_t>(high << 4 | low);
    total += bytes_[i];
  }
  const bool well_formed =
      seen != kNotADigit && count != 0 && digits.size() == 2 * (bytes_[0] + uncounted);
  if (!well_formed || total != sum) NoteBadRecord();
  if (!well_formed) return std::nullopt;
  return std::span(bytes_).first(count);
}

void RecordReader::NoteBadRecord() {
  if (!first_bad_line_) first_bad_line_ = record_line_;
}

std::uint64_t RecordReader::BigEndian(std::span<const std::uint8_t> bytes) {
  std::uint64_t value = 0;
  for (const std::uint8_t byte : bytes) value = value << 8 | byte;
  return value;
}

}  // namespace korvane
