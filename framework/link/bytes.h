// The port and single bytes on it. Offline, nothing is sent and nothing is awaited.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "framework/link/link_state.h"

namespace korvane {

using ByteView = std::span<const std::uint8_t>;

constexpr std::uint8_t ByteOf(std::uint32_t value, std::size_t index) {
  return static_cast<std::uint8_t>(value >> (8 * index));
}

enum class ModemStatus { kReady = 0, kDsrOff = 1, kCtsOff = 2 };

void ProbeComPorts(LinkState& link);
void SetUartBaudRate(LinkState& link, std::uint32_t rate);
[[nodiscard]] ModemStatus CheckModemLines(LinkState& link);

// Switches DTR and RTS off. Only a baud-rate detection switches them on again.
void DropModemLines(LinkState& link);

// Sends are queued; they fail only when there is no port to take them.
bool SendLinkByte(LinkState& link, std::uint8_t byte);
bool SendLinkBytes(LinkState& link, ByteView bytes);
bool WaitTransmitterEmpty(LinkState& link);

[[nodiscard]] std::optional<std::uint8_t> ReceiveLinkByte(LinkState& link, int ticks);
[[nodiscard]] std::optional<std::uint8_t> PollLinkByte(LinkState& link, std::uint32_t polls);

}  // namespace korvane
