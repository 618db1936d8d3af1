// Hexadecimal digits in text.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace korvane {

constexpr std::optional<std::uint8_t> HexDigit(int character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  return std::nullopt;
}

// Both stop at the first character that is not a digit, and when their result is full.
constexpr std::uint32_t ParseHexLong(std::string_view text) {
  std::uint32_t value = 0;
  for (const char character : text.substr(0, 8)) {
    const auto digit = HexDigit(character);
    if (!digit) break;
    value = value << 4 | *digit;
  }
  return value;
}

constexpr std::uint16_t ParseHexWord(std::string_view text) {
  return static_cast<std::uint16_t>(ParseHexLong(text.substr(0, 4)));
}

}  // namespace korvane
