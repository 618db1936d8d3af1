// Loading a file of S-records.
#include "framework/formats/s_record.h"
#include "fuzz/support/files.h"

namespace korvane::fuzz {

void Fuzz(Input& input) { FuzzHexLoad(input, {RecordsOf<SRecordReader>, LoadMotorolaFile}); }

}  // namespace korvane::fuzz
