// What the editor's tools do to a buffer. They work in blocks of 4096 bytes and stop at the first
// failed transfer, so a block that was not fetched is never written back.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/buffer/buffer.h"
#include "platform/progress.h"

namespace korvane {

Transfer FillBuffer(Buffer& buffer, AddressRange range, std::uint8_t value, Progress& progress);

// Exchanges the two nibbles of every byte.
Transfer SwapNibbles(Buffer& buffer, AddressRange range, Progress& progress);

// Copies the range, also onto itself.
Transfer MoveBytes(Buffer& buffer, AddressRange range, std::uint32_t destination,
                   Progress& progress);

enum class Overlap { kForbidden, kAllowed };

struct [[nodiscard]] SearchOutcome {
  Transfer transfer = Transfer::kDone;
  std::vector<std::uint32_t> matches;
};

// Finds the places where the whole of the pattern, which is not empty, lies in the range.
SearchOutcome SearchBuffer(Buffer& buffer, AddressRange range, ByteView pattern, Overlap overlap,
                           Progress& progress);

}  // namespace korvane
