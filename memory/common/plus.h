// For tables: the rows of a shared one, and some more.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <type_traits>

namespace korvane::memory {

template <typename Row, std::size_t kShared, std::size_t kMore>
constexpr std::array<Row, kShared + kMore> Plus(const Row (&shared)[kShared],
                                                const std::type_identity_t<Row> (&more)[kMore]) {
  std::array<Row, kShared + kMore> rows{};
  std::ranges::copy(more, std::ranges::copy(shared, rows.begin()).out);
  return rows;
}

}  // namespace korvane::memory
