#include "memory/brusk/checksum.h"

#include "framework/link/frame.h"
#include "framework/link/registers.h"

namespace korvane::memory::brusk {
namespace {

constexpr int kSummingTicks = 4095;
constexpr int kRegisterTicks = 15;

std::optional<std::uint8_t> ReadRegister(LinkState& link, std::uint8_t number) {
  if (!SendFrame(link, protocol::kReadRegister, {number})) return std::nullopt;
  return ReceiveLinkByte(link, kRegisterTicks);
}

Checksum RunChecksumOperation(LinkState& link) {
  if (!SendFrame(link, protocol::kOperate, {protocol::kDeviceChecksum, 0x00}) ||
      !ReceiveLinkByte(link, kSummingTicks)) {
    return std::nullopt;
  }
  const auto low = ReadRegister(link, protocol::kDeviceChecksumRegisters[0]);
  if (!low) return std::nullopt;
  const auto high = ReadRegister(link, protocol::kDeviceChecksumRegisters[1]);
  if (!high) return std::nullopt;
  return *high << 8 | *low;
}

}  // namespace

Checksum QueryBufferChecksum(MemoryShell& shell, AddressRange /*range*/) {
  if (!EnsureBufferMapping(shell.link, shell.mapping)) return std::nullopt;
  return RunChecksumOperation(shell.link);
}

}  // namespace korvane::memory::brusk
