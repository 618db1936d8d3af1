#include "logic/common/jedec_writer.h"

#include "logic/common/fuse_map.h"
#include "platform/text.h"

namespace korvane::logic {

std::vector<int> LinePlan(const Geometry& geometry) {
  std::vector<int> lengths;
  for (int row = 0; row < geometry.rows; ++row) {
    lengths.push_back(geometry.columns);
    if (geometry.or_columns != 0) lengths.push_back(geometry.or_columns);
  }
  lengths.insert(lengths.end(), geometry.second_array.rows, geometry.second_array.columns);
  lengths.insert(lengths.end(), geometry.sections.begin(), geometry.sections.end());
  return lengths;
}

std::string FormatJedecFile(std::string_view type_name, std::span<const std::uint8_t> fuses,
                            std::span<const int> line_lengths) {
  std::string text = Format("\x02\n%s\nFuse map produced by universal device programmer*\nQF%d*\n",
                            type_name, fuses.size());
  std::size_t first = 0;
  for (const int length : line_lengths) {
    text += Format("L%05d ", first);
    for (const std::uint8_t cell : fuses.subspan(first, length)) text += DigitOf(cell);
    text += "*\n";
    first += length;
  }
  return text + Format("C%04hX*\n", CalcFuseChecksum(fuses));
}

}  // namespace korvane::logic
