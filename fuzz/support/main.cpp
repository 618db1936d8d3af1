// What libFuzzer and the sanitizers call.
#include <cstdlib>

#include "fuzz/support/fuzz.h"

namespace {

// A broken EXPECT by itself is only reported, and the function goes on; the abort makes it a
// crash, which libFuzzer ties to the input that led to it.
class AbortOnFailure final : public testing::EmptyTestEventListener {
  void OnTestPartResult(const testing::TestPartResult& result) override {
    if (result.failed()) std::abort();
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  // Append takes ownership of the listener.
  testing::UnitTest::GetInstance()->listeners().Append(new AbortOnFailure);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  korvane::fuzz::Input input(data, size);
  korvane::fuzz::Fuzz(input);
  return 0;
}

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig"; }
