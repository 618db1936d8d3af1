/*
 * Works on UTF-8 one byte at a time, telling the first byte of a character from its continuation
 * bytes.
 */
#include "platform/text.h"

namespace korvane {
namespace {

// The bytes of a character after its first each carry six more bits of the code.
bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }

}  // namespace

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return upper;
}

std::string FirstCharacters(std::string_view text, std::size_t count) {
  std::string head;
  for (const char byte : text) {
    // Only first bytes use up the count, so the loop stops at the start of the next character and
    // no character is cut in half.
    if (!IsContinuation(byte) && count-- == 0) break;
    head += byte;
  }
  return head;
}

std::optional<std::string> ToLatin1(std::string_view text) {
  constexpr unsigned char kFirstByteOfU00FF = 0xC3;
  std::string codes;
  for (const char byte : text) {
    if (static_cast<unsigned char>(byte) > kFirstByteOfU00FF) return std::nullopt;
    if (IsContinuation(byte) && !codes.empty()) {
      // The first byte gives the top two bits: C3 A9 becomes C0 | 29 = E9.
      codes.back() = static_cast<char>((codes.back() & 0x03) << 6 | (byte & 0x3F));
    } else {
      codes += byte;
    }
  }
  return codes;
}

}  // namespace korvane
