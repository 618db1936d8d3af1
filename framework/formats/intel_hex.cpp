#include "framework/formats/intel_hex.h"

#include "framework/formats/hex_digits.h"

namespace korvane {
namespace {

enum RecordType { kData = 0, kEndOfFile = 1, kSegmentAddress = 2, kLinearAddress = 4 };

constexpr std::size_t kHeaderBytes = 4;  // count, offset, type

std::optional<int> TypeOf(std::string_view text) {
  if (text.size() < 8 || !HexDigit(text[6]) || !HexDigit(text[7])) return std::nullopt;
  return ParseHexWord(text.substr(6, 2));
}

}  // namespace

std::optional<DataRecord> IntelHexReader::Next() {
  while (const auto line = NextLine(":")) {
    const auto type = TypeOf(line->text);
    if (!type) {
      if (line->mark_stood_first) NoteBadRecord();  // else it is a colon in a comment
      continue;
    }
    if (*type == kEndOfFile) break;
    if (*type != kData && *type != kSegmentAddress && *type != kLinearAddress) continue;

    const auto bytes = Decode(line->text, kHeaderBytes + 1, 0x00);
    if (!bytes) continue;
    const auto data = bytes->subspan(kHeaderBytes, bytes->front());
    if (*type == kData) {
      return DataRecord{upper_base_ + segment_base_ + BigEndian(bytes->subspan(1, 2)), data};
    }
    if (data.size() != 2) {
      NoteBadRecord();
    } else if (*type == kSegmentAddress) {
      segment_base_ = BigEndian(data) << 4;
    } else {
      upper_base_ = BigEndian(data) << 16;
    }
  }
  return std::nullopt;
}

}  // namespace korvane
