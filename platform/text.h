// Text formatting.
#pragma once

#include <fmt/printf.h>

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

}  // namespace korvane
