// A hex file turned into a binary one by our loader, and by objcopy.
#include <algorithm>
#include <array>

#include "bench/inputs.h"
#include "bench/rows.h"
#include "bench/table.h"
#include "framework/buffer/load.h"
#include "tests/support/scratch.h"

namespace korvane::bench {
namespace {

constexpr std::uint32_t kSize = 512 * kK;
constexpr int kRounds = 30;

using Loader = decltype(&LoadIntelHexFile);

template <typename Work>
double Time(Work work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return Milliseconds(std::chrono::steady_clock::now() - start).count();
}

// Reads, parses and writes, as objcopy does, so that both sides are timed for the same work. The
// window includes its last address, hence 524287 for 524288 bytes.
void Convert(Loader load, const Path& from, const Path& to) {
  InputFile file(from);
  ByteReader reader(file);
  BufferImage image(kSize);
  NoProgress none;
  Require(!load(reader, {.window = {0, kSize - 1}}, image, none).first_bad_line, "a bad record");
  test::WriteFile(to, {reinterpret_cast<const char*>(image.bytes().data()), kSize});
}

// We start no process, so objcopy is let off the time that it needs for a file of one byte.
double TimeObjcopyStartUp(const Path& directory, const std::string& format) {
  const Path tiny = MakeHexFile(directory, 1, format);
  std::array<double, kRounds> times{};
  for (double& time : times)
    time = Time([&] { Objcopy(format, tiny, "binary", directory / "one"); });
  // Other load on the machine can only lengthen a run, so the shortest of the 30 is closest to the
  // true cost.
  return std::ranges::min(times);
}

// The input file and the start-up time are made once and serve all rounds. The round holds on to
// `scratch` because the input file lies in it.
Round AgainstObjcopy(Loader load, const std::string& format) {
  const auto scratch = std::make_shared<test::ScratchDirectory>();
  const Path file = MakeHexFile(scratch->path(), kSize, format);
  const double start_up = TimeObjcopyStartUp(scratch->path(), format);
  return [scratch, file, start_up, load, format] {
    const test::ScratchDirectory results;
    const Path ours = results.path() / "ours";
    const Path theirs = results.path() / "theirs";
    // If objcopy takes 12 ms for the file and 4 ms for a single byte, our loader is held against 8
    // ms.
    const Figures figures{Time([&] { Convert(load, file, ours); }),
                          Time([&] { Objcopy(format, file, "binary", theirs); }) - start_up};
    // The comparison is outside both timings. It keeps a loader that is fast but wrong from
    // getting a figure.
    Require(test::ReadFile(ours) == test::ReadFile(theirs), "the two results differ");
    return figures;
  };
}

}  // namespace

void AddParsingRows() {
  AddRow({.name = "parse: 512 K of Intel HEX", .limit = 1.0, .rounds = kRounds},
         [] { return AgainstObjcopy(LoadIntelHexFile, "ihex"); });
  AddRow({.name = "parse: 512 K of S-records", .limit = 1.0, .rounds = kRounds},
         [] { return AgainstObjcopy(LoadMotorolaFile, "srec"); });
}

}  // namespace korvane::bench
