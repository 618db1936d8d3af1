// Loading a data file into a buffer: one block for each chunk or record.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/buffer/buffer.h"
#include "framework/formats/byte_reader.h"
#include "platform/progress.h"

namespace korvane {

// The byte at file address A, when that lies in the window, goes to buffer address A + shift.
struct Placement {
  AddressRange window;
  std::int64_t shift = 0;
};

// A load stops at the first failed transfer. Whether the file could be read, its reader knows.
struct [[nodiscard]] LoadOutcome {
  Transfer transfer = Transfer::kDone;
  bool out_of_range = false;  // some bytes had no place in the buffer
  std::optional<int> first_bad_line;
};

// What becomes of the chunk of a binary file that reaches past the buffer's end.
enum class LastChunk { kDropped, kCutToFit };

LoadOutcome LoadBinaryFile(ByteReader& file, const Placement& placement, LastChunk last_chunk,
                           Buffer& buffer, Progress& progress);
LoadOutcome LoadIntelHexFile(ByteReader& file, const Placement& placement, Buffer& buffer,
                             Progress& progress);
LoadOutcome LoadMotorolaFile(ByteReader& file, const Placement& placement, Buffer& buffer,
                             Progress& progress);

}  // namespace korvane
