// A fuse map moves whole, to and from the start of the programmer's buffer.
#pragma once

#include <cstdint>
#include <span>

#include "framework/link/transfers.h"

namespace korvane::logic {

// Tells the programmer that `count` bytes are about to move.
using TransferSetup = bool (*)(LinkState& link, std::uint32_t count);

// As a whole mapping, or by the buffer's address and the length alone.
bool SetUpAsMapping(LinkState& link, std::uint32_t count);
bool SetUpAsRange(LinkState& link, std::uint32_t count);

// A download that fails leaves `bytes` as they were. Without a set-up, the last one stands.
Transfer DownloadWhole(LinkState& link, TransferSetup set_up, std::span<std::uint8_t> bytes,
                       Progress& progress);
Transfer UploadWhole(LinkState& link, TransferSetup set_up, ByteView bytes, Progress& progress);

// The monitor's work; it fails at once without it.
Transfer FillProgrammerBuffer(LinkState& link, std::uint32_t count, std::uint8_t value);

}  // namespace korvane::logic
