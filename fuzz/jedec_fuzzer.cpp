// Loading a JEDEC file. Every cell comes out as '0' or '1', whatever it held; the size of the map
// does not change the fuses that fit it; and what was loaded survives a save and a second load.
#include <algorithm>

#include "fuzz/support/files.h"
#include "logic/common/fuse_map.h"
#include "logic/common/jedec_writer.h"
#include "memory/jedec/jedec_reader.h"

namespace korvane::fuzz {
namespace {

logic::Cells Load(ByteReader& file, std::size_t fuses) {
  logic::Cells cells(fuses, '?');
  ParseJedecFile(file, cells);
  return cells;
}

logic::Cells Load(std::string_view text, std::size_t fuses) {
  ByteReader file(text);
  return Load(file, fuses);
}

}  // namespace

void Fuzz(Input& input) {
  const int fuses = static_cast<int>(input.Scaled(11));
  ShakyFile file(input);
  const logic::Cells cells = Load(file.reader(), fuses);
  EXPECT_EQ(std::ranges::count(cells, '0') + std::ranges::count(cells, '1'), fuses);
  if (file.reader().failed()) return;

  logic::Cells larger = Load(file.text(), fuses + 100);
  larger.resize(fuses);
  EXPECT_EQ(cells, larger);

  const int lines[] = {fuses / 3, fuses - fuses / 3};
  EXPECT_EQ(Load(logic::FormatJedecFile("GAL16V8", cells, lines), fuses), cells);
}

}  // namespace korvane::fuzz
