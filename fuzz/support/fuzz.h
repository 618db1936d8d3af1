// What every fuzzer is: one function, which makes its choices from the input and states what must
// hold with EXPECT. A broken expectation ends the run as a crash does.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

namespace korvane::fuzz {

// Numbers are taken from its end and text from its start. Once it is used up, every number is the
// lowest.
class Input : public FuzzedDataProvider {
 public:
  using FuzzedDataProvider::FuzzedDataProvider;

  [[nodiscard]] bool has_more() { return remaining_bytes() != 0; }

  std::uint8_t Byte() { return ConsumeIntegral<std::uint8_t>(); }
  int Below(std::size_t limit) { return ConsumeIntegralInRange<int>(0, limit - 1); }
  bool OneIn(int cases) { return Below(cases) == cases - 1; }

  // A number of up to `bits` bits, as likely to be short as long.
  std::uint32_t Scaled(int bits) {
    return ConsumeIntegralInRange<std::uint32_t>(0, (std::uint64_t{1} << Below(bits + 1)) - 1);
  }

  template <typename Items>
  const auto& Pick(const Items& items) {
    return items[Below(std::size(items))];
  }
};

void Fuzz(Input& input);

}  // namespace korvane::fuzz
