#include "memory/jedec/jedec_reader.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "framework/formats/hex_digits.h"

namespace korvane {
namespace {

constexpr int kEnd = 0x1A;  // Ctrl-Z ends the data, inside the file too
constexpr int kFieldEnd = '*';
constexpr std::size_t kLongestNumber = 15;
constexpr int kLongestBitPart = 128;

bool IsOneOf(int c, std::string_view set) { return set.find(static_cast<char>(c)) != set.npos; }

// As C reads a signed decimal number: white space first, one sign, then the digits up to any other
// character. Text that is no number counts as 0.
std::int64_t ToDecimal(std::string_view token) {
  token.remove_prefix(std::min(token.find_first_not_of(" \t\n\v\f\r"), token.size()));
  const bool negative = token.starts_with('-');
  if (negative || token.starts_with('+')) token.remove_prefix(1);
  std::int64_t value = 0;
  if (!token.starts_with('-')) std::from_chars(token.data(), token.data() + token.size(), value);
  return negative ? -value : value;
}

class Parser {
 public:
  Parser(ByteReader& file, std::span<std::uint8_t> cells) : file_(file), cells_(cells) {}

  void Run() {
    SkipField();  // the design's description
    while (Next() != kEnd) {
      switch (current_) {
        case '\t':
        case '\n':
        case '\r':
        case ' ':
        case kFieldEnd: break;
        case 'F':
        case 'f': ReadDefaultState(); break;
        case 'L':
        case 'l': ReadFuseList(1); break;
        case 'K':
        case 'k': ReadFuseList(4); break;
        case 'E':
        case 'e': SkipExtraData("Hh"); break;
        case 'U':
        case 'u': SkipExtraData("HhA"); break;
        default: SkipField();
      }
    }
  }

 private:
  int Next() {
    if (current_ == kEnd) return kEnd;
    const int byte = file_.ReadFileByteBuffered();
    current_ = byte == ByteReader::kEnd ? kEnd : byte;
    return current_;
  }

  [[nodiscard]] bool AtFieldEnd() const { return current_ == kFieldEnd || current_ == kEnd; }

  void SkipField() {
    while (!AtFieldEnd()) Next();
  }

  void ReadDefaultState() {
    if (Next() == '1') std::ranges::fill(cells_, '1');
    SkipField();
  }

  std::int64_t ReadNumber() {
    std::string token;
    for (Next(); !AtFieldEnd() && !IsOneOf(current_, "\t\n\r "); Next()) {
      if (token.size() == kLongestNumber) break;
      token += static_cast<char>(current_);
    }
    return ToDecimal(token);
  }

  // A binary digit gives one fuse; a hexadecimal one gives four, the highest bit first.
  void ReadFuseList(int fuses_per_digit) {
    std::int64_t address = ReadNumber();
    if (address < 0) SkipField();
    while (!AtFieldEnd()) {
      const auto digit = HexDigit(Next());
      if (!digit || *digit >> fuses_per_digit != 0) continue;
      for (int bit = fuses_per_digit - 1; bit >= 0; --bit, ++address) {
        if (address < std::ssize(cells_)) cells_[address] = '0' + (*digit >> bit & 1);
      }
    }
  }

  // Electrical and user data set no fuse. Their text or bits are dropped up to the end of the line.
  void SkipExtraData(std::string_view text_marks) {
    const bool is_text = IsOneOf(Next(), text_marks);
    if (!is_text && !IsOneOf(current_, "01 ")) return;
    for (int bits = 0; !AtFieldEnd() && !IsOneOf(current_, "\r\n\t"); Next()) {
      if (!is_text && IsOneOf(current_, "01") && ++bits == kLongestBitPart) break;
    }
  }

  ByteReader& file_;
  std::span<std::uint8_t> cells_;
  int current_ = 0;
};

}  // namespace

void ParseJedecFile(ByteReader& file, std::span<std::uint8_t> cells) {
  std::ranges::fill(cells, '0');
  Parser(file, cells).Run();
}

}  // namespace korvane
