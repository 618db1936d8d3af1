// Motorola S-records: "S" type, count, address, data, checksum.
#pragma once

#include "framework/formats/record_reader.h"

namespace korvane {

class SRecordReader final : public RecordReader {
 public:
  using RecordReader::RecordReader;

  std::optional<DataRecord> Next() override;
};

}  // namespace korvane
