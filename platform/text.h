// Text formatting.
#pragma once

#include <fmt/printf.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace korvane {

// printf formatting that goes by the arguments' types, so a format may come from a table.
template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  return fmt::sprintf(format, args...);
}

// ASCII letters only; every other byte stays as it is.
std::string ToUpper(std::string_view text);

// Texts are UTF-8, where a character may take several bytes.
std::string FirstCharacters(std::string_view text, std::size_t count);

// A byte for each character, as the editors store them. No value: a character has no such code.
std::optional<std::string> ToLatin1(std::string_view text);

}  // namespace korvane
