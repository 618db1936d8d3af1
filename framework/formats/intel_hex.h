// Intel HEX: ":" count, offset, type, data, checksum.
#pragma once

#include "framework/formats/record_reader.h"

namespace korvane {

class IntelHexReader final : public RecordReader {
 public:
  using RecordReader::RecordReader;

  std::optional<DataRecord> Next() override;

 private:
  // Both stay in force, and add up.
  std::uint64_t segment_base_ = 0;
  std::uint64_t upper_base_ = 0;
};

}  // namespace korvane
