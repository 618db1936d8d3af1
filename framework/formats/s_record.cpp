#include "framework/formats/s_record.h"

namespace korvane {

std::optional<DataRecord> SRecordReader::Next() {
  while (const auto line = NextLine("Ss")) {
    if (line->text.empty()) {
      if (line->mark_stood_first) NoteBadRecord();  // cut off after its mark
      continue;
    }
    const char type = line->text.front();
    if (type >= '7' && type <= '9') break;
    if (type < '1' || type > '3') continue;

    // The count takes in the address and the checksum, but not itself.
    const auto bytes = Decode(line->text.substr(1), 1, 0xFF);
    if (!bytes) continue;
    const std::size_t address_bytes = type - '0' + 1;
    if (bytes->size() < address_bytes + 2) {
      NoteBadRecord();
      continue;
    }
    return DataRecord{BigEndian(bytes->subspan(1, address_bytes)),
                      bytes->subspan(1 + address_bytes, bytes->size() - address_bytes - 2)};
  }
  return std::nullopt;
}

}  // namespace korvane
