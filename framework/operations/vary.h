// For tables: a value that states only how it differs from another.
#pragma once

namespace korvane {

template <typename T, typename Change>
constexpr T Vary(T value, Change change) {
  change(value);
  return value;
}

}  // namespace korvane
