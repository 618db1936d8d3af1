/*
 * Has the driver sum up the device and fetches the 16-bit result in two register reads. The buffer
 * mapping is settled first, since the request names no range. A failure at any stage gives
 * nullopt, not a partial sum.
 */
#include "memory/brusk/checksum.h"

#include "framework/link/frame.h"
#include "framework/link/registers.h"

namespace korvane::memory::brusk {
namespace {

constexpr int kSummingTicks = 4095;
constexpr int kRegisterTicks = 15;

Checksum RunChecksumOperation(LinkState& link) {
  // The reply gets the long wait, 4095 ticks against 15 for a register. Its value isn't kept.
  if (!SendFrame(link, protocol::kOperate, {protocol::kDeviceChecksum, 0x00}) ||
      !ReceiveLinkByte(link, kSummingTicks)) {
    return std::nullopt;
  }
  const auto low = ReadRegister(link, protocol::kDeviceChecksumRegisters[0], kRegisterTicks);
  if (!low || !low->complete) return std::nullopt;
  const auto high = ReadRegister(link, protocol::kDeviceChecksumRegisters[1], kRegisterTicks);
  if (!high || !high->complete) return std::nullopt;
  // High 0x12 and low 0x34 give 0x1234.
  return high->value << 8 | low->value;
}

}  // namespace

Checksum QueryBufferChecksum(MemoryShell& shell, AddressRange /*range*/) {
  if (!EnsureBufferMapping(shell.link, shell.mapping)) return std::nullopt;
  return RunChecksumOperation(shell.link);
}

}  // namespace korvane::memory::brusk
