// The command frame, and the small commands that surround a device operation.
#pragma once

#include <initializer_list>

#include "framework/link/bytes.h"

namespace korvane {

enum class [[nodiscard]] FrameResult{kSent = 0, kOffline = 1, kNotReady = 2, kNoAnswer = 4};

// Sends 'A' 'T', awaits 'O', sends the letter. The outcome is also left in LastErrorCode.
FrameResult SendCommand(LinkState& link, std::uint8_t letter);

// A frame with its operands, which are sent only when the frame was accepted.
[[nodiscard]] bool SendFrame(LinkState& link, std::uint8_t letter, ByteView operands);
[[nodiscard]] bool SendFrame(LinkState& link, std::uint8_t letter,
                             std::initializer_list<std::uint8_t> operands = {});

[[nodiscard]] bool CheckSocketAdapter(LinkState& link);
[[nodiscard]] bool PollStartKey(LinkState& link);

// These only work the programmer's lamps and its start key, so a refusal is of no consequence.
void SetOperationMode(LinkState& link);
void SignalPass(LinkState& link);
void SignalIdle(LinkState& link);

}  // namespace korvane
