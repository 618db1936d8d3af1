// Loading an Intel HEX file.
#include "framework/formats/intel_hex.h"
#include "fuzz/support/files.h"

namespace korvane::fuzz {

void Fuzz(Input& input) { FuzzHexLoad(input, {RecordsOf<IntelHexReader>, LoadIntelHexFile}); }

}  // namespace korvane::fuzz
